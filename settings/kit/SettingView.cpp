/*
 * Runs the common cycle of a setting view: measuring, layout, drawing and the routing of its
 * commands. An update measures the character cell and sets the scroll area from it; a draw pass
 * measures again, draws the heading and hands a PageCanvas to the view's own code. These paths
 * share m_cxCell and m_cyCell, so the display font has to be selected before MeasureCell runs. A
 * history command leaves a request in m_requests and asks for an update; the page itself changes
 * in the history step at the next drawing.
 */
#include "settings/kit/SettingView.h"

#include <memory>
#include <vector>

#include "document/AppState.h"
#include "document/DisplayFont.h"
#include "document/QVCOMDoc.h"
#include "document/ViewEvents.h"
#include "platform/frame.h"
#include "platform/keys.h"
#include "resources/CommandIds.h"
#include "settings/kit/SettingHeading.h"
#include "settings/kit/SettingMenu.h"
#include "settings/kit/SettingPage.h"

namespace {

constexpr int kDataFileCell = 25;

bool IsHistoryCommand(int id) {
    return id == cmdid::kUndo || id == cmdid::kRedo || id == cmdid::kReset;
}

}  // namespace

void DrawSingleTab(PageCanvas& pc) {
    // In quarter cells the tab spans 8 to 32, which is cells 2 to 8; its top corners are cut by
    // one quarter, and the last point carries the line on to the frame's right edge at 168.
    const std::vector<platform::Point> points = {
        {pc.X(8), pc.Y(20)},  {pc.X(8), pc.Y(17)},  {pc.X(9), pc.Y(16)},  {pc.X(31), pc.Y(16)},
        {pc.X(32), pc.Y(17)}, {pc.X(32), pc.Y(20)}, {pc.X(168), pc.Y(20)}};
    pc.Dc().Polyline(points);
}

int ArrowDirection(int key) {
    switch (key) {
        case platform::key::kRight:
            return 0;
        case platform::key::kLeft:
            return 1;
        case platform::key::kUp:
            return 2;
        case platform::key::kDown:
            return 3;
        default:
            return -1;
    }
}

void SettingView::DrawOnePageView(platform::Canvas& dc, const OnePage& page,
                                  const std::function<void()>& capture,
                                  const std::function<void(PageCanvas&)>& drawPage) {
    DrawPass(dc, [&](CQVCOMDoc& doc, PageCanvas& pc) {
        pc.OpenFrame(8, 20, 168, 112);
        if (page.hasBlock) {
            DrawSingleTab(pc);
            dc.TextOut(pc.X(10), 4 * m_cyCell + 2, InCurrentLanguage(page.tab));
        }
        // Runs even when the unit has no block or the page is not shown, and before drawPage, so
        // drawPage can rely on the captured values.
        CaptureOnce(doc, page.viewBufSlot, capture);
        if (page.hasBlock && page.shown) {
            DrawSingleTab(pc);
            drawPage(pc);
        }
    });
}

void SettingView::DrawPass(platform::Canvas& dc,
                           const std::function<void(CQVCOMDoc&, PageCanvas&)>& draw) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    // BeginDraw must come first: it measures the cell that the PageCanvas is built from.
    const platform::Font previous = BeginDraw(dc, *doc);
    PageCanvas pc(dc, {m_cxCell, m_cyCell}, {0, 0});
    pc.HideCurves(PageUnread());
    draw(*doc, pc);
    dc.SelectFont(previous);
}

CQVCOMDoc* SettingView::GetDocument() const {
    return dynamic_cast<CQVCOMDoc*>(View::GetDocument());
}

int SettingView::OperatingMode() const {
    const AppState* app = TheAppState();
    // Without an application state the view counts as online.
    return app ? app->m_nOperatingMode : ModeOnline;
}

bool SettingView::Online() const {
    return OperatingMode() == ModeOnline;
}

void SettingView::CaptureOnce(CQVCOMDoc& doc, int viewBufSlot,
                              const std::function<void()>& capture) {
    auto& loaded = doc.m_aViewBufLoaded[static_cast<std::size_t>(viewBufSlot)];
    if (loaded == 0) {
        // The slot is marked after the capture, so a capture that throws is tried again at the
        // next drawing.
        capture();
        loaded = 1;
    }
}

void SettingView::LeaveDocument(int viewBufSlot) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    doc->m_nSaveKind = 1;
    if (viewBufSlot >= 0)
        doc->m_aViewBufLoaded[static_cast<std::size_t>(viewBufSlot)] = 0;
}

bool SettingView::HasVariant(int slot) const {
    const CQVCOMDoc* doc = GetDocument();
    return doc && doc->m_aVariant[static_cast<std::size_t>(slot)] != -1;
}

platform::Point SettingView::DocumentPoint(platform::Point point) const {
    const platform::Point scroll = ScrollPosition();
    return {point.x + scroll.x, point.y + scroll.y};
}

std::string SettingView::FrameTitle(const CQVCOMDoc& doc, const LocalText& name) const {
    return SettingFrameCaption(InCurrentLanguage(name), OperatingMode(), doc);
}

void SettingView::SetFrameTitle(const LocalText& name) {
    const CQVCOMDoc* doc = GetDocument();
    platform::FrameWindow* frame = GetParentFrame();
    if (doc && frame)
        frame->SetWindowText(FrameTitle(*doc, name));
}

void SettingView::MeasureCell(platform::Canvas& dc) {
    const platform::Size cell = CharCell(dc);
    m_cxCell = cell.cx;
    m_cyCell = cell.cy;
}

void SettingView::OnUpdate(platform::View* sender, long hint) {
    // A live sample skips the measuring, layout and repaint below; a view that shows live values
    // must redraw them in OnLiveUpdate.
    if (hint == kLiveHint) {
        OnLiveUpdate();
        return;
    }
    const CQVCOMDoc* doc = GetDocument();
    if (std::unique_ptr<platform::WindowCanvas> dc = GetDC(); dc && doc) {
        const platform::Font previous = dc->SelectFont(settingpage::DisplayFont(*doc));
        MeasureCell(*dc);
        dc->SelectFont(previous);
    }
    // Without a window or a document the last measured cell is used, which is 0 before the first
    // measurement.
    SetScrollSizes({m_look.scrollCells.cx * m_cxCell, m_look.scrollCells.cy * m_cyCell});
    ScrollView::OnUpdate(sender, hint);
    Invalidate();
    OnLaidOut();
}

void SettingView::OnActivateView(bool activate, platform::View* activated,
                                 platform::View* deactivated) {
    SetFrameTitle(m_look.activeFrameName ? *m_look.activeFrameName : *m_look.frameName);
    if (CQVCOMDoc* doc = GetDocument()) {
        doc->UpdateAllViews(nullptr, 0);
        OnActivated(*doc);
    }
    ScrollView::OnActivateView(activate, activated, deactivated);
}

platform::Font SettingView::BeginDraw(platform::Canvas& dc, CQVCOMDoc& doc) {
    doc.m_bDataShown = 1;
    SetFrameTitle(*m_look.frameName);
    const platform::Font previous = dc.SelectFont(settingpage::DisplayFont(doc));
    MeasureCell(dc);
    const int scrollX = ScrollPosition().x;
    const int titleRight =
        DrawSettingHeading(dc, doc, OperatingMode(), {m_cxCell, m_cyCell}, scrollX,
                           {InCurrentLanguage(*m_look.heading), m_look.ruleCells, kDataFileCell});
    std::vector<std::string> unread;
    if (m_look.unreadName && PageUnread())
        unread.emplace_back(InCurrentLanguage(*m_look.unreadName));
    for (const LocalText* name : OtherUnreadNames(doc))
        unread.emplace_back(InCurrentLanguage(*name));
    // The right end of the rule moves with the scroll position: a cell 8 wide, ruleCells 50 and
    // scrollX 20 give 4 + 20 + 400 = 424.
    const int ruleRight = m_cxCell / 2 + scrollX + m_look.ruleCells * m_cxCell;
    // A view without a window yet shows what the rule spans.
    const int width = GetClientRect().Width();
    DrawUnreadMarks(dc, doc, {m_cxCell, m_cyCell},
                    {titleRight, ruleRight, width > 0 ? scrollX + width : ruleRight + m_cxCell},
                    unread);
    return previous;
}

bool SettingView::PageUnread() {
    CQVCOMDoc* doc = GetDocument();
    return doc && SendsUnread(*doc, [this, doc] { PageSends(*doc); });
}

bool SettingView::MayEditWith(const ViewSends& sends) {
    CQVCOMDoc* doc = GetDocument();
    return doc && MayEdit(*doc, sends);
}

bool SettingView::MayEditPage() {
    CQVCOMDoc* doc = GetDocument();
    // The same PageSends serves the unread mark, this edit check and SendPageWhole, so an override
    // that leaves out a send drops it from all three.
    return doc && MayEdit(*doc, [this, doc] { PageSends(*doc); });
}

void SettingView::SendPageWhole() {
    if (CQVCOMDoc* doc = GetDocument())
        SendOnline([this, doc] { PageSends(*doc); });
}

void SettingView::SendOnline(const ViewSends& sends) {
    if (CQVCOMDoc* doc = GetDocument(); doc && Online())
        SendAsRun(*doc, sends);
}

bool SettingView::WithWindowPage(const std::function<void(PageCanvas&)>& fn) {
    const CQVCOMDoc* doc = GetDocument();
    std::unique_ptr<platform::WindowCanvas> dc = GetDC();
    if (!doc || !dc)
        return false;
    const platform::Font previous = dc->SelectFont(settingpage::DisplayFont(*doc));
    MeasureCell(*dc);
    // Drawing straight onto the window has to take off the scroll position here, whereas DrawPass
    // works with offsets 0, 0.
    PageCanvas pc(*dc, {m_cxCell, m_cyCell}, ScrollPosition());
    pc.HideCurves(PageUnread());
    fn(pc);
    dc->SelectFont(previous);
    return true;
}

bool SettingView::OnCommand(int id) {
    if (m_look.input && id == cmdid::kInput) {
        OnInput();
        Invalidate();
        return true;
    }
    if (m_look.history && IsHistoryCommand(id)) {
        // A restored page is sent whole: refused before the page changes
        // while it holds a block the unit did not give.
        CQVCOMDoc* doc = GetDocument();
        // The order matters: Request comes last, so a refused command leaves nothing pending for
        // the next drawing to carry out.
        if (doc && MayEditPage() && m_requests.Request(id))
            doc->UpdateAllViews(nullptr, 0);
        // A refused history command still counts as handled.
        return true;
    }
    return false;
}

bool SettingView::OnUpdateCommand(platform::CommandUi& ui) {
    const CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return false;
    if (m_look.history && IsHistoryCommand(ui.Id())) {
        const PageHistory* history = nullptr;
        // When the page offers no history this returns false and leaves the command's state
        // untouched; it does not fall through to UpdateViewCommand.
        return PageHistoryOnShow(history) && UpdateHistoryCommand(ui, history);
    }
    return UpdateViewCommand(ui, *doc);
}

bool SettingView::UpdateViewCommand(platform::CommandUi& ui, const CQVCOMDoc& doc) {
    return m_look.input && UpdateSharedSettingCommand(ui, TheAppState(), doc);
}

bool SettingView::HasCommandHandler(int id) const {
    // Must name the same commands under the same conditions as OnCommand.
    return (m_look.input && id == cmdid::kInput) || (m_look.history && IsHistoryCommand(id));
}

void SettingView::OnContextMenu(platform::Point screenPoint) {
    if (m_look.input)
        TrackInputMenu(*this, screenPoint);
}
