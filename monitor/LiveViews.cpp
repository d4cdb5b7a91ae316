// What the document hands to its views for a sample: the value texts, the
// monitor graph and channel list, the map view's live panel and the air-flow
// view's live hint.

#include "app/QVCOMApp.h"
#include "document/QVCOMDoc.h"
#include "mapview/FmapView.h"
#include "monitor/ChannelKinds.h"
#include "monitor/ImapView.h"
#include "monitor/QVCOMView.h"

namespace {

constexpr long kLiveHint = 1;  // only the air-flow view acts on it

template <class V>
V* FirstViewOf(const std::vector<platform::View*>& views) {
    for (platform::View* view : views) {
        if (auto* found = dynamic_cast<V*>(view))
            return found;
    }
    return nullptr;
}

}  // namespace

void CQVCOMDoc::RefreshLiveViews() {
    // The sample after a failed poll step is not shown.
    if (m_bPollResend != 0) {
        m_bPollResend = 0;
        return;
    }
    BuildValueTexts();
    if (CFmapView* mapView = FirstViewOf<CFmapView>(Views()))
        mapView->DrawSensorOverlay();
    const CQVCOMApp* app = App();
    if (app && app->m_bAirViewOpen == 1) {
        m_bAirFlowLiveHint = 1;
        UpdateAllViews(nullptr, kLiveHint);
    }
}

void CQVCOMDoc::BuildValueTexts() {
    BuildValueTextsAt(m_nSampleIndex);
}

void CQVCOMDoc::BuildValueTextsAt(int n) {
    for (int i = 0; i < kMonitorChannels; ++i) {
        const int kind = m_aChannel[i].m_nKind;
        if (channelkind::IsAnalog(kind)) {
            if (m_wExtInput == 1)
                m_astrAnalogValue[kind - channelkind::kAnalog1] = ChannelText(i, n);
        } else if (kind >= 0) {
            m_astrValue[i] = ChannelText(i, n);
        }
    }
}

void CQVCOMDoc::ShowSample(int n) {
    BuildValueTextsAt(n);
    if (OperatingMode() == ModeOnline) {
        if (CQVCOMView* monitorView = FirstViewOf<CQVCOMView>(Views()))
            monitorView->RefreshLiveGraph();
    }
    if (CImapView* channelList = FirstViewOf<CImapView>(Views()))
        channelList->DrawSampleValues(n);
}
