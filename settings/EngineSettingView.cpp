/*
 * Runs the common behaviour of setting views whose page content comes from a derived class.
 * OnUpdate measures the character cell and sizes the scroll area; a draw pass starts in BeginDraw,
 * which measures again and draws the heading, and DrawOnePageView adds frame, tab, first capture
 * and page. Commands go to InputCell or to m_requests, and the history commands' state is taken
 * from PageHistoryOnShow. Positions are multiples of m_cxCell and m_cyCell, so the cell has to be
 * measured before anything is placed.
 */
#include "settings/EngineSettingView.h"

#include <memory>
#include <vector>

#include "document/AppState.h"
#include "document/QVCOMDoc.h"
#include "platform/frame.h"
#include "resources/CommandIds.h"
#include "settings/SettingHeading.h"
#include "settings/SettingMenu.h"
#include "settings/SettingPage.h"

namespace {

constexpr long kLiveHint = 1;  // the document's live updates
constexpr int kScrollRows = 30;
constexpr int kRuleCells = 50;
constexpr int kDataFileCell = 25;

}  // namespace

// Coordinates are quarter cells: x 8 to 32 is 2 to 8 cells, y 16 to 20 is cell row 4. One unbroken
// line climbs the left side, crosses the top with both corners cut, drops at x 32 and runs along y
// 20 to x 168, where it meets the sides drawn by DrawOnePageView.
void DrawSingleTab(PageCanvas& pc) {
    const std::vector<platform::Point> points = {
        {pc.X(8), pc.Y(20)},  {pc.X(8), pc.Y(17)},  {pc.X(9), pc.Y(16)},  {pc.X(31), pc.Y(16)},
        {pc.X(32), pc.Y(17)}, {pc.X(32), pc.Y(20)}, {pc.X(168), pc.Y(20)}};
    pc.Dc().Polyline(points);
}

void EngineSettingView::DrawOnePageView(platform::Canvas& dc, const OnePage& page,
                                        const std::function<void()>& capture,
                                        const std::function<void(PageCanvas&)>& drawPage) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    const platform::Font previous = BeginDraw(dc, *doc);
    PageCanvas pc(dc, {m_cxCell, m_cyCell}, {0, 0});
    pc.Line(8, 20, 8, 112);
    pc.Line(8, 112, 168, 112);
    pc.Line(168, 112, 168, 20);
    if (page.hasBlock) {
        DrawSingleTab(pc);
        dc.TextOut(pc.X(10), 4 * m_cyCell + 2, InCurrentLanguage(page.tab));
    }
    // Setting the slot after the capture keeps later redraws from overwriting the view's values
    // until the slot is zero again. The capture runs even while the block is absent.
    if (doc->m_aViewBufLoaded[page.viewBufSlot] == 0) {
        capture();
        doc->m_aViewBufLoaded[page.viewBufSlot] = 1;
    }
    if (page.hasBlock && page.shown) {
        DrawSingleTab(pc);
        drawPage(pc);
    }
    // BeginDraw left the display font selected; the canvas gets its own font back here.
    dc.SelectFont(previous);
}

// Null when there is no document or it is of another type, so callers test the result.
CQVCOMDoc* EngineSettingView::GetDocument() const {
    return dynamic_cast<CQVCOMDoc*>(View::GetDocument());
}

// Without an application state the view counts as online.
int EngineSettingView::OperatingMode() const {
    const AppState* app = TheAppState();
    return app ? app->m_nOperatingMode : ModeOnline;
}

bool EngineSettingView::Online() const {
    return OperatingMode() == ModeOnline;
}

std::string EngineSettingView::FrameTitle(const CQVCOMDoc& doc) const {
    return SettingFrameCaption(InCurrentLanguage(*m_look.frameName), OperatingMode(), doc);
}

void EngineSettingView::SetFrameTitle() {
    const CQVCOMDoc* doc = GetDocument();
    platform::FrameWindow* frame = GetParentFrame();
    if (doc && frame)
        frame->SetWindowText(FrameTitle(*doc));
}

void EngineSettingView::OnUpdate(platform::View* sender, long hint) {
    // A live update would otherwise measure and repaint the whole view each time.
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
    // With a cell 16 pixels high the area is 30 * 16 = 480 pixels high. Without a canvas or
    // document the last measured cell is used, which is 0 by 0 at first.
    SetScrollSizes({m_look.scrollCells * m_cxCell, kScrollRows * m_cyCell});
    ScrollView::OnUpdate(sender, hint);
    Invalidate();
}

void EngineSettingView::OnActivateView(bool activate, platform::View* activated,
                                       platform::View* deactivated) {
    SetFrameTitle();
    // Runs on deactivation too, as activate is not tested. Hint 0 is not the live hint, so
    // OnUpdate measures and repaints.
    if (CQVCOMDoc* doc = GetDocument())
        doc->UpdateAllViews(nullptr, 0);
    ScrollView::OnActivateView(activate, activated, deactivated);
}

// The display font stays selected on return; the caller has to select the returned font again when
// its drawing is done.
platform::Font EngineSettingView::BeginDraw(platform::Canvas& dc, CQVCOMDoc& doc) {
    doc.m_bDataShown = 1;
    SetFrameTitle();
    const platform::Font previous = dc.SelectFont(settingpage::DisplayFont(doc));
    const platform::Size cell = settingpage::CharCellSize(dc);
    m_cxCell = cell.cx;
    m_cyCell = cell.cy;
    DrawSettingHeading(dc, doc, OperatingMode(), cell, ScrollPosition().x,
                       {InCurrentLanguage(*m_look.heading), kRuleCells, kDataFileCell});
    return previous;
}

// fn is skipped when there is no document or no window canvas, so it must not carry work that has
// to happen in any case.
void EngineSettingView::WithWindowCanvas(const std::function<void(platform::Canvas&)>& fn) {
    const CQVCOMDoc* doc = GetDocument();
    std::unique_ptr<platform::WindowCanvas> dc = GetDC();
    if (!doc || !dc)
        return;
    const platform::Font previous = dc->SelectFont(settingpage::DisplayFont(*doc));
    fn(*dc);
    dc->SelectFont(previous);
}

bool EngineSettingView::OnCommand(int id) {
    if (!m_look.editCommands)
        return false;
    if (id == cmdid::kInput) {
        InputCell();
        return true;
    }
    // An id that m_requests does not take falls through and is reported as unhandled.
    if (m_requests.Request(id)) {
        if (CQVCOMDoc* doc = GetDocument())
            doc->UpdateAllViews(nullptr, 0);
        return true;
    }
    return false;
}

bool EngineSettingView::OnUpdateCommand(platform::CommandUi& ui) {
    const CQVCOMDoc* doc = GetDocument();
    if (!doc || !m_look.editCommands)
        return false;
    if (ui.Id() == cmdid::kUndo || ui.Id() == cmdid::kRedo || ui.Id() == cmdid::kReset) {
        const PageHistory* history = nullptr;
        if (!PageHistoryOnShow(history))
            return false;
        return UpdateHistoryCommand(ui, history);
    }
    return UpdateSharedSettingCommand(ui, TheAppState(), *doc);
}

// Without editCommands no handler is claimed, in step with OnCommand, which then refuses each id.
bool EngineSettingView::HasCommandHandler(int id) const {
    return m_look.editCommands &&
           (id == cmdid::kInput || id == cmdid::kUndo || id == cmdid::kRedo || id == cmdid::kReset);
}

void EngineSettingView::OnContextMenu(platform::Point screenPoint) {
    if (m_look.editCommands)
        TrackInputMenu(*this, screenPoint);
}
