// The shift map view object and its drawing cycle: history step, caption,
// fonts, heading, page frame, tabs and the page painter; the commands, the
// graph's copy of the lines and the sends of a page's block.

#include "settings/ATView.h"

#include <algorithm>
#include <memory>

#include "document/QVCOMDoc.h"
#include "platform/frame.h"
#include "resources/CommandIds.h"
#include "resources/ShiftTexts.h"
#include "settings/ATPages.h"
#include "settings/SettingHeading.h"
#include "settings/SettingHistory.h"
#include "settings/SettingPage.h"
#include "settings/TabStrip.h"

namespace {

constexpr long kLiveHint = 1;    // the document's live updates, for the air-flow view
constexpr int kViewBufSlot = 6;  // m_aViewBufLoaded slot of this view
constexpr int kScrollCells[] = {52, 30};
constexpr int kRuleCells = 50;
constexpr int kDataFileCell = 25;
constexpr int kTableLeftQ = 8;
constexpr int kTableRightQ = 200;

}  // namespace

CATView::CATView() : ViewOpenFlag(&AppState::m_bATViewOpen, SetFrom::Drawing) {}

// The loaded flag lives in the document but the captured lines live in the view, so clearing the
// slot makes the next view take its own copy.
CATView::~CATView() {
    if (CQVCOMDoc* doc = GetDocument()) {
        doc->m_nSaveKind = 1;
        doc->m_aViewBufLoaded[kViewBufSlot] = 0;
    }
}

// Null when the view has no document or one of another type, which is why the callers test the
// result.
CQVCOMDoc* CATView::GetDocument() const {
    return dynamic_cast<CQVCOMDoc*>(View::GetDocument());
}

// Without application state the mode counts as online, so SendPage does not hold back a block in
// that case.
int CATView::OperatingMode() const {
    const AppState* app = TheAppState();
    return app ? app->m_nOperatingMode : ModeOnline;
}

// Live updates return before anything is measured or invalidated, so they cause no redraw here.
// For other hints the cell size is measured in the display font first, because the scroll sizes
// are multiples of it. Without a canvas or document the previous cell size is used.
void CATView::OnUpdate(platform::View* sender, long hint) {
    if (hint == kLiveHint)
        return;
    const CQVCOMDoc* doc = GetDocument();
    if (std::unique_ptr<platform::WindowCanvas> dc = GetDC(); dc && doc) {
        const platform::Font previous = dc->SelectFont(settingpage::DisplayFont(*doc));
        const platform::Size cell = settingpage::CharCellSize(*dc);
        m_cxCell = cell.cx;
        m_cyCell = cell.cy;
        // The canvas gets its earlier font back before it is released at the end of this block.
        dc->SelectFont(previous);
    }
    SetScrollSizes({kScrollCells[0] * m_cxCell, kScrollCells[1] * m_cyCell});
    ScrollView::OnUpdate(sender, hint);
    Invalidate();
}

void CATView::OnActivateView(bool activate, platform::View* activated,
                             platform::View* deactivated) {
    // Runs on deactivation too: the activate flag is only handed on to the base class.
    if (CQVCOMDoc* doc = GetDocument()) {
        if (platform::FrameWindow* frame = GetParentFrame())
            frame->SetWindowText(SettingFrameCaption(InCurrentLanguage(shifttext::kFrameName),
                                                     OperatingMode(), *doc));
        doc->UpdateAllViews(nullptr, 0);
    }
    ScrollView::OnActivateView(activate, activated, deactivated);
}

void CATView::OnDraw(platform::Canvas& dc) {
    MarkViewOpen();
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    // Must come before the page is painted: a pending undo, redo or reset changes the page's
    // bytes, and the drawing below is to show the result.
    HistoryStep();
    doc->m_bDataShown = 1;
    doc->m_nSaveKind = 1;
    m_ptScroll = ScrollPosition();
    const int mode = OperatingMode();
    if (platform::FrameWindow* frame = GetParentFrame())
        frame->SetWindowText(
            SettingFrameCaption(InCurrentLanguage(shifttext::kFrameName), mode, *doc));

    const platform::Font previousFont = dc.SelectFont(settingpage::DisplayFont(*doc));
    const platform::Size cell = settingpage::CharCellSize(dc);
    m_cxCell = cell.cx;
    m_cyCell = cell.cy;
    DrawSettingHeading(dc, *doc, mode, cell, m_ptScroll.x,
                       {InCurrentLanguage(shifttext::kHeading), kRuleCells, kDataFileCell});

    PageCanvas pc(dc, cell, {0, 0});
    DrawPageFrame(pc);
    // Copies the lines only when the slot is clear; later draws keep the earlier copy until a
    // history step or a cleared slot renews it.
    if (doc->m_aViewBufLoaded[kViewBufSlot] == 0) {
        CaptureValues();
        doc->m_aViewBufLoaded[kViewBufSlot] = 1;
    }
    DrawCurrentTab(pc, ATTabSet(), m_nPage, kTableLeftQ, kTableRightQ);
    DrawPage(pc);
    dc.SelectFont(previousFont);
}

// Copies all line pages, not just the current one. The copy has no bounds check, so each row of
// m_abLines must be at least as long as its page.
void CATView::CaptureValues() {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    for (int page = 0; page < kATLinePages; ++page) {
        const std::span<const std::uint8_t> bytes = ATPageBytes(*doc, page);
        std::copy(bytes.begin(), bytes.end(), m_abLines[static_cast<std::size_t>(page)].begin());
    }
}

void CATView::HistoryStep() {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    // A page without a history leaves any request untouched.
    PageHistory* history = ATPageHistory(*doc, m_nPage);
    if (!history)
        return;
    // The step works on the document's own bytes, not on the view's copy. The callback therefore
    // renews the copy first and then passes the page to SendPage, which sends only online.
    RunHistoryStep(*history, {std::as_writable_bytes(ATPageBytes(*doc, m_nPage))}, m_requests,
                   [this] {
                       CaptureValues();
                       SendPage(m_nPage);
                   });
}

void CATView::SendPage(int page) {
    CQVCOMDoc* doc = GetDocument();
    if (doc && OperatingMode() == ModeOnline)
        SendATBlock(*doc, page);
}

// With 8 cells a cursor of 9 becomes 7. A page without cells leaves the cursor as it is, since the
// range 0 to -1 would be invalid for clamp.
void CATView::LimitCursor() {
    const int cells = ATCellCount(m_nPage);
    if (cells > 0)
        m_nCursor = std::clamp(m_nCursor, 0, cells - 1);
}

// ---- Commands ------------------------------------------------------------------

bool CATView::OnCommand(int id) {
    switch (id) {
        case cmdid::kInput:
            InputCell();
            Invalidate();
            return true;
        case cmdid::kUndo:
        case cmdid::kRedo:
        case cmdid::kReset:
            // Only notes the request. The update of all views invalidates this one, and
            // HistoryStep takes the request up in the next OnDraw.
            m_requests.Request(id);
            if (CQVCOMDoc* doc = GetDocument())
                doc->UpdateAllViews(nullptr, 0);
            return true;
        default:
            return false;
    }
}

bool CATView::OnUpdateCommand(platform::CommandUi& ui) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return false;
    // History commands are offered first, with the current page's history or null; whatever is not
    // settled there goes to the state rules shared by the setting views.
    if (UpdateHistoryCommand(ui, ATPageHistory(*doc, m_nPage)))
        return true;
    return UpdateSharedSettingCommand(ui, TheAppState(), *doc);
}

bool CATView::HasCommandHandler(int id) const {
    // Must name the same ids as the switch in OnCommand; a command added to one needs adding to
    // the other.
    return id == cmdid::kInput || id == cmdid::kUndo || id == cmdid::kRedo || id == cmdid::kReset;
}
