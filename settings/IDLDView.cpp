// The IDLE-D view object and its drawing cycle: caption, fonts, heading, tab,
// page frame, the first capture of the points and the page; the commands.

#include "settings/IDLDView.h"

#include "document/QVCOMDoc.h"
#include "platform/frame.h"
#include "resources/CommandIds.h"
#include "resources/IdleTexts.h"
#include "settings/IDLPageFrame.h"
#include "settings/SettingHeading.h"
#include "settings/SettingPage.h"

namespace {

constexpr long kLiveHint = 1;    // the document's live updates, for the air-flow view
constexpr int kViewBufSlot = 8;  // m_aViewBufLoaded slot of the IDLE-D view
constexpr int kIdleDExt = 1;     // m_aExtVariant index of the IDLE-D block
constexpr int kLoadLimit = 15000;

}  // namespace

// The open flag is set from drawing, so MarkViewOpen in OnDraw does it, not construction. The load
// scale is worked out here from kLoadLimit.
CIDLDView::CIDLDView()
    : ViewOpenFlag(&AppState::m_bIDLDViewOpen, SetFrom::Drawing),
      m_nLoadScale(GraphScale(kLoadLimit)) {}

// Clearing the slot makes the next IDLE-D view capture the points on its first drawing; left at 1,
// that view would skip the capture and start without them.
CIDLDView::~CIDLDView() {
    if (CQVCOMDoc* doc = GetDocument()) {
        doc->m_nSaveKind = 1;
        doc->m_aViewBufLoaded[kViewBufSlot] = 0;
    }
}

// Gives null for a missing document or one of another class.
CQVCOMDoc* CIDLDView::GetDocument() const {
    return dynamic_cast<CQVCOMDoc*>(View::GetDocument());
}

int CIDLDView::OperatingMode() const {
    const AppState* app = TheAppState();
    return app ? app->m_nOperatingMode : ModeOnline;
}

// A variant of -1 stands for no block, and a missing document counts the same.
bool CIDLDView::HasBlock() const {
    const CQVCOMDoc* doc = GetDocument();
    return doc && doc->m_aExtVariant[kIdleDExt] != -1;
}

void CIDLDView::OnUpdate(platform::View* sender, long hint) {
    // Live updates end here, before the font is measured and the whole view repainted.
    if (hint == kLiveHint)
        return;
    const CQVCOMDoc* doc = GetDocument();
    if (std::unique_ptr<platform::WindowCanvas> dc = GetDC(); dc && doc) {
        const platform::Font previous = dc->SelectFont(settingpage::DisplayFont(*doc));
        const platform::Size cell = settingpage::CharCellSize(*dc);
        m_cxCell = cell.cx;
        m_cyCell = cell.cy;
        dc->SelectFont(previous);
    }
    // Follows the measurement because the scroll area is given in pixels. If no canvas or document
    // was at hand, the earlier cell size still applies.
    SetScrollSizes({idleframe::kScrollCells.cx * m_cxCell, idleframe::kScrollCells.cy * m_cyCell});
    ScrollView::OnUpdate(sender, hint);
    Invalidate();
}

void CIDLDView::OnActivateView(bool activate, platform::View* activated,
                               platform::View* deactivated) {
    if (CQVCOMDoc* doc = GetDocument()) {
        if (platform::FrameWindow* frame = GetParentFrame())
            frame->SetWindowText(SettingFrameCaption(InCurrentLanguage(idletext::kIdleDFrameName),
                                                     OperatingMode(), *doc));
        // Sent on losing the activation as well as on gaining it. The 0 passes the live-hint test
        // in OnUpdate, so this view repaints too.
        doc->UpdateAllViews(nullptr, 0);
    }
    ScrollView::OnActivateView(activate, activated, deactivated);
}

void CIDLDView::OnDraw(platform::Canvas& dc) {
    // Comes before the document test, so the view is marked open even when there is nothing to
    // draw.
    MarkViewOpen();
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    doc->m_bDataShown = 1;
    doc->m_nSaveKind = 1;
    const int mode = OperatingMode();
    // The caption depends on the operating mode, so it is set on each draw pass and not just on
    // activation.
    if (platform::FrameWindow* frame = GetParentFrame())
        frame->SetWindowText(
            SettingFrameCaption(InCurrentLanguage(idletext::kIdleDFrameName), mode, *doc));

    m_ptScroll = ScrollPosition();
    const platform::Font previousFont = dc.SelectFont(settingpage::DisplayFont(*doc));
    const platform::Size cell = settingpage::CharCellSize(dc);
    // The mouse handlers turn points into cells with these two members, so they have to match the
    // font the page is drawn in.
    m_cxCell = cell.cx;
    m_cyCell = cell.cy;
    DrawSettingHeading(dc, *doc, mode, cell, m_ptScroll.x,
                       {InCurrentLanguage(idletext::kIdleDHeading), idleframe::kRuleCells,
                        idleframe::kDataFileCell});

    PageCanvas pc(dc, cell, {0, 0});
    idleframe::DrawPageFrame(pc, idleframe::SingleTab(idletext::kIdleDTab));
    // Has to come before DrawPage, so that the first drawing already has the captured points.
    // Later passes find the slot at 1 and keep what the view holds.
    if (doc->m_aViewBufLoaded[kViewBufSlot] == 0) {
        CaptureValues();
        doc->m_aViewBufLoaded[kViewBufSlot] = 1;
    }
    // Without the block the heading, frame and tab still appear, with no page under them.
    if (HasBlock())
        DrawPage(pc);
    dc.SelectFont(previousFont);
}

// ---- Commands ------------------------------------------------------------------

bool CIDLDView::OnCommand(int id) {
    // Undo, Redo and Reset are passed to m_requests, and all views are then updated. They count as
    // handled whatever Request returns.
    switch (id) {
        case cmdid::kInput:
            InputCell();
            Invalidate();
            return true;
        case cmdid::kUndo:
        case cmdid::kRedo:
        case cmdid::kReset:
            m_requests.Request(id);
            if (CQVCOMDoc* doc = GetDocument())
                doc->UpdateAllViews(nullptr, 0);
            return true;
        default:
            return false;
    }
}

bool CIDLDView::OnUpdateCommand(platform::CommandUi& ui) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return false;
    // Without the block there is no history: nothing to undo, redo or reset.
    if (UpdateHistoryCommand(ui, HasBlock() ? &doc->m_idleDHistory : nullptr))
        return true;
    // Reached only by commands the history rule did not take, such as those that are not about the
    // history.
    return UpdateSharedSettingCommand(ui, TheAppState(), *doc);
}

// Lists the same four ids that OnCommand handles; a command added there belongs here too.
bool CIDLDView::HasCommandHandler(int id) const {
    return id == cmdid::kInput || id == cmdid::kUndo || id == cmdid::kRedo || id == cmdid::kReset;
}
