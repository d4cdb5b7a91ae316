// The ignition view object and its draw pass: tabs, page frame, side tabs,
// the page's graph points and its painter; the history step every painter
// runs first, the history on show and the sends.

#include "settings/ignition/IgniteView.h"

#include <utility>

#include "document/QVCOMDoc.h"
#include "document/blocks/NotSentItems.h"
#include "resources/IgnitionTexts.h"
#include "settings/kit/SettingHistory.h"
#include "settings/kit/SettingPage.h"
#include "settings/kit/TabStrip.h"

namespace {

constexpr int kViewBufSlot = 2;  // m_aViewBufLoaded slot of the ignition view
constexpr platform::Size kScrollCells{45, 30};

}  // namespace

CIgniteView::CIgniteView()
    : SettingView({.frameName = &ignitiontext::kFrameName,
                   .heading = &ignitiontext::kHeading,
                   .scrollCells = kScrollCells,
                   .unreadName = BlockGroupName(UnitBlock::IgnitionStartTiming)}),
      ViewOpenFlag(&AppState::m_bIgniteViewOpen, SetFrom::Drawing) {}

CIgniteView::~CIgniteView() {
    LeaveDocument(kViewBufSlot);
}

void CIgniteView::OnDraw(platform::Canvas& dc) {
    MarkViewOpen();
    DrawPass(dc, [this](CQVCOMDoc& doc, PageCanvas& pc) {
        doc.m_nSaveKind = 1;
        m_nTabBand = kFrontBand;
        // Has to come before the frame and tabs are drawn: CurrentTabSet() and CurrentPage() both
        // depend on m_nPageSet while the extended side is not on show.
        m_nPageSet = IgnitionPageSetOf(doc.m_aVariant[kIgnitionLayout]);
        const TableFrame frame = Frame();
        const TabSet& tabs = CurrentTabSet();
        DrawSetFrame(
            pc, {tabs, CurrentTab(), m_nTabBand, frame, doc.m_byExtSettings != 0, m_bExtSet != 0});
        // The graph points are chosen by CurrentPage(), so the load comes after the page set is
        // fixed and before the painter needs them.
        CaptureOnce(doc, kViewBufSlot, [this] { LoadPageBuffer(); });
        DrawCurrentTab(pc, tabs, CurrentTab(), frame.left, frame.right);
        DrawCurrentPage(pc);
    });
}

// Used by the draw pass and by the partial redraw in Step, so a requested history step is handled
// on either path.
void CIgniteView::DrawCurrentPage(PageCanvas& pc) {
    const IgnitionPage page = CurrentPage();
    if (page == IgnitionPage::None)
        return;
    // Runs before the painter because it may restore the page's data; painting first would show
    // the values from before the restore.
    PageHistoryStep();
    switch (page) {
        case IgnitionPage::StartTiming:
            return DrawStartTimingPage(pc);
        case IgnitionPage::ColdIdleTarget:
            return DrawColdIdleTargetPage(pc);
        case IgnitionPage::LowWaterTemp:
            return DrawLowWaterTempPage(pc);
        case IgnitionPage::HighWaterTemp:
            return DrawHighWaterTempPage(pc);
        case IgnitionPage::ThrottleRetard:
            return DrawThrottleRetardPage(pc);
        case IgnitionPage::ThrottleCorrection:
            return DrawThrottleCorrectionPage(pc);
        case IgnitionPage::IntakeTemp:
            return DrawIntakeTempPage(pc);
        case IgnitionPage::CoilDwell:
        // Both coil dwell pages share one painter.
        case IgnitionPage::CoilDwellTr:
            return DrawCoilDwellPage(pc);
        case IgnitionPage::CoilDwellCorrection:
            return DrawCoilDwellCorrectionPage(pc);
        case IgnitionPage::FuelCutRetard:
            return DrawFuelCutRetardPage(pc);
        case IgnitionPage::None:
            return;
    }
}

// On the extended side, or without a document, the buffer keeps its former points instead of being
// cleared.
void CIgniteView::LoadPageBuffer() {
    if (const CQVCOMDoc* doc = GetDocument(); doc && !m_bExtSet)
        m_abPageBuf = LoadIgnitionPageBuffer(CurrentPage(), *doc);
}

// WithIgnitionPageData supplies the history and data that belong to the page on show, so a request
// made here cannot touch another page's record. The callback reloads the graph points before the
// whole page is sent.
void CIgniteView::PageHistoryStep() {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    const IgnitionPage page = CurrentPage();
    WithIgnitionPageData(*doc, page, [&](PageHistory& history, PageData data) {
        RunHistoryStep(history, data, m_requests, [this] {
            LoadPageBuffer();
            SendPageWhole();
        });
    });
}

// Without a document the caller's pointer is left as it was, though the result is still true.
bool CIgniteView::PageHistoryOnShow(const PageHistory*& history) const {
    if (CQVCOMDoc* doc = GetDocument())
        history = IgnitionPageHistory(*doc, CurrentPage());
    return true;
}

// A page's record can take several sends, so page and cell come from each list entry; CellSends
// instead makes a single send for one cell of the current tab.
void CIgniteView::PageSends(CQVCOMDoc& doc) {
    for (const PageSend& send : IgnitionRecordSends(CurrentPage(), CurrentTab(), doc))
        doc.SendIgnitionSetting(m_bExtSet, send.page, send.cell);
}

void CIgniteView::CellSends(CQVCOMDoc& doc, int cell) const {
    doc.SendIgnitionSetting(m_bExtSet, CurrentTab(), cell);
}

// Needs a document, since the pointer is used unchecked; Step and InputCell return early without
// one.
void CIgniteView::SendCursorPart() {
    SendOnline([this] { CellSends(*GetDocument(), m_nCursor); });
}

// Asks about the same send that SendCursorPart makes afterwards, so permission and transmission
// concern the same cell. The two must stay in step.
bool CIgniteView::MayEditCursor() {
    return MayEditWith([this] { CellSends(*GetDocument(), m_nCursor); });
}

// A change of tab keeps the cursor index, which may lie beyond a shorter page: with a last cell of
// 5, a cursor of 9 becomes 5 and one of 3 stays.
void CIgniteView::LimitCursor() {
    if (const CQVCOMDoc* doc = GetDocument())
        m_nCursor = std::min(m_nCursor, IgnitionLastCell(CurrentPage(), *doc));
}

// Without a document the result is 0, which a stored byte can also be.
int CIgniteView::CellRaw(int cell) const {
    CQVCOMDoc* doc = GetDocument();
    return doc ? IgnitionCellByte(*doc, CurrentPage(), cell) : 0;
}

// Whether the cell counts as unread is decided by the send that would carry it, so cells sharing
// that send show dashes together. Without a document the text passes as if read.
std::string CIgniteView::CellText(int cell, std::string text) const {
    CQVCOMDoc* doc = GetDocument();
    const bool unread = doc && SendsUnread(*doc, [this, doc, cell] { CellSends(*doc, cell); });
    return ValueOrUnread(unread, std::move(text));
}
