#pragma once

#include "platform/geometry.h"

// Where the parts of a map table lie, in pixels of the character cell
// (cx the width of "あ", cy its height + 3). The table is 21 x 21 cells of
// 2 cx by h: a heading row of rpm values over 20 columns (rpm index) and a
// heading column of load values beside 20 rows (load index), starting at
// (cx, 7 cy). All divisions truncate, as everywhere in the view's layout.
struct TableLayout {
    int cx = 0;
    int cy = 0;

    int CellHeight() const { return cy + cy / 6; }
    int Top() const { return 7 * cy; }
    int Left() const { return cx; }
    int Right() const { return 44 * cx; }
    int Bottom() const { return Top() + 21 * CellHeight(); }
    // Left edge of the cells (and of the rpm headings).
    int CellsLeft() const { return 4 * cx; }
    // Top edge of the cells (and of the load headings).
    int CellsTop() const { return Top() + CellHeight(); }

    // Left edge of column c, top edge of row r.
    int ColumnLeft(int c) const { return 4 * cx + 2 * cx * c; }
    int RowTop(int r) const { return Top() + (r + 1) * CellHeight(); }

    // Top-left of a cell's text; printers place it higher in the cell.
    platform::Point CellText(int c, int r, bool printing) const {
        return {ColumnLeft(c) + cx / 3, RowTop(r) + (printing ? cy / 12 : cy / 6)};
    }
    // Top-left of the heading texts.
    platform::Point RpmHeadingText(int c) const { return {ColumnLeft(c) + cx / 3, Top() + cy / 6}; }
    platform::Point LoadHeadingText(int r) const { return {cx + cx / 6, RowTop(r) + cy / 6}; }

    // The inside of a cell between its grid lines.
    platform::Rect CellInside(int c, int r) const {
        return {ColumnLeft(c) + 1, RowTop(r) + 1, ColumnLeft(c) + 2 * cx - 1,
                RowTop(r) + CellHeight()};
    }
    // The inside of a heading, as a single selection marks it.
    platform::Rect RpmHeadingInside(int c) const {
        return {ColumnLeft(c) + 1, Top(), ColumnLeft(c) + 2 * cx - 1, Top() + CellHeight()};
    }
    platform::Rect LoadHeadingInside(int r) const {
        return {cx, RowTop(r) + 1, 4 * cx, RowTop(r) + CellHeight()};
    }
    // A heading's frame within a selected range of headings.
    platform::Rect RpmRangeFrame(int c) const {
        return {ColumnLeft(c) + 2, Top() + 1, ColumnLeft(c) + 2 * cx - 2, Top() + CellHeight() - 1};
    }
    platform::Rect LoadRangeFrame(int r) const {
        return {cx + 1, RowTop(r) + 2, 4 * cx - 1, RowTop(r) + CellHeight() - 2};
    }
};

// Whether a column and row name a cell of the 20 x 20 map.
inline bool IsMapCell(int col, int row) {
    return col >= 0 && col < 20 && row >= 0 && row < 20;
}

// A rectangle moved by the scroll offset the caller draws with.
inline platform::Rect Less(const platform::Rect& rect, int xoff, int yoff) {
    return rect.Offset(-xoff, -yoff);
}
