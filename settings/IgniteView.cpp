// The ignition view object and its drawing cycle: caption, fonts, heading,
// tabs, page frame, side tabs, the page's graph points and its painter; the
// history step every painter runs first; the commands and the sends.

#include "settings/IgniteView.h"

#include "document/QVCOMDoc.h"
#include "document/link/TransferRun.h"
#include "platform/frame.h"
#include "resources/CommandIds.h"
#include "resources/IgnitionTexts.h"
#include "settings/SettingHeading.h"
#include "settings/SettingHistory.h"
#include "settings/SettingPage.h"
#include "settings/TabStrip.h"

namespace {

constexpr long kLiveHint = 1;    // the document's live updates, for the air-flow view
constexpr int kViewBufSlot = 2;  // m_aViewBufLoaded slot of the ignition view
// Width and height in character cells. OnUpdate multiplies them by the measured cell, so a cell of
// 8 by 16 pixels gives a scroll area of 360 by 480.
constexpr int kScrollCells[] = {45, 30};
constexpr int kRuleCells = 50;
constexpr int kDataFileCell = 25;

}  // namespace

CIgniteView::CIgniteView() : ViewOpenFlag(&AppState::m_bIgniteViewOpen, SetFrom::Drawing) {}

// Clearing the slot makes the first draw of the next ignition view load its page buffer afresh.
// Without a document of the expected type there is nothing to reset.
CIgniteView::~CIgniteView() {
    if (CQVCOMDoc* doc = GetDocument()) {
        doc->m_nSaveKind = 1;
        doc->m_aViewBufLoaded[kViewBufSlot] = 0;
    }
}

// Null when the view has no document or one of another type, so callers test the result before
// using it.
CQVCOMDoc* CIgniteView::GetDocument() const {
    return dynamic_cast<CQVCOMDoc*>(View::GetDocument());
}

// Without an application state the mode counts as online.
int CIgniteView::OperatingMode() const {
    const AppState* app = TheAppState();
    return app ? app->m_nOperatingMode : ModeOnline;
}

// A live update leaves before the measuring and the Invalidate, so incoming samples do not repaint
// the setting page.
void CIgniteView::OnUpdate(platform::View* sender, long hint) {
    if (hint == kLiveHint)
        return;
    const CQVCOMDoc* doc = GetDocument();
    // The cell is measured with the display font selected, because the scroll sizes below are
    // counted in its cells. If either the canvas or the document is not there, the sizes use the
    // cell measured last.
    if (std::unique_ptr<platform::WindowCanvas> dc = GetDC(); dc && doc) {
        const platform::Font previous = dc->SelectFont(settingpage::DisplayFont(*doc));
        const platform::Size cell = settingpage::CharCellSize(*dc);
        m_cxCell = cell.cx;
        m_cyCell = cell.cy;
        dc->SelectFont(previous);
    }
    SetScrollSizes({kScrollCells[0] * m_cxCell, kScrollCells[1] * m_cyCell});
    ScrollView::OnUpdate(sender, hint);
    Invalidate();
}

void CIgniteView::OnActivateView(bool activate, platform::View* activated,
                                 platform::View* deactivated) {
    if (CQVCOMDoc* doc = GetDocument()) {
        if (platform::FrameWindow* frame = GetParentFrame())
            frame->SetWindowText(SettingFrameCaption(InCurrentLanguage(ignitiontext::kFrameName),
                                                     OperatingMode(), *doc));
        // Hint 0 differs from kLiveHint, so this view's own OnUpdate does not skip it and the page
        // is laid out and painted again on activation.
        doc->UpdateAllViews(nullptr, 0);
    }
    ScrollView::OnActivateView(activate, activated, deactivated);
}

void CIgniteView::OnDraw(platform::Canvas& dc) {
    MarkViewOpen();
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    doc->m_bDataShown = 1;
    doc->m_nSaveKind = 1;
    const int mode = OperatingMode();
    if (platform::FrameWindow* frame = GetParentFrame())
        frame->SetWindowText(
            SettingFrameCaption(InCurrentLanguage(ignitiontext::kFrameName), mode, *doc));

    // The font is selected and measured before anything is placed, since the heading, tabs and
    // frame are positioned in its cells. The caller's font goes back at the very end, after the
    // page painter.
    const platform::Font previousFont = dc.SelectFont(settingpage::DisplayFont(*doc));
    const platform::Size cell = settingpage::CharCellSize(dc);
    m_cxCell = cell.cx;
    m_cyCell = cell.cy;
    DrawSettingHeading(dc, *doc, mode, cell, ScrollPosition().x,
                       {InCurrentLanguage(ignitiontext::kHeading), kRuleCells, kDataFileCell});

    m_nTabBand = kFrontBand;
    // Taken from the document on each draw, ahead of the tab set and page lookups below, so a
    // changed ignition layout shows at the next repaint.
    m_nPageSet = IgnitionPageSetOf(doc->m_aVariant[kIgnitionLayout]);
    PageCanvas pc(dc, cell, {0, 0});
    const TableFrame frame = Frame();
    const TabSet& tabs = CurrentTabSet();
    DrawTabCaptions(pc, tabs, CurrentTab(), m_nTabBand);
    pc.Line(frame.left, frame.top, frame.left, frame.bottom);
    pc.Line(frame.left, frame.bottom, frame.right, frame.bottom);
    // With extension items present the right edge is left to DrawSetSelector, which draws it
    // together with the selector tabs.
    if (doc->m_byExtSettings == 0)
        pc.Line(frame.right, frame.bottom, frame.right, frame.top);
    DrawTabOutlines(pc, tabs);
    if (doc->m_byExtSettings != 0)
        DrawSetSelector(pc, frame, m_bExtSet != 0);

    // Loads once per view: later draws find the slot set and keep the buffer, until a history step
    // reloads it or the destructor clears the slot.
    if (doc->m_aViewBufLoaded[kViewBufSlot] == 0) {
        LoadPageBuffer();
        doc->m_aViewBufLoaded[kViewBufSlot] = 1;
    }
    DrawCurrentTab(pc, tabs, CurrentTab(), frame.left, frame.right);
    DrawCurrentPage(pc);
    dc.SelectFont(previousFont);
}

void CIgniteView::DrawCurrentPage(PageCanvas& pc) {
    const IgnitionPage page = CurrentPage();
    if (page == IgnitionPage::None)
        return;
    // Runs ahead of the painter so that a value changed by undo, redo or reset is the one painted
    // in this same pass. A tab without a page has returned already and leaves any request pending.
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
        // Both dwell pages share one painter.
        case IgnitionPage::CoilDwell:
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

// While the extended set is in front the buffer keeps what it held.
void CIgniteView::LoadPageBuffer() {
    if (const CQVCOMDoc* doc = GetDocument(); doc && !m_bExtSet)
        m_abPageBuf = LoadIgnitionPageBuffer(CurrentPage(), *doc);
}

void CIgniteView::PageHistoryStep() {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    const IgnitionPage page = CurrentPage();
    WithIgnitionPageData(*doc, page, [&](PageHistory& history, PageData data) {
        // The callback refreshes the page buffer first, in every mode, and only then looks at the
        // mode: offline the step ends there, online the page's blocks are sent from the document.
        RunHistoryStep(history, data, m_requests, [&] {
            LoadPageBuffer();
            if (OperatingMode() != ModeOnline)
                return;
            // The record's blocks are one run: the first that fails ends it with one message.
            const TransferRun run(*doc);
            for (const PageSend& send : IgnitionRecordSends(page, CurrentTab(), *doc))
                doc->SendIgnitionSetting(m_bExtSet, send.page, send.cell);
        });
    });
}

// Sends the one part under the cursor, unlike the history step, which sends all the blocks
// recorded for the page. Offline it does nothing.
void CIgniteView::SendCursorPart() {
    CQVCOMDoc* doc = GetDocument();
    if (doc && OperatingMode() == ModeOnline)
        doc->SendIgnitionSetting(m_bExtSet, CurrentTab(), m_nCursor);
}

// Only the upper end is held: cursor 12 on a page whose last cell is 7 becomes 7, while a cursor
// of 3 stays.
void CIgniteView::LimitCursor() {
    if (const CQVCOMDoc* doc = GetDocument())
        m_nCursor = std::min(m_nCursor, IgnitionLastCell(CurrentPage(), *doc));
}

// Returns 0 without a document, which a caller cannot tell from a stored 0.
int CIgniteView::CellRaw(int cell) const {
    CQVCOMDoc* doc = GetDocument();
    return doc ? IgnitionCellByte(*doc, CurrentPage(), cell) : 0;
}

// ---- Commands ------------------------------------------------------------------

bool CIgniteView::OnCommand(int id) {
    switch (id) {
        case cmdid::kInput:
            InputCell();
            Invalidate();
            return true;
        case cmdid::kUndo:
        case cmdid::kRedo:
        case cmdid::kReset:
            // Nothing is changed here. The request waits in m_requests, and the repaint asked for
            // through the document carries it to PageHistoryStep.
            m_requests.Request(id);
            if (CQVCOMDoc* doc = GetDocument())
                doc->UpdateAllViews(nullptr, 0);
            return true;
        default:
            return false;
    }
}

bool CIgniteView::OnUpdateCommand(platform::CommandUi& ui) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return false;
    // The page's own history answers first; a command it does not know falls through to the state
    // shared by the setting views.
    if (UpdateHistoryCommand(ui, IgnitionPageHistory(*doc, CurrentPage())))
        return true;
    return UpdateSharedSettingCommand(ui, TheAppState(), *doc);
}

// Must name the same commands as the switch in OnCommand, so extend both together.
bool CIgniteView::HasCommandHandler(int id) const {
    return id == cmdid::kInput || id == cmdid::kUndo || id == cmdid::kRedo || id == cmdid::kReset;
}
