// The graph's traces by channel index and by channel name: the names are
// what the graph settings and the option file keep, the indexes what the
// graphs draw.

#include "document/QVCOMDoc.h"

namespace {

constexpr int kNamesToStore = 1;
constexpr int kNamesStored = 2;

}  // namespace

void CQVCOMDoc::StoreDisplayChannels() {
    if (m_nTraceNameState != kNamesToStore)
        return;
    for (int k = 0; k < kTraceCount; ++k)
        m_astrTrace[k] = ChannelName(m_nUnitModel, m_anTrace[k]);
    m_nTraceNameState = kNamesStored;
}

void CQVCOMDoc::ResolveDisplayChannels() {
    for (int k = 0; k < kTraceCount; ++k)
        m_anTrace[k] = FindChannelByName(m_astrTrace[k]);
}
