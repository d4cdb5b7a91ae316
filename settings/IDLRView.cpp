// The idle air view object and its drawing cycle: caption, fonts, heading,
// tab, page frame and the page; the commands; the redraw after the timers'
// reads.

#include "settings/IDLRView.h"

#include <string_view>

#include "document/QVCOMDoc.h"
#include "platform/frame.h"
#include "resources/CommandIds.h"
#include "resources/IdleTexts.h"
#include "settings/IDLPageFrame.h"
#include "settings/SettingCommands.h"
#include "settings/SettingHeading.h"
#include "settings/SettingPage.h"

namespace {

constexpr long kLiveHint = 1;    // the document's live updates, for the air-flow view
constexpr int kViewBufSlot = 9;  // m_aViewBufLoaded slot of the idle air view
constexpr int kIdleAirExt = 9;   // m_aExtVariant index of the idle air initial values

}  // namespace

// OnDraw sets the open flag through MarkViewOpen; construction only names it.
CIDLRView::CIDLRView() : ViewOpenFlag(&AppState::m_bIDLRViewOpen, SetFrom::Drawing) {}

// Puts the slot back to 0, so it does not stay marked as loaded after the view is gone. The
// document is tested first, as it can be missing.
CIDLRView::~CIDLRView() {
    if (CQVCOMDoc* doc = GetDocument()) {
        doc->m_nSaveKind = 1;
        doc->m_aViewBufLoaded[kViewBufSlot] = 0;
    }
}

CQVCOMDoc* CIDLRView::GetDocument() const {
    return dynamic_cast<CQVCOMDoc*>(View::GetDocument());
}

// Falls back to online when there is no application state.
int CIDLRView::OperatingMode() const {
    const AppState* app = TheAppState();
    return app ? app->m_nOperatingMode : ModeOnline;
}

// False without a document or when the variant is -1; drawing the page and comparing new reads
// both depend on it.
bool CIDLRView::HasValues() const {
    const CQVCOMDoc* doc = GetDocument();
    return doc && doc->m_aExtVariant[kIdleAirExt] != -1;
}

// A row is in use unless its label in the current language equals the not-in-use text, so the
// label table decides and not the data. The range test stands first to keep the index inside the
// table; a row outside it counts as unused. The string_view makes the comparison one of
// characters, not of pointers.
bool CIDLRView::RowLabelledInUse(int row) {
    return row >= 0 && row < kValueCells &&
           InCurrentLanguage(idletext::kIdleAirRows[static_cast<std::size_t>(row)]) !=
               std::string_view(InCurrentLanguage(idletext::kRowNotInUse));
}

// Overwrites the document's own values, not a copy in the view, for each row whose label marks it
// unused.
void CIDLRView::ClearUnusedRows() {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    for (int row = 0; row < kValueCells; ++row) {
        if (!RowLabelledInUse(row))
            doc->m_awIdleAirInitial[static_cast<std::size_t>(row)] = kNotInUse;
    }
}

// Except for live updates, each update measures the display font again, since the scroll area and
// the mouse hit tests both count in its cells. The previous font is put back before the canvas is
// released.
void CIDLRView::OnUpdate(platform::View* sender, long hint) {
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
    SetScrollSizes({idleframe::kScrollCells.cx * m_cxCell, idleframe::kScrollCells.cy * m_cyCell});
    ScrollView::OnUpdate(sender, hint);
    Invalidate();
}

void CIDLRView::OnActivateView(bool activate, platform::View* activated,
                               platform::View* deactivated) {
    if (CQVCOMDoc* doc = GetDocument()) {
        if (platform::FrameWindow* frame = GetParentFrame())
            frame->SetWindowText(SettingFrameCaption(InCurrentLanguage(idletext::kIdleAirFrameName),
                                                     OperatingMode(), *doc));
        // Hint 0 reaches past the live-hint test, so this view is measured and repainted along
        // with the others, on activation and deactivation alike.
        doc->UpdateAllViews(nullptr, 0);
    }
    ScrollView::OnActivateView(activate, activated, deactivated);
}

// The order matters: the font is selected before the cell is measured, the cell is known before
// heading and frame are placed, and unused rows are cleared before the page is drawn. The font
// found on entry is selected again at the end.
void CIDLRView::OnDraw(platform::Canvas& dc) {
    MarkViewOpen();
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    doc->m_bDataShown = 1;
    doc->m_nSaveKind = 1;
    const int mode = OperatingMode();
    if (platform::FrameWindow* frame = GetParentFrame())
        frame->SetWindowText(
            SettingFrameCaption(InCurrentLanguage(idletext::kIdleAirFrameName), mode, *doc));

    m_ptScroll = ScrollPosition();
    const platform::Font previousFont = dc.SelectFont(settingpage::DisplayFont(*doc));
    const platform::Size cell = settingpage::CharCellSize(dc);
    m_cxCell = cell.cx;
    m_cyCell = cell.cy;
    DrawSettingHeading(dc, *doc, mode, cell, m_ptScroll.x,
                       {InCurrentLanguage(idletext::kIdleAirHeading), idleframe::kRuleCells,
                        idleframe::kDataFileCell});

    PageCanvas pc(dc, cell, {0, 0});
    idleframe::DrawPageFrame(pc, idleframe::SingleTab(idletext::kIdleAirTab));
    // Marked on each pass without a test, as this drawing cycle has no capture step.
    doc->m_aViewBufLoaded[kViewBufSlot] = 1;
    // Done even when HasValues is false, and before DrawPage, so the page never starts from a
    // stale value in an unused row.
    ClearUnusedRows();
    if (HasValues())
        DrawPage(pc);
    dc.SelectFont(previousFont);
}

// Repaints only when a read brought something new, which spares the view a redraw after each one.
// The document is compared with the temperature and row values held as last shown: a row shown as
// 120 and now read as 118 causes a repaint, equal values do not. Until m_bShown is set, a repaint
// is asked for in any case.
void CIDLRView::OnIdleAirValuesRead() {
    const CQVCOMDoc* doc = GetDocument();
    if (!doc || !HasValues())
        return;
    bool changed = !m_bShown || doc->m_byIdleAirLearnTemp != m_byShownTemp;
    for (int row = 0; row < kValueCells; ++row) {
        const auto k = static_cast<std::size_t>(row);
        // Unused rows are left out because drawing overwrites them with kNotInUse; a read that
        // fills them again would otherwise count as a change and repaint for nothing visible.
        if (RowLabelledInUse(row) && doc->m_awIdleAirInitial[k] != m_awShown[k])
            changed = true;
    }
    if (changed)
        Invalidate();
}

// ---- Commands ------------------------------------------------------------------

bool CIDLRView::OnCommand(int id) {
    switch (id) {
        case cmdid::kInput:
            InputCell();
            Invalidate();
            return true;
        case cmdid::kUndo:
        case cmdid::kRedo:
        case cmdid::kReset:
            return true;  // the view keeps no history
        default:
            return false;
    }
}

// The three history commands are disabled and reported as handled, so the shared rule is not asked
// about them and cannot enable them. Other commands go to that rule, which needs the document.
bool CIDLRView::OnUpdateCommand(platform::CommandUi& ui) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return false;
    switch (ui.Id()) {
        case cmdid::kUndo:
        case cmdid::kRedo:
        case cmdid::kReset:
            ui.Enable(false);
            return true;
        default:
            return UpdateSharedSettingCommand(ui, TheAppState(), *doc);
    }
}

// The history ids are claimed although they do nothing, matching OnCommand, which returns true for
// them.
bool CIDLRView::HasCommandHandler(int id) const {
    return id == cmdid::kInput || id == cmdid::kUndo || id == cmdid::kRedo || id == cmdid::kReset;
}
