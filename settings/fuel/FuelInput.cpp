// Mouse and keys of the fuel view: the set selector, the tabs, presses and
// drags on the page, double-clicks, the keys, and the context menu. After
// every key the document is asked for the next live sample and the page's
// history takes its step.

#include "document/QVCOMDoc.h"
#include "mapview/PollPause.h"
#include "platform/keys.h"
#include "settings/fuel/FuelView.h"

namespace {

// Set in a key's flags when the key was already down (an auto-repeat).
constexpr unsigned kKeyWasDown = 0x4000;

}  // namespace

void CFuelView::OnLButtonDown(unsigned, platform::Point point) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    const platform::Point at = DocumentPoint(point);
    const platform::Size cell{m_cxCell, m_cyCell};
    const int tabBefore = CurrentTab();
    const int setBefore = m_bExtSet;

    if (PressSetSelector(Frame(), cell, at, doc->m_byExtSettings != 0, m_bExtSet)) {
        SnapshotPage();
        Invalidate();
    }
    const int tab = HitTab(CurrentTabSet(), CurrentTab(), cell, at, m_nTabBand);
    if (tab >= 0)
        CurrentTab() = tab;
    if (CurrentTab() != tabBefore || m_bExtSet != setBefore) {
        SnapshotPage();
        Invalidate();
        m_nCursor = m_nSelFirst = m_nSelLast = 0;
    }
    PressCell(at, true);
    doc->SendMonitorRequest();
}

void CFuelView::OnMouseMove(unsigned, platform::Point point) {
    if (m_bDragging != 1 || CurrentTab() != 0)
        return;
    const int first = m_nSelFirst;
    const int last = m_nSelLast;
    PressCell(DocumentPoint(point), false);
    if (m_nSelFirst != first || m_nSelLast != last)
        Invalidate();
}

void CFuelView::OnLButtonUp(unsigned, platform::Point) {
    m_bDragging = 0;
    Invalidate();
}

void CFuelView::OnLButtonDblClk(unsigned, platform::Point point) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    PollPause pause(*doc);
    const int cell = DoubleClickCell(DocumentPoint(point));
    if (cell >= 0)
        m_nCursor = cell;
    if (cell >= 0 || cell == -2)
        EditCurrentValue();
    Invalidate();
}

void CFuelView::OnTabKey() {
    int& tab = CurrentTab();
    tab = tab + 1 >= CurrentTabSet().count ? 0 : tab + 1;
    m_nCursor = m_nSelFirst = m_nSelLast = 0;
    SnapshotPage();
}

// Shift's first press (not an auto-repeat) on the first page anchors the range.
void CFuelView::OnOtherKey(int key, unsigned flags) {
    if (key == platform::key::kShift && (flags & kKeyWasDown) == 0 && CurrentTab() == 0) {
        MoveSelection(4);
        Invalidate();
    }
}

void CFuelView::AfterKey() {
    FuelHistoryStep();
}
