// The air-flow view object, its draw pass, the live refresh, the history on
// show and the data-set choice among the commands.

#include "settings/air/AirView.h"

#include <algorithm>

#include "document/QVCOMDoc.h"
#include "document/blocks/NotSentItems.h"
#include "resources/AirFlowTexts.h"
#include "resources/CommandIds.h"
#include "settings/air/AirValues.h"
#include "settings/kit/SettingPage.h"

namespace {

constexpr int kViewBufSlot = 3;  // m_aViewBufLoaded slot of the air-flow view
// Monitor channels of the air-flow sensors.
constexpr std::size_t kFirstSensorChannel = 2;
constexpr std::size_t kSecondSensorChannel = 3;

}  // namespace

CAirView::CAirView()
    : SettingView({.frameName = &airflowtext::kFrameName,
                   .heading = &airflowtext::kHeading,
                   .scrollCells = {50, 31},
                   .ruleCells = 47,
                   .input = false,
                   .activeFrameName = &airflowtext::kActiveFrameName,
                   .unreadName = BlockGroupName(UnitBlock::AirFlowAxis)}),
      ViewOpenFlag(&AppState::m_bAirViewOpen, SetFrom::Construction) {}

CAirView::~CAirView() {
    LeaveDocument(kViewBufSlot);
}

void CAirView::OnInitialUpdate() {
    m_nRedraw = 0;
    m_wLivePoint = 0;
    ScrollView::OnInitialUpdate();
}

void CAirView::OnLaidOut() {
    m_bFirstDraw = 1;
}

void CAirView::OnActivated(CQVCOMDoc& doc) {
    doc.UpdateIgnitionMapButtons();
    m_nRedraw = 0;
}

void CAirView::OnSetFocus() {
    m_bFirstDraw = 1;
}

// The document's live hint is taken here, on the hint itself: every draw pass
// starts on an erased surface, so the live repaint, which draws the page over
// the old one, goes to a window canvas instead.
void CAirView::OnLiveUpdate() {
    CQVCOMDoc* doc = GetDocument();
    if (!doc || doc->m_bAirFlowLiveHint != 1)
        return;
    doc->m_bAirFlowLiveHint = 0;
    // A hint after a new showing or a change of focus, or while a full repaint
    // is due, leaves the work to that repaint.
    if (m_bFirstDraw == 1 || m_nRedraw == 2) {
        Invalidate();
        return;
    }
    if (m_nRedraw == 1 || OperatingMode() != ModeOnline)
        return;
    WithWindowPage([this, doc](PageCanvas& pc) {
        m_nRedraw = 1;
        const std::array<int, 2> channels = LiveChannels();
        const int live = TwoSensors() ? (channels[0] + channels[1]) / 2 : channels[0];
        m_wLivePoint = static_cast<std::uint16_t>(
            airflow::NearestAxisPoint(std::span(doc->m_awAirFlowAxis).first<airflow::kPoints>(),
                                      airflow::AxisFactor(doc->m_nUnitModel), live));
        if (m_bTable == 1) {
            DrawTableValues(pc);
            DrawLiveValue(pc);
        }
        m_nRedraw = 0;
    });
}

void CAirView::OnDraw(platform::Canvas& dc) {
    if (CQVCOMDoc* doc = GetDocument()) {
        if (m_nPage == 1)
            m_bTable = 1;
        if (m_bFirstDraw == 1) {
            m_bFirstDraw = 0;
            doc->m_bAirFlowLiveHint = 0;
        }
    }
    DrawPass(dc, [this](CQVCOMDoc& doc, PageCanvas& pc) {
        const bool liveTable = Online() && m_bTable == 1;
        DrawTabs(pc);
        if (m_bTable == 1)
            DrawTableFrame(pc);
        else
            DrawGraphFrame(pc);
        CaptureOnce(doc, kViewBufSlot, [this] { LoadPageBuffer(); });
        if (liveTable)
            DrawLiveCaptions(pc);
        DrawSelectedSetMark(pc);
        DrawPage(pc);
        if (liveTable)
            DrawLiveValue(pc);
        m_nRedraw = 0;
    });
}

int CAirView::SetInUse() {
    CQVCOMDoc* doc = GetDocument();
    if (!doc || doc->m_byAirFlowSelect >= airflow::kDataSets ||
        SendsUnread(*doc, [doc] { doc->SendAirFlowData(kSelectionPart); }))
        return -1;
    return doc->m_byAirFlowSelect;
}

std::vector<const LocalText*> CAirView::OtherUnreadNames(CQVCOMDoc& doc) {
    if (SendsUnread(doc, [&doc] { doc.SendAirFlowData(kSelectionPart); }))
        return {&airflowtext::kSelectCaption};
    return {};
}

bool CAirView::TwoSensors() const {
    const CQVCOMDoc* doc = GetDocument();
    return doc && doc->m_nUnitModel == 0 && doc->m_nModelVariant == 1;
}

std::array<int, 2> CAirView::LiveChannels() const {
    const CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return {0, 0};
    const int index =
        std::min(airflow::LiveSampleIndex(doc->m_nSampleIndex, doc->m_bSampling), kSampleSlots - 1);
    const auto at = static_cast<std::size_t>(index);
    return {doc->m_awSample[kFirstSensorChannel][at], doc->m_awSample[kSecondSensorChannel][at]};
}

// ---- Commands ------------------------------------------------------------------

bool CAirView::OnCommand(int id) {
    if (id == cmdid::kAirFlowSelect) {
        OnAirFlowSelect();
        return true;
    }
    return SettingView::OnCommand(id);
}

bool CAirView::HasCommandHandler(int id) const {
    return id == cmdid::kAirFlowSelect || SettingView::HasCommandHandler(id);
}

bool CAirView::PageHistoryOnShow(const PageHistory*& history) const {
    if (const CQVCOMDoc* doc = GetDocument())
        history = &doc->m_airFlowHistory[static_cast<std::size_t>(m_nPage - 1)];
    return true;
}

bool CAirView::UpdateViewCommand(platform::CommandUi& ui, const CQVCOMDoc& doc) {
    switch (ui.Id()) {
        case cmdid::kAirFlowSelect:
            ui.Enable(true);
            return true;
        case cmdid::kFuelMapTable:
        case platform::cmd::kFilePrint:
            // The view prints nothing; the map table opens from the map view.
            ui.Enable(false);
            return true;
        case platform::cmd::kFileNew:
            return DisableWhenOnline(ui, TheAppState());
        case cmdid::kAirFlowSetting:
            return UpdateAirFlowCommand(ui, TheAppState(), doc);
        default:
            return false;
    }
}
