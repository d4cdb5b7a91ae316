#include "document/link/TransferRun.h"

#include "document/AppMessage.h"
#include "resources/LinkTexts.h"

TransferRun::TransferRun(LinkState& link) : m_link(link) {
    if (m_link.m_nTransferRuns++ == 0)
        m_link.m_bUnitLost = false;
}

TransferRun::~TransferRun() {
    if (--m_link.m_nTransferRuns > 0 || !m_link.m_bUnitLost)
        return;
    // Cleared before the message: the timers that run while it is up use the link as usual.
    m_link.m_bUnitLost = false;
    ShowAppMessage(InCurrentLanguage(linktext::kUnitNotAnswering));
}

void ShowBlockFailure(const LinkState& link, const std::string& text) {
    if (!link.m_bUnitLost)
        ShowAppMessage(text);
}
