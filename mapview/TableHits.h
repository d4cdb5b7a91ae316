#pragma once

#include <algorithm>

#include "document/MapTypes.h"
#include "mapview/TableLayout.h"
#include "platform/geometry.h"

// A part of the table as the mouse handlers test it, all four edges included.
struct HitArea {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool Contains(platform::Point p) const {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }
};

// Where a point in the table's pixels (scroll position included) falls.
// A click must keep a pixel or two off the heavy outer lines; a drag goes
// on up to them; a double click hits only points inside the last column
// and row, so that its column and row always lie on the map.
struct TableHits {
    TableLayout t;

    int ColumnWidth() const { return 2 * t.cx; }

    // Column and row counted from the first cell; a point on the far edge of
    // the table gives 20.
    int ColumnAt(int x) const { return (x - t.CellsLeft()) / ColumnWidth(); }
    int RowAt(int y) const { return (y - t.CellsTop()) / t.CellHeight(); }

    HitArea CellClick() const {
        return {t.CellsLeft() + 1, t.CellsTop(), t.Right() - 2, t.Bottom()};
    }
    // The line between heading row and cells belongs to both this and CellClick.
    HitArea RpmHeadingClick() const {
        return {t.CellsLeft() + 1, t.Top(), t.Right() - 2, t.CellsTop()};
    }
    HitArea LoadHeadingClick() const {
        return {t.Left() + 1, t.CellsTop(), t.CellsLeft() - 2, t.Bottom()};
    }

    HitArea CellDrag() const { return {t.CellsLeft(), t.CellsTop(), t.Right(), t.Bottom()}; }
    // The top sixth of a row is outside, so a drag along the headings ends
    // before the pointer leaves the table.
    HitArea RpmHeadingDrag() const {
        return {t.CellsLeft(), t.Top() + t.cy / 6, t.Right(), t.CellsTop()};
    }
    HitArea LoadHeadingDrag() const {
        return {ColumnWidth(), t.CellsTop(), t.CellsLeft(), t.Bottom()};
    }

    HitArea CellDoubleClick() const {
        return {t.CellsLeft(), t.CellsTop(), t.Right() - 1, t.Bottom() - 1};
    }
    HitArea RpmHeadingDoubleClick() const {
        return {t.CellsLeft(), t.Top(), t.Right() - 1, t.CellsTop()};
    }
    HitArea LoadHeadingDoubleClick() const {
        return {t.Left(), t.CellsTop(), t.CellsLeft(), t.Bottom() - 1};
    }
};

// A column or row index limited to the map: a click on the bottom or right
// edge of the table counts as the last row or column.
inline int LimitToMap(int index) {
    return std::clamp(index, 0, kMapSide - 1);
}
