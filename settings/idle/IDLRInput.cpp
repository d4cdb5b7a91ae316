// The idle air view's cells under the mouse and the cursor: the tab, presses
// and double-clicks on the cells, the cursor's moves; its steps change nothing.

#include "document/QVCOMDoc.h"
#include "settings/idle/IDLPageFrame.h"
#include "settings/idle/IDLRView.h"

void CIDLRView::MoveSelection(int direction) {
    m_nCursor = m_nCursor < 0 ? 0 : m_nCursor >= kCells ? kCells - 1 : m_nCursor;
    const int moved = m_nCursor + (direction == 0 || direction == 3 ? 1 : -1);
    if (moved >= 0 && moved < kCells)
        m_nCursor = moved;
}

bool CIDLRView::Selectable() const {
    return m_nPage == 0 && HasValues();
}

void CIDLRView::OnTabKey() {
    m_nPage = 0;  // the one page
}

// Page Up and Page Down change nothing here and send nothing.
void CIDLRView::Step(bool) {}

void CIDLRView::PressAt(platform::Point at) {
    if (at.y >= idleframe::kTabRow * m_cyCell && at.y < (idleframe::kTabRow + 1) * m_cyCell)
        OnTabKey();
    if (Selectable()) {
        if (const int cell = HitTestCell(at); cell >= 0)
            m_nCursor = cell;
    }
}

void CIDLRView::DoubleClickAt(platform::Point at) {
    if (Selectable() && HitTestCell(at) >= 0)
        EditLearnValues();
}
