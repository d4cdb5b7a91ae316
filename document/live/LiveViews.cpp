// What the document hands to its views for a sample: the value texts, the
// monitor graph and channel list, the map view's live panel and the air-flow
// view's live hint.

#include "document/AppState.h"
#include "document/QVCOMDoc.h"
#include "document/ViewEvents.h"
#include "document/channels/ChannelKinds.h"
#include "platform/view.h"

namespace {

// Hands the event to the views in their order until one takes it.
template <class Event>
void OfferToViews(const std::vector<platform::View*>& views, Event event) {
    for (platform::View* view : views) {
        auto* events = dynamic_cast<ViewEvents*>(view);
        if (events && event(*events))
            return;
    }
}

}  // namespace

void CQVCOMDoc::RefreshLiveViews() {
    // The sample after a failed poll step is not shown.
    if (m_bPollResend != 0) {
        m_bPollResend = 0;
        return;
    }
    BuildValueTexts();
    OfferToViews(Views(), [](ViewEvents& view) { return view.OnLiveSampleStored(); });
    const AppState* app = App();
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
    if (OperatingMode() == ModeOnline)
        OfferToViews(Views(), [](ViewEvents& view) { return view.OnLiveGraphSample(); });
    OfferToViews(Views(), [n](ViewEvents& view) { return view.OnSampleShown(n); });
}
