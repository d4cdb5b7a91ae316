#pragma once

#include "platform/geometry.h"

// The two rows of headings: rpm values over the columns, load values beside the rows.
enum class Heading { Rpm, Load };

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
    platform::Point HeadingText(Heading heading, int k) const {
        return heading == Heading::Rpm ? RpmHeadingText(k) : LoadHeadingText(k);
    }
    // Where a heading's value may show: between the grid lines around it
    // (a line 2 wide at x covers x - 1 and x), so that a value too wide for
    // its heading is cut there instead of running into its neighbour.
    platform::Rect HeadingValueArea(Heading heading, int k) const {
        if (heading == Heading::Rpm)
            return {ColumnLeft(k) + 1, Top(), ColumnLeft(k + 1), CellsTop() - 1};
        return {cx, RowTop(k) + 1, CellsLeft() - 1, RowTop(k + 1)};
    }
    // A heading with the grid lines around it: all that its marks can
    // touch, and nothing of a neighbour's value or of a cell.
    platform::Rect HeadingBox(Heading heading, int k) const {
        if (heading == Heading::Rpm)
            return {ColumnLeft(k), Top() - 2, ColumnLeft(k + 1) + 1, CellsTop() + 1};
        return {cx - 2, RowTop(k), CellsLeft() + 1, RowTop(k + 1) + 1};
    }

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
