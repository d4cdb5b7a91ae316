#pragma once

#include <string>

#include "document/LinkState.h"

// One transfer of many blocks to or from the unit: the map view's first
// download, send-all, a transmit selection, the blocks of one map. A block that fails without one
// byte from the unit means the unit has stopped answering, so the run asks it nothing more: every
// later block of the run fails at once without touching the line, and no block failure message is
// shown. The run ends with one message that the unit does not answer. A run started inside another
// belongs to it; only the outermost one shows the message.
class TransferRun {
public:
    explicit TransferRun(LinkState& link);
    ~TransferRun();
    TransferRun(const TransferRun&) = delete;
    TransferRun& operator=(const TransferRun&) = delete;

    bool UnitLost() const { return m_link.m_bUnitLost; }

private:
    LinkState& m_link;
};

// One block's exchange (a link call returning 1 on success) as the transfer run
// allows it: none once the run has lost the unit (0, nothing is asked); a
// failure the unit sent nothing for loses the unit for the rest of the run.
template <class Exchange>
int ExchangeBlock(LinkState& link, Exchange exchange) {
    if (link.m_bUnitLost)
        return 0;
    const int result = exchange();
    if (result != 1 && link.m_nTransferRuns > 0 && link.m_bUnitSilent)
        link.m_bUnitLost = true;
    return result;
}

// Shows a block's failure message, unless the block belongs to a run that has
// lost the unit: that run ends with its one message instead.
void ShowBlockFailure(const LinkState& link, const std::string& text);
