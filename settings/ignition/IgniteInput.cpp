// Mouse and keys of the ignition view: the side tabs, the page tabs, cell
// selection, double-clicks, the keys and the context menu; Page Up / Page
// Down and typed values with their repaint and send. After every key the
// document is asked for the next live sample.

#include "document/QVCOMDoc.h"
#include "mapview/PollPause.h"
#include "platform/keys.h"
#include "platform/toolkit.h"
#include "settings/ignition/IgniteView.h"
#include "settings/ignition/IgnitionCellEdit.h"
#include "settings/ignition/IgnitionCells.h"
#include "settings/kit/SettingPage.h"
#include "settings/kit/TabStrip.h"

void CIgniteView::PressAt(platform::Point at) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    const platform::Size cell{m_cxCell, m_cyCell};
    if (PressSetSelector(Frame(), cell, at, doc->m_byExtSettings != 0, m_bExtSet))
        LoadPageBuffer();
    // The cell index stays; the new page's painter limits it.
    const int tab = HitTab(CurrentTabSet(), CurrentTab(), cell, at, m_nTabBand);
    if (tab >= 0) {
        CurrentTab() = tab;
        LoadPageBuffer();
    }
    const int hit = IgnitionClickCell(CurrentPage(), *doc, at, cell);
    if (hit >= 0)
        m_nCursor = hit;
}

void CIgniteView::DoubleClickAt(platform::Point at) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    const int cell = IgnitionDoubleClickCell(CurrentPage(), *doc, at, {m_cxCell, m_cyCell});
    if (cell >= 0) {
        m_nCursor = cell;
        InputCell();
    }
}

void CIgniteView::OnTabKey() {
    int& tab = CurrentTab();
    tab = tab + 1 >= CurrentTabSet().count ? 0 : tab + 1;
    LoadPageBuffer();
}

void CIgniteView::MoveSelection(int direction) {
    if (const CQVCOMDoc* doc = GetDocument())
        m_nCursor = IgnitionMovedCursor(CurrentPage(), *doc, m_nCursor, direction);
}

void CIgniteView::Step(bool up) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc || CurrentPage() == IgnitionPage::None || !MayEditCursor())
        return;
    PollPause pause(*doc);
    const StepOutcome outcome =
        StepIgnitionCell(*this, *doc, CurrentPage(), m_nCursor, up,
                         platform::CurrentToolkit().IsKeyHeld(platform::key::kShift));
    if (outcome != StepOutcome::Refused) {
        WithWindowPage([this](PageCanvas& pc) {
            EraseGraph(pc);
            LoadPageBuffer();
            DrawCurrentPage(pc);
        });
    }
    // The page is sent whether the step was taken or refused.
    SendCursorPart();
    // The partial redraw shows the change at once; the draw pass asked for
    // here draws the page clean again (a refused step gets only this one),
    // since smoothed text drawn over itself thickens and the white retrace
    // cuts the grid.
    Invalidate();
}

int CIgniteView::InputCell() {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return 0;
    PollPause pause(*doc);
    const IgnitionPage page = CurrentPage();
    int stored = 0;
    if (page != IgnitionPage::None && m_nCursor <= IgnitionLastCell(page, *doc) &&
        MayEditCursor()) {
        stored = EnterIgnitionCell(*this, *doc, page, m_nCursor);
        if (stored == 1) {
            SendCursorPart();
            LoadPageBuffer();
        }
    }
    Invalidate();
    return stored;
}
