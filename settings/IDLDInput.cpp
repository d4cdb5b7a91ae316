// Mouse and keys of the IDLE-D view: the tab, presses and double-clicks on
// the table, the keys and the context menu. After every key the document is
// asked for the next live sample.

#include "document/QVCOMDoc.h"
#include "mapview/PollPause.h"
#include "platform/keys.h"
#include "settings/IDLDView.h"
#include "settings/IDLPageFrame.h"
#include "settings/SettingMenu.h"

namespace {

// The table in quarter cells: columns from x 25 and 31 cells, 6 cells wide;
// rows of points 2-4 from y 10.5 cells, 1.5 cells high (the last reaches
// 15.5 cells for a press).
constexpr int kTableLeftQ = 100;
constexpr int kDividerQ = 124;
constexpr int kTableRightQ = 148;
constexpr int kRowTopsQ[] = {42, 48, 54, 62};
// 18 cells, lower than the last row for a press; DoubleClickCell drops results past the last cell.
constexpr int kDoubleClickBottomQ = 72;
constexpr int kRowHeightQ = 6;

}  // namespace

// Expects a point with the scroll position already added and returns row * 2 + column, 0 to 5, or
// -1 outside the table. Upper and left borders belong to a cell, lower and right ones do not. With
// a cell of 8 by 16 pixels the divider is at x 248 and the rows start at y 168, 192 and 216, so
// the point (250, 200) lies in row 1, column 1, which is cell 3.
int CIDLDView::HitTestCell(platform::Point point) const {
    const auto x = [this](int q) { return q * m_cxCell / 4; };
    const auto y = [this](int q) { return q * m_cyCell / 4; };
    if (point.x < x(kTableLeftQ) || point.x >= x(kTableRightQ))
        return -1;
    const int column = point.x >= x(kDividerQ) ? 1 : 0;
    for (int row = 0; row < 3; ++row) {
        if (point.y >= y(kRowTopsQ[row]) && point.y < y(kRowTopsQ[row + 1]))
            return row * 2 + column;
    }
    return -1;
}

int CIDLDView::DoubleClickCell(platform::Point point) const {
    const auto x = [this](int q) { return q * m_cxCell / 4; };
    const auto y = [this](int q) { return q * m_cyCell / 4; };
    // The test for m_cyCell keeps the division below from dividing by zero before the cell has
    // been measured.
    if (point.x < x(kTableLeftQ) || point.x >= x(kTableRightQ) || point.y < y(kRowTopsQ[0]) ||
        point.y >= y(kDoubleClickBottomQ) || m_cyCell <= 0)
        return -1;
    // Taking off 1 gives a border pixel to the row above: with 16-pixel cells the rows are 24 high
    // from y 168, so y 192 gives 23 / 24 = 0. At y 168 itself, -1 / 24 also truncates to 0.
    const int row = (point.y - y(kRowTopsQ[0]) - 1) / y(kRowHeightQ);
    const int cell = row * 2 + (point.x >= x(kDividerQ) ? 1 : 0);
    return cell < kCells ? cell : -1;
}

// Directions are 0 right, 1 left, 2 up and 3 down. Cells are numbered two to a row, so an even
// cell is in the left column and a step of 2 changes the row.
void CIDLDView::MoveCursor(int direction) {
    // Brings a cursor outside the table, such as a negative one, to the nearest cell before it
    // moves.
    m_nCursor = m_nCursor < 0 ? 0 : m_nCursor >= kCells ? kCells - 1 : m_nCursor;
    const int previous = m_nCursor;
    switch (direction) {
        case 0:
            if (m_nCursor % 2 == 0)
                ++m_nCursor;
            break;
        case 1:
            if (m_nCursor % 2 == 1)
                --m_nCursor;
            break;
        case 2:
            m_nCursor -= 2;
            break;
        case 3:
            m_nCursor += 2;
            break;
        default:
            break;
    }
    // A move off the table is undone rather than clamped: up from cell 1 gives -1, and the cursor
    // stays on 1 instead of jumping to 0.
    if (m_nCursor < 0 || m_nCursor >= kCells)
        m_nCursor = previous;
}

void CIDLDView::OnLButtonDown(unsigned, platform::Point point) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    doc->m_bSendInhibit = 0;
    const platform::Point scroll = ScrollPosition();
    // Mouse points are relative to the window, the table to the start of the scroll area.
    const platform::Point at{point.x + scroll.x, point.y + scroll.y};
    // The whole height of the tab row counts, at any x, and a press there captures the values
    // afresh.
    if (at.y >= idleframe::kTabRow * m_cyCell && at.y < (idleframe::kTabRow + 1) * m_cyCell) {
        m_nPage = 0;
        CaptureValues();
    }
    if (m_nPage == 0 && HasBlock()) {
        // A press beside the cells leaves the cursor where it was.
        if (const int cell = HitTestCell(at); cell >= 0)
            m_nCursor = cell;
    }
    Invalidate();
}

void CIDLDView::OnLButtonDblClk(unsigned, platform::Point point) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    // Held until the function returns, so it also covers the value entry in InputCell.
    PollPause pause(*doc);
    doc->m_bSendInhibit = 0;
    if (m_nPage == 0 && HasBlock()) {
        const platform::Point scroll = ScrollPosition();
        if (const int cell = DoubleClickCell({point.x + scroll.x, point.y + scroll.y}); cell >= 0) {
            m_nCursor = cell;
            InputCell();
        }
    }
    Invalidate();
}

void CIDLDView::OnKeyDown(int key, int, unsigned) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    // Holds back the arrow keys alone; Space and Page Up or Down call their methods without this
    // test.
    const bool onPage = m_nPage == 0 && HasBlock();
    switch (key) {
        case platform::key::kTab:
            m_nPage = 0;  // the one page
            CaptureValues();
            Invalidate();
            break;
        case platform::key::kSpace:
            InputCell();
            Invalidate();
            break;
        case platform::key::kPrior:
        case platform::key::kNext:
            doc->m_bSendInhibit = 0;
            // True for Page Up, false for Page Down.
            StepCurrentCell(key == platform::key::kPrior);
            Invalidate();
            break;
        case platform::key::kRight:
        case platform::key::kLeft:
        case platform::key::kUp:
        case platform::key::kDown:
            if (onPage) {
                MoveCursor(key == platform::key::kRight  ? 0
                           : key == platform::key::kLeft ? 1
                           : key == platform::key::kUp   ? 2
                                                         : 3);
            }
            Invalidate();
            break;
        default:
            break;
    }
    doc->SendMonitorRequest();
}

void CIDLDView::OnContextMenu(platform::Point screenPoint) {
    TrackInputMenu(*this, screenPoint);
}
