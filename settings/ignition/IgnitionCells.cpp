/*
 * Turns a press, a double-click or an arrow key on an ignition page into a cell number. Both mouse
 * functions build the page's hit boxes afresh from the page and the document's layout and look the
 * point up in them; the arrow function steps through a grid of the same cells. Box coordinates are
 * in quarter cells, and nothing is kept between calls. The order of the boxes decides which row
 * owns a shared edge, and boxes and grids must agree on the cell numbering, or mouse and keys
 * would reach different cells.
 */
#include "settings/ignition/IgnitionCells.h"

#include <algorithm>
#include <vector>

#include "document/QVCOMDoc.h"
#include "settings/kit/CellHits.h"

namespace {

using P = IgnitionPage;

constexpr int kRowTop = 42;  // 10.5 cells
constexpr int kRow = 6;      // 1.5 cells

// A column of rows; lowerWins lists them bottom first, so that the lower of
// two rows sharing an edge keeps it.
std::vector<HitBox> Column(int firstCell, int count, int column, int x1, int x2, bool lowerWins,
                           int top = kRowTop) {
    std::vector<HitBox> boxes = HitColumn(firstCell, count, column, 0, x1, x2, top, kRow);
    if (lowerWins)
        std::reverse(boxes.begin(), boxes.end());
    return boxes;
}

// The one-column pages: the last row of a coil page reaches lastBottom.
std::vector<HitBox> OneColumn(int count, int x1, int x2, int lastBottom) {
    std::vector<HitBox> boxes = Column(0, count, 0, x1, x2, true);
    // With the rows listed bottom first, front() is the last row. Six rows end at 42 + 6 * 6 = 78,
    // so a lastBottom of 82 stretches that row down by one whole cell.
    boxes.front().y2 = lastBottom;
    return boxes;
}

std::vector<HitBox> PageBoxes(IgnitionPage page, const CQVCOMDoc& doc, bool doubleClick) {
    const bool lowerWins = doubleClick;
    // The right column continues the numbering of the left: with 2 rows at x = 112, cells 0-1 span
    // 112-132 and cells 2-3 span 132-152.
    const auto twoColumns = [lowerWins](int rows, int x) {
        return JoinHitBoxes({Column(0, rows, 0, x, x + 20, lowerWins),
                             Column(rows, rows, 1, x + 20, x + 40, lowerWins)});
    };
    switch (page) {
        case P::StartTiming:
            return twoColumns(2, 112);
        case P::ColdIdleTarget:
            return twoColumns(2, 80);
        case P::LowWaterTemp:
            if (doc.m_aVariant[kIgnitionLayout] == kIgnitionPointLayout)
                return twoColumns(2, 100);
            return OneColumn(4, 120, 140, 66);
        case P::HighWaterTemp: {
            std::vector<HitBox> boxes = twoColumns(2, 112);
            // The load row starts at 76 while the table ends at 42 + 2 * 6 = 54, so these two
            // boxes share no edge with it and need no ordering against it.
            boxes.push_back({4, 2, 0, 112, 132, 76, 82});
            boxes.push_back({5, 3, 0, 132, 152, 76, 82});
            return boxes;
        }
        case P::ThrottleRetard:
        case P::ThrottleCorrection:
            return twoColumns(4, 112);
        case P::IntakeTemp:
            return twoColumns(3, 112);
        case P::CoilDwell:
        case P::CoilDwellTr:
        case P::CoilDwellCorrection:
            return OneColumn(6, 120, 140, doubleClick ? 78 : 82);
        case P::FuelCutRetard:
            return {{1, 0, 0, 92, 112, 66, 72}, {0, 0, 0, 92, 112, 54, 60}};
        case P::None:
            break;
    }
    return {};
}

// Columns x rows as the arrow keys see a page (cells numbered down each column).
struct Grid {
    int columns;
    int rows;
};

// The default serves the start timing and cold idle pages; IgnitionMovedCursor deals with None and
// the high water page before it asks for a grid.
Grid GridOf(IgnitionPage page, const CQVCOMDoc& doc) {
    switch (page) {
        case P::LowWaterTemp:
            return doc.m_aVariant[kIgnitionLayout] == kIgnitionPointLayout ? Grid{2, 2}
                                                                           : Grid{1, 4};
        case P::ThrottleRetard:
        case P::ThrottleCorrection:
            return {2, 4};
        case P::IntakeTemp:
            return {2, 3};
        case P::CoilDwell:
        case P::CoilDwellTr:
        case P::CoilDwellCorrection:
            return {1, 6};
        case P::FuelCutRetard:
            return {1, 2};
        default:
            return {2, 2};
    }
}

// The high water page: the point table, and the load row of two under it.
int HighWaterMove(int cursor, int direction) {
    // One line per cell, -1 meaning stay. Down from cell 1 leads to 4 and from 3 to 5, jumps that
    // the plain column arithmetic of the other pages cannot express.
    constexpr int kMoves[6][4] = {
        // right, left, up, down
        {2, -1, -1, 1}, {3, -1, 0, 4},  {-1, 0, -1, 3},
        {-1, 1, 2, 5},  {5, -1, 1, -1}, {-1, 4, 3, -1},
    };
    if (cursor < 0 || cursor > 5)
        return cursor;
    const int to = kMoves[cursor][direction];
    return to < 0 ? cursor : to;
}

}  // namespace

int IgnitionClickCell(IgnitionPage page, const CQVCOMDoc& doc, platform::Point point,
                      platform::Size cell) {
    return FindCellHit(PageBoxes(page, doc, false), point, cell).cell;
}

int IgnitionDoubleClickCell(IgnitionPage page, const CQVCOMDoc& doc, platform::Point point,
                            platform::Size cell) {
    return FindCellHit(PageBoxes(page, doc, true), point, cell).cell;
}

int IgnitionMovedCursor(IgnitionPage page, const CQVCOMDoc& doc, int cursor, int direction) {
    if (page == P::None || direction < 0 || direction > 3)
        return cursor;
    if (page == P::HighWaterTemp)
        return HighWaterMove(cursor, direction);
    const Grid g = GridOf(page, doc);
    // On a 2 x 4 grid last is 7: right from cell 1 gives 5, while right from 5 would give 9 and is
    // refused.
    const int last = g.columns * g.rows - 1;
    if (cursor < 0 || cursor > last)
        return cursor;
    switch (direction) {
        case 0:
            return cursor + g.rows <= last ? cursor + g.rows : cursor;
        case 1:
            return cursor >= g.rows ? cursor - g.rows : cursor;
        case 2:
            // The remainder is the row within the column. Without this test, up from the top of
            // the second column would land at the bottom of the first.
            return cursor % g.rows != 0 ? cursor - 1 : cursor;
        default:
            return cursor % g.rows != g.rows - 1 ? cursor + 1 : cursor;
    }
}
