// Mouse and keys of the idle air view: the tab, presses and double-clicks on
// the cells, the keys and the context menu. After every key the document is
// asked for the next live sample.

#include "document/QVCOMDoc.h"
#include "mapview/PollPause.h"
#include "platform/keys.h"
#include "settings/IDLPageFrame.h"
#include "settings/IDLRView.h"
#include "settings/SettingMenu.h"

void CIDLRView::MoveCursor(bool forwards) {
    m_nCursor = m_nCursor < 0 ? 0 : m_nCursor >= kCells ? kCells - 1 : m_nCursor;
    const int moved = m_nCursor + (forwards ? 1 : -1);
    if (moved >= 0 && moved < kCells)
        m_nCursor = moved;
}

void CIDLRView::OnLButtonDown(unsigned, platform::Point point) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    doc->m_bSendInhibit = 0;
    const platform::Point scroll = ScrollPosition();
    const platform::Point at{point.x + scroll.x, point.y + scroll.y};
    if (at.y >= idleframe::kTabRow * m_cyCell && at.y < (idleframe::kTabRow + 1) * m_cyCell)
        m_nPage = 0;
    if (m_nPage == 0 && HasValues()) {
        if (const int cell = HitTestCell(at); cell >= 0)
            m_nCursor = cell;
    }
    Invalidate();
}

void CIDLRView::OnLButtonDblClk(unsigned, platform::Point point) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    PollPause pause(*doc);
    doc->m_bSendInhibit = 0;
    const platform::Point scroll = ScrollPosition();
    if (m_nPage == 0 && HasValues() && HitTestCell({point.x + scroll.x, point.y + scroll.y}) >= 0)
        EditLearnValues();
    Invalidate();
}

// Page Up and Page Down change nothing here and send nothing.
void CIDLRView::OnKeyDown(int key, int, unsigned) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    const bool onPage = m_nPage == 0 && HasValues();
    switch (key) {
        case platform::key::kTab:
            m_nPage = 0;  // the one page
            Invalidate();
            break;
        case platform::key::kSpace:
            InputCell();
            Invalidate();
            break;
        case platform::key::kPrior:
        case platform::key::kNext:
            doc->m_bSendInhibit = 0;
            Invalidate();
            break;
        case platform::key::kLeft:
        case platform::key::kUp:
        case platform::key::kRight:
        case platform::key::kDown:
            if (onPage)
                MoveCursor(key == platform::key::kRight || key == platform::key::kDown);
            Invalidate();
            break;
        default:
            break;
    }
    doc->SendMonitorRequest();
}

void CIDLRView::OnContextMenu(platform::Point screenPoint) {
    TrackInputMenu(*this, screenPoint);
}
