// The IDLE-D view's table under the mouse and the cursor: the tab, presses
// and double-clicks on the table, the cursor's moves.

#include "document/QVCOMDoc.h"
#include "settings/idle/IDLDView.h"
#include "settings/idle/IDLPageFrame.h"

namespace {

// The table in quarter cells: columns from x 25 and 31 cells, 6 cells wide;
// rows of points 2-4 from y 10.5 cells, 1.5 cells high (the last reaches
// 15.5 cells for a press).
constexpr int kTableLeftQ = 100;
constexpr int kDividerQ = 124;
constexpr int kTableRightQ = 148;
constexpr int kRowTopsQ[] = {42, 48, 54, 62};
constexpr int kDoubleClickBottomQ = 72;
constexpr int kRowHeightQ = 6;

}  // namespace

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
    if (point.x < x(kTableLeftQ) || point.x >= x(kTableRightQ) || point.y < y(kRowTopsQ[0]) ||
        point.y >= y(kDoubleClickBottomQ) || m_cyCell <= 0)
        return -1;
    const int row = (point.y - y(kRowTopsQ[0]) - 1) / y(kRowHeightQ);
    const int cell = row * 2 + (point.x >= x(kDividerQ) ? 1 : 0);
    return cell < kCells ? cell : -1;
}

void CIDLDView::MoveSelection(int direction) {
    m_nCursor = MoveInTwoColumns(m_nCursor, kCells, direction);
}

bool CIDLDView::Selectable() const {
    return m_nPage == 0 && HasBlock();
}

void CIDLDView::OnTabKey() {
    m_nPage = 0;  // the one page
    CaptureValues();
}

void CIDLDView::PressAt(platform::Point at) {
    if (at.y >= idleframe::kTabRow * m_cyCell && at.y < (idleframe::kTabRow + 1) * m_cyCell)
        OnTabKey();
    if (Selectable()) {
        if (const int cell = HitTestCell(at); cell >= 0)
            m_nCursor = cell;
    }
}

void CIDLDView::DoubleClickAt(platform::Point at) {
    if (Selectable()) {
        if (const int cell = DoubleClickCell(at); cell >= 0) {
            m_nCursor = cell;
            InputCell();
        }
    }
}
