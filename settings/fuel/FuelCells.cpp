// Where the cells of the fuel pages are (for presses, drags and
// double-clicks) and where the arrow keys take the cursor.

#include <algorithm>
#include <span>

#include "document/QVCOMDoc.h"
#include "platform/keys.h"
#include "platform/toolkit.h"
#include "settings/fuel/FuelView.h"
#include "settings/kit/CellHits.h"

namespace {

using P = FuelPage;

// Six rows of 1.5 cells from cell row 10.5 (R) or 13.5 (B).
constexpr int kRowTop = 42;
constexpr int kLowRowTop = 54;

// Positions are quarter cells: top 42 is 10.5 cells and the row height 6 is 1.5 cells, so six rows
// end at 78, or at 90 from kLowRowTop.
std::vector<HitBox> Column(int firstCell, int count, int column, int group, int x1, int x2,
                           int top = kRowTop, bool leftExcluded = false) {
    return HitColumn(firstCell, count, column, group, x1, x2, top, 6, leftExcluded);
}

// The press boxes of a page (the primary/secondary form uses its cell rectangles).
std::vector<HitBox> PressBoxes(P page, const CQVCOMDoc& doc) {
    // The cell numbers here are the ones MovedCell steps through, so renumbering a box means
    // changing the arrow rules too. Pages without a case, such as FuelCutRecovery, get an empty
    // list and so have nothing to press.
    switch (page) {
        case P::Injector:
            // With -1 the form has twelve cells in two columns; otherwise cell 0 stands alone
            // above and the columns start at 1 and 7. The groups must match the lambda in
            // MoveSelection, which splits the same cells for Shift selections.
            if (doc.m_aVariant[16] == -1)
                return JoinHitBoxes({Column(0, 6, 0, 0, 76, 96, kLowRowTop),
                                     Column(6, 6, 1, 1, 96, 116, kLowRowTop)});
            return JoinHitBoxes({{{0, 0, 0, 80, 120, 36, 40, -2, 2}},
                                 Column(1, 6, 1, 1, 76, 96, kLowRowTop),
                                 Column(7, 6, 2, 2, 96, 116, kLowRowTop)});
        case P::StartInjection:
        case P::IntakeTemp:
            return Column(0, 6, 0, 0, 120, 140);
        case P::LowWaterTemp:
            // The twelve table boxes have to stay in front of the two load boxes, because
            // DoubleClickCell takes the first twelve of this list and tests load boxes of its own.
            return JoinHitBoxes({Column(0, 6, 0, 0, 120, 140),
                                 Column(6, 6, 1, 0, 140, 160),
                                 {{12, 2, 0, 112, 132, 84, 90}, {13, 3, 0, 132, 152, 84, 90}}});
        case P::HighWaterTemp:
            return JoinHitBoxes(
                {Column(0, 2, 0, 0, 112, 132),
                 Column(2, 2, 1, 0, 132, 152),
                 {{4, 2, 0, 112, 132, 60, 66}, {5, 3, 0, 132, 152, 60, 66, 0, 0, true}}});
        case P::HighIntakeTemp:
            return JoinHitBoxes(
                {Column(0, 3, 0, 0, 112, 132),
                 Column(3, 3, 1, 0, 132, 152),
                 {{6, 2, 0, 112, 132, 76, 82}, {7, 3, 0, 132, 152, 76, 82, 0, 0, true}}});
        case P::Throttle:
            return JoinHitBoxes({Column(0, 6, 0, 0, 100, 120), Column(6, 6, 1, 0, 120, 140)});
        case P::DeadTime:
            if (doc.m_aVariant[kFuelLayout] == 30)
                return JoinHitBoxes(
                    {Column(0, 6, 0, 0, 120, 144), Column(6, 6, 1, 1, 144, 168, kRowTop, true)});
            return Column(0, 6, 0, 0, 120, 144);
        case P::AccelEnrichment:
            // Cells 10-14 stand to the left of cells 0-4 on the screen, which is why MovedCell
            // goes left from 3 to 13 and right from 13 to 3.
            return JoinHitBoxes({Column(0, 5, 0, 0, 120, 140), Column(5, 5, 1, 0, 140, 160),
                                 Column(10, 5, 2, 0, 100, 120)});
        case P::AccelCorrection:
        case P::FuelTemp:
        case P::MopHighWaterTemp:
        case P::DecelReduction:
            return JoinHitBoxes(
                {Column(0, 3, 0, 0, 112, 132), Column(3, 3, 1, 0, 132, 152, kRowTop, true)});
        default:
            return {};
    }
}

// The groups of the primary/secondary form, by cell.
constexpr int kInjector30Groups[] = {0, 0, 1, 1, 1, 1, 2, 2, 3, 4, 5, 5, 5, 6, 6, 6, 7};

}  // namespace

platform::Rect CFuelView::CellRectInjector30(int cell) const {
    // x from and to in cells, top and bottom in half cells. The Front and Rear
    // coefficients span the two rows of their injectors, measured in cell
    // heights like the table they stand in, so that the box stays on its
    // value whatever the font's proportions.
    struct Box {
        int x1, x2, topHalves, bottomHalves;
    };
    // One box per cell number, in the order that kInjector30Groups and the arrow tables use. Cell
    // 0 runs from 10 to 16 cells across and from 10.5 to 13.5 cells down, the height of two
    // 1.5-cell rows.
    static constexpr Box kBoxes[] = {
        {10, 16, 21, 27}, {10, 16, 27, 33}, {23, 30, 21, 24}, {23, 30, 24, 27}, {23, 30, 27, 30},
        {23, 30, 30, 33}, {40, 46, 21, 24}, {40, 46, 24, 27}, {6, 11, 40, 43},  {6, 11, 50, 53},
        {20, 26, 43, 46}, {20, 26, 46, 49}, {20, 26, 49, 52}, {26, 32, 43, 46}, {26, 32, 46, 49},
        {26, 32, 49, 52}, {36, 41, 40, 43}};
    const CQVCOMDoc* doc = GetDocument();
    if (!doc || cell < 0 || cell >= CountInjectorCells(FuelPage::Injector30, *doc))
        return {};
    const Box& box = kBoxes[cell];
    // Multiplying before halving keeps the half cell: with a cell height of 16, 21 * 16 / 2 gives
    // 168, while 21 / 2 * 16 would give 160.
    return {box.x1 * m_cxCell, box.topHalves * m_cyCell / 2, box.x2 * m_cxCell,
            box.bottomHalves * m_cyCell / 2};
}

// Handles a press as well as the mouse moves of a drag (press false). It does not test m_bDragging
// itself, so the caller has to decide whether a move belongs to a drag.
void CFuelView::PressCell(platform::Point point, bool press) {
    const CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    const FuelPage page = CurrentPage();
    const platform::Size cell{m_cxCell, m_cyCell};
    CellHit hit;
    if (page == P::Injector30) {
        for (int c = 0; c < CountInjectorCells(page, *doc); ++c) {
            if (CellRectInjector30(c).Contains(point)) {
                hit = {c, kInjector30Groups[c]};
                break;
            }
        }
    } else {
        hit = FindCellHit(PressBoxes(page, *doc), point, cell);
    }
    const bool grouped = page == P::Injector || page == P::Injector30 || page == P::DeadTime;
    if (!grouped) {
        if (hit.cell >= 0)
            m_nCursor = hit.cell;
        return;
    }
    // A miss ends the drag but keeps the cursor and the range chosen so far.
    if (hit.cell < 0) {
        m_bDragging = 0;
        return;
    }
    if (press) {
        // The press sets the group and the anchor m_nSelFirst; later moves change m_nSelLast, so a
        // drag from cell 4 up to cell 2 leaves first at 4 and last at 2. A move over a cell of
        // another group changes nothing, and the drag goes on.
        m_nDragGroup = hit.group;
        m_nCursor = m_nSelFirst = m_nSelLast = hit.cell;
        m_bDragging = 1;
    } else if (hit.group == m_nDragGroup) {
        m_nCursor = m_nSelLast = hit.cell;
    }
}

// Returns a cell number, -1 for no cell, or -2 for the strip under the Injector table, so a caller
// must not treat every negative result alike. It changes no state.
int CFuelView::DoubleClickCell(platform::Point point) const {
    const CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return -1;
    const FuelPage page = CurrentPage();
    const platform::Size cell{m_cxCell, m_cyCell};
    switch (page) {
        case P::Injector30:
            for (int c = 0; c < CountInjectorCells(page, *doc); ++c) {
                if (CellRectInjector30(c).Contains(point))
                    return c;
            }
            return -1;
        case P::FuelCutRecovery: {
            const HitBox box{0, 0, 0, 88, 128, 64, 68, -2, 2};
            return box.Holds(point, cell) ? 0 : -1;
        }
        case P::LowWaterTemp: {
            // The load cells split at 33.5 cells.
            const HitBox loads[] = {{12, 2, 0, 112, 134, 84, 90},
                                    {13, 3, 0, 134, 152, 84, 90, 0, 0, true}};
            const CellHit load = FindCellHit(loads, point, cell);
            if (load.cell >= 0)
                return load.cell;
            // The search stops at the twelve table boxes, since the press boxes of cells 12 and 13
            // meet at 33 cells and would bring in a second split.
            const std::vector<HitBox> boxes = PressBoxes(page, *doc);
            return FindCellHit(std::span(boxes).first(12), point, cell).cell;
        }
        case P::Injector: {
            const std::vector<HitBox> boxes = PressBoxes(page, *doc);
            const int found = FindCellHit(boxes, point, cell).cell;
            // Below the last row the left column still opens the cursor's cell.
            const HitBox below{-2, 0, 0, 76, 96, 90, 98};
            // The strip counts in the 13-cell form, whose last row ends at 90, and after the table
            // has missed, so a real cell wins on the shared edge.
            if (found < 0 && doc->m_aVariant[16] != -1 && below.Holds(point, cell))
                return -2;
            return found;
        }
        default: {
            const std::vector<HitBox> boxes = PressBoxes(page, *doc);
            return FindCellHit(boxes, point, cell).cell;
        }
    }
}

namespace {

// Where an arrow takes the cursor on a page; the cursor itself when the
// move is not one the page has.
int MovedCell(P page, int c, int direction, const CQVCOMDoc& doc) {
    // The values 0-3 are the direction codes MoveSelection passes on, so this order must match
    // what its callers send; code 4 is dealt with there and does not reach this function.
    enum { kRight, kLeft, kUp, kDown };
    const bool layout30 = doc.m_aVariant[kFuelLayout] == 30;
    const auto in = [c](int lo, int hi) { return c >= lo && c <= hi; };
    switch (page) {
        case P::Injector:
            if (doc.m_aVariant[16] == -1) {
                switch (direction) {
                    case kUp:
                        return in(1, 5) || in(7, 11) ? c - 1 : c;
                    case kDown:
                        return in(0, 4) || in(6, 10) ? c + 1 : c;
                    case kRight:
                        return in(0, 5) ? c + 6 : c;
                    case kLeft:
                        return in(6, 11) ? c - 6 : c;
                }
                return c;
            }
            // Cell 0 sits above the left column, so up from 1 reaches it and down from 0 returns
            // to 1; the right column, 7-12, stops at its own top.
            switch (direction) {
                case kUp:
                    return in(1, 6) || in(8, 12) ? c - 1 : c;
                case kDown:
                    return in(0, 5) || in(7, 11) ? c + 1 : c;
                case kRight:
                    return in(1, 6) ? c + 6 : c;
                case kLeft:
                    return in(7, 12) ? c - 6 : c;
            }
            return c;
        case P::Injector30: {
            const bool cell16 = doc.m_aExtVariant[6] != -1;
            // From each cell 0..16 by direction; -1: no move.
            static constexpr int kUps[] = {-1, 0, -1, 2,  3, 4,  -1, 6, 1,
                                           8,  5, 10, 11, 5, 13, 14, 7};
            static constexpr int kDowns[] = {1,  8,  3,  4,  5,  10, 7,  16, 9,
                                             -1, 11, 12, -1, 14, 15, -1, -1};
            static constexpr int kRights[] = {2,  4,  6,  7,  -1, -1, -1, -1, 10,
                                              12, 13, 14, 15, 16, 16, 16, -1};
            static constexpr int kLefts[] = {-1, -1, 0, 0, 1,  1,  2,  3, -1,
                                             -1, 8,  8, 9, 10, 11, 12, 13};
            if (c < 0 || c > 16)
                return c;
            // The tables follow the screen and not the numbering, and a move need not be
            // reversible: up from 13 leads to 5, while down from 5 leads to 10.
            const int* table = direction == kUp      ? kUps
                               : direction == kDown  ? kDowns
                               : direction == kRight ? kRights
                                                     : kLefts;
            const int to = table[c];
            // Moves into cell 16, down from 7 or right from 13, 14 and 15, are refused when the
            // form lacks it.
            return to < 0 || (to == 16 && !cell16) ? c : to;
        }
        case P::StartInjection:
        case P::IntakeTemp:
            // No limits are tested here: -1 or a number past the last cell can come back, and the
            // clamp in MoveSelection brings it into range.
            return direction == kUp ? c - 1 : direction == kDown ? c + 1 : c;
        case P::LowWaterTemp:
            switch (direction) {
                case kUp:
                    // The load cells 12 and 13 stand below the two columns, so 5 leads down to 12
                    // and 11 to 13, and up takes the same way back.
                    return in(1, 5) || in(7, 11) ? c - 1 : c == 12 ? 5 : c == 13 ? 11 : c;
                case kDown:
                    return in(0, 4) || in(6, 10) ? c + 1 : c == 5 ? 12 : c == 11 ? 13 : c;
                case kRight:
                    return in(0, 5) ? c + 6 : c == 12 ? 13 : c;
                case kLeft:
                    return in(6, 11) ? c - 6 : c == 13 ? 12 : c;
            }
            return c;
        case P::HighWaterTemp: {
            // The two columns hold 0-1 and 2-3, with the limits 4 and 5 below them: down from 1
            // reaches 4, down from 3 reaches 5, and -1 marks a border.
            static constexpr int kUps[] = {-1, 0, -1, 2, 1, 3};
            static constexpr int kDowns[] = {1, 4, 3, 5, -1, -1};
            static constexpr int kRights[] = {2, 3, -1, -1, 5, -1};
            static constexpr int kLefts[] = {-1, -1, 0, 1, -1, 4};
            if (c < 0 || c > 5)
                return c;
            const int* table = direction == kUp      ? kUps
                               : direction == kDown  ? kDowns
                               : direction == kRight ? kRights
                                                     : kLefts;
            return table[c] < 0 ? c : table[c];
        }
        case P::HighIntakeTemp:
            switch (direction) {
                case kUp:
                    return c == 1 || c == 2 || c == 4 || c == 5 ? c - 1
                           : c == 6                             ? 2
                           : c == 7                             ? 5
                                                                : c;
                case kDown:
                    return c == 0 || c == 1 || c == 3 || c == 4 ? c + 1
                           : c == 2                             ? 6
                           : c == 5                             ? 7
                                                                : c;
                case kRight:
                    return in(0, 2) ? c + 3 : c == 6 ? 7 : c;
                case kLeft:
                    return in(3, 5) ? c - 3 : c == 7 ? 6 : c;
            }
            return c;
        case P::Throttle:
            switch (direction) {
                case kUp:
                    // From cell 0 this yields -1, which the clamp in MoveSelection turns back into
                    // 0, whereas 6 stays put by itself.
                    return in(0, 5) || in(7, 11) ? c - 1 : c;
                case kDown:
                    return in(0, 4) || in(6, 10) ? c + 1 : c;
                case kRight:
                    return in(0, 5) ? c + 6 : c;
                case kLeft:
                    return in(6, 11) ? c - 6 : c;
            }
            return c;
        case P::DeadTime:
            if (!layout30)
                return direction == kUp && in(1, 5)     ? c - 1
                       : direction == kDown && in(0, 4) ? c + 1
                                                        : c;
            switch (direction) {
                case kUp:
                    return c != 0 && c != 6 ? c - 1 : c;
                case kDown:
                    return c != 5 && c != 11 ? c + 1 : c;
                case kRight:
                    return in(0, 5) ? c + 6 : c;
                case kLeft:
                    return in(6, 11) ? c - 6 : c;
            }
            return c;
        case P::AccelEnrichment:
            switch (direction) {
                case kUp:
                    return in(1, 4) || in(6, 9) || in(11, 14) ? c - 1 : c;
                case kDown:
                    return in(0, 3) || in(5, 8) || in(10, 13) ? c + 1 : c;
                case kRight:
                    return in(0, 4) ? c + 5 : in(10, 14) ? c - 10 : c;
                case kLeft:
                    return in(5, 9) ? c - 5 : in(0, 4) ? c + 10 : c;
            }
            return c;
        case P::AccelCorrection:
        case P::FuelTemp:
        case P::MopHighWaterTemp:
        case P::DecelReduction:
            switch (direction) {
                case kUp:
                    return c == 1 || c == 2 || c == 4 || c == 5 ? c - 1 : c;
                case kDown:
                    return c == 0 || c == 1 || c == 3 || c == 4 ? c + 1 : c;
                case kRight:
                    return in(0, 2) ? c + 3 : c;
                case kLeft:
                    return in(3, 5) ? c - 3 : c;
            }
            return c;
        case P::FuelCutRecovery:
            return 0;
        case P::None:
            return c;
    }
    return c;
}

}  // namespace

// Directions 0-3 move the cursor. Code 4 leaves it in place and merely fits it to the page again,
// after which Injector and DeadTime shrink the range to it.
void CFuelView::MoveSelection(int direction) {
    const CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    const FuelPage page = CurrentPage();
    if (page == P::None)
        return;
    const int moved = direction == 4 ? m_nCursor : MovedCell(page, m_nCursor, direction, *doc);
    m_nCursor = std::clamp(moved, 0, FuelLastCell(page, *doc));

    // Code 4 settles this without asking the keyboard, so a held Shift key makes no difference to
    // it.
    const bool shift =
        direction == 4 || platform::CurrentToolkit().IsKeyHeld(platform::key::kShift);
    switch (page) {
        case P::DeadTime:
            // Arrow keys do not build a range on this page, even with Shift; dragging in PressCell
            // does.
            m_nSelFirst = m_nSelLast = m_nCursor;
            return;
        case P::Injector30:
            if (!shift)
                m_nSelFirst = m_nSelLast = m_nCursor;
            return;
        case P::Injector: {
            if (!shift) {
                m_nSelFirst = m_nSelLast = m_nCursor;
                return;
            }
            // The groups of the 12- and 13-cell forms.
            const bool extra = doc->m_aVariant[16] != -1;
            const auto group = [extra](int cell) {
                return extra ? (cell == 0 ? 0 : cell <= 6 ? 1 : 2) : (cell <= 5 ? 0 : 1);
            };
            // A range must not span two groups: after a crossing both ends land on the cursor, the
            // first here and the last in the comparison below.
            if (group(m_nCursor) != group(m_nSelLast))
                m_nSelFirst = m_nCursor;
            if (direction == 4)
                m_nSelFirst = m_nSelLast = m_nCursor;
            // Moving above the range pulls its first cell along; otherwise the last cell follows.
            // From 3-3 a Shift-up gives 2-3, and from 4-6 with the cursor on 6 it gives 4-5.
            if (m_nSelFirst > m_nCursor)
                m_nSelFirst = m_nCursor;
            else
                m_nSelLast = m_nCursor;
            return;
        }
        default:
            return;
    }
}
