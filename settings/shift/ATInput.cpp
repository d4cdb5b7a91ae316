// Mouse and keys of the shift map view: tabs and cells under a press,
// double-clicks, the keys, Page Up / Page Down steps, typed values and the
// context menu. After every key the document is asked for the next live
// sample and the page's history takes its step.

#include <span>

#include "document/QVCOMDoc.h"
#include "mapview/PollPause.h"
#include "platform/keys.h"
#include "platform/toolkit.h"
#include "settings/kit/CellRules.h"
#include "settings/kit/SettingPage.h"
#include "settings/shift/ATCells.h"
#include "settings/shift/ATPages.h"
#include "settings/shift/ATView.h"

namespace {

// The document byte of a cell of a page's line.
CellValue ByteOf(std::span<std::uint8_t> bytes) {
    return [bytes](int cell) { return RawRef{&bytes[static_cast<std::size_t>(cell)]}; };
}

}  // namespace

void CATView::OnLButtonDown(unsigned, platform::Point point) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    const platform::Point at = DocumentPoint(point);
    const platform::Size cell{m_cxCell, m_cyCell};
    const int pageBefore = m_nPage;
    if (const int page = HitATTab(m_nPage, cell, at); page >= 0)
        m_nPage = page;
    CaptureValues();
    Invalidate();
    if (m_nPage != pageBefore)
        m_nCursor = 1;
    if (const int hit = HitATCell(m_nPage, cell, at); hit >= 0)
        m_nCursor = hit;
    doc->SendMonitorRequest();
}

void CATView::OnLButtonUp(unsigned, platform::Point) {
    Invalidate();
}

void CATView::OnLButtonDblClk(unsigned, platform::Point point) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    PollPause pause(*doc);
    const int hit = HitATCell(m_nPage, {m_cxCell, m_cyCell}, DocumentPoint(point));
    if (hit < 0)
        return;
    m_nCursor = hit;
    InputCell();
    CaptureValues();
    Invalidate();
}

void CATView::OnTabKey() {
    // The empty tab's page is never reached.
    m_nPage = m_nPage >= kATAllPage ? 0 : m_nPage + 1;
    m_nCursor = 0;
    CaptureValues();
}

void CATView::AfterKey() {
    HistoryStep();
}

void CATView::MoveSelection(int direction) {
    m_nCursor = MovedATCursor(m_nPage, m_nCursor, direction);
}

void CATView::Step(bool up) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc || !MayEditPage())
        return;
    PollPause pause(*doc);
    if (m_nCursor >= 0 && m_nCursor < ATCellCount(m_nPage)) {
        StepCells(*this, ATCellRule(m_nCursor), {m_nCursor, m_nCursor, m_nCursor}, up,
                  platform::CurrentToolkit().IsKeyHeld(platform::key::kShift),
                  ByteOf(ATPageBytes(*doc, m_nPage)));
    }
    CaptureValues();
    // The change shows at once; the draw pass the key asks for then draws
    // the page clean.
    WithWindowPage([this](PageCanvas& pc) { DrawPage(pc); });
    SendPageWhole();
}

void CATView::InputCell() {
    CQVCOMDoc* doc = GetDocument();
    if (!doc || !MayEditPage())
        return;
    PollPause pause(*doc);
    doc->m_bSendInhibit = 0;
    if (EditCurrentCell() == 1) {
        SendPageWhole();
        CaptureValues();
    }
}

int CATView::EditCurrentCell() {
    CQVCOMDoc* doc = GetDocument();
    if (!doc || m_nCursor < 0 || m_nCursor >= ATCellCount(m_nPage))
        return 0;
    doc->m_bSendInhibit = 0;
    return EnterCell(*this, ATCellRule(m_nCursor), {m_nCursor, m_nCursor, m_nCursor},
                     ByteOf(ATPageBytes(*doc, m_nPage)));
}
