/*
 * Maps mouse points and arrow keys to tabs and table cells of the shift map screen, and gives each
 * cell its editing rule. The number of cells comes from ATCellCount, so pages without a line have
 * no cells to hit or move through. Parity carries the column throughout: even cells are throttle,
 * odd cells speed.
 */
#include "settings/shift/ATCells.h"

#include <vector>

#include "settings/kit/CellHits.h"
#include "settings/shift/ATPages.h"

namespace {

constexpr RawLimits kThrottleLimits{0, 100};
constexpr RawLimits kSpeedLimits{0, 255};

// Table columns and rows in quarter cells: speed 25-30, throttle 30-35;
// rows of 1.5 cells from 10.5 down.
constexpr int kSpeedLeft = 100;
constexpr int kThrottleLeft = 120;
constexpr int kThrottleRight = 140;
constexpr int kRowTop = 42;
constexpr int kRowHeight = 6;

}  // namespace

int HitATTab(int currentPage, platform::Size cell, platform::Point point) {
    const TabSet& set = ATTabSet();
    int page = -1;
    // The front row is tried first, so the back row keeps the edge they share.
    for (int band : {kFrontBand, kFrontBand - 1}) {
        if (point.y < band * cell.cy || point.y > (band + 1) * cell.cy)
            continue;
        for (int index = 0; index < set.count; ++index) {
            const TabEntry* tab = set.Tab(index);
            // TabBand depends on the current page, so each tab is tested in the band where it
            // stands now, not in its stored row.
            if (!tab || TabBand(set, index, currentPage) != band)
                continue;
            const bool holds =
                point.x >= tab->left * cell.cx / 4 && point.x <= tab->right * cell.cx / 4;
            // A later match replaces an earlier one, which settles shared edges. The empty tab
            // leaves page as it was.
            if (holds && index != kATEmptyPage)
                page = index;
        }
    }
    return page;
}

int HitATCell(int page, platform::Size cell, platform::Point point) {
    std::vector<HitBox> boxes;
    // Two cells make a row: 8 cells give rows starting at quarter cells 42, 48, 54 and 60.
    for (int r = 0; r < ATCellCount(page) / 2; ++r) {
        const int top = kRowTop + kRowHeight * r;
        boxes.push_back({2 * r + 1, 0, 0, kSpeedLeft, kThrottleLeft, top, top + kRowHeight});
    }
    for (int r = 0; r < ATCellCount(page) / 2; ++r) {
        const int top = kRowTop + kRowHeight * r;
        boxes.push_back({2 * r, 1, 0, kThrottleLeft, kThrottleRight, top, top + kRowHeight});
    }
    return FindCellHit(boxes, point, cell).cell;
}

int MovedATCursor(int page, int cursor, int direction) {
    const int cells = ATCellCount(page);
    if (cells == 0)
        return cursor;
    // Speed is the left column although its cell number is the higher one, so moving right from
    // cell 3 goes to cell 2.
    const bool speed = cursor % 2 == 1;
    int moved = cursor;
    switch (direction) {
        case 0:
            moved = speed ? cursor - 1 : cursor;
            break;
        case 1:
            moved = speed ? cursor : cursor + 1;
            break;
        case 2:
            moved = cursor >= 2 ? cursor - 2 : cursor;
            break;
        case 3:
            moved = cursor + 2 < cells ? cursor + 2 : cursor;
            break;
        default:
            break;
    }
    // Catches a cursor beyond this page's cells: 7 on a page of 6 cells ends at 5.
    return moved < 0 ? 0 : moved >= cells ? cells - 1 : moved;
}

// With Order::None, BreaksOrder refuses nothing, so neighbouring points may hold equal or crossing
// values.
CellRule ATCellRule(int cell) {
    const RawLimits limits = cell % 2 == 0 ? kThrottleLimits : kSpeedLimits;
    return {cell,
            cell,
            1,
            2,
            limits,
            false,
            Order::None,
            nullptr,
            {Conversion::Plain},
            limits,
            EntryRule::Plain};
}
