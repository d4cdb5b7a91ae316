/*
 * Turns page lists and item numbers into single sends on the document, so that send-all and the
 * transmit selection produce the same frames in the same order. Nothing here looks at a result:
 * each loop runs to its end, and callers test for the end of the run only between groups.
 */
#include "document/blocks/SendGroups.h"

#include "document/QVCOMDoc.h"
#include "document/blocks/LoadBlocks.h"

namespace {
constexpr int kAirFlowItems = 7;
constexpr int kLoadLayout = 33;
}  // namespace

void SendIgnitionPages(CQVCOMDoc& doc, std::span<const PageCall> calls) {
    for (const PageCall& call : calls)
        doc.SendIgnitionSetting(0, call.page, call.cell);
}

void SendFuelPages(CQVCOMDoc& doc, std::span<const PageCall> calls) {
    for (const PageCall& call : calls)
        doc.SendFuelSetting(call.page, call.cell);
}

void SendFuelExtensions(CQVCOMDoc& doc) {
    doc.SendFuelExtension(0, 0);
    doc.SendFuelExtension(1, 0);
}

void SendAirFlowItems(CQVCOMDoc& doc) {
    for (int item = 1; item <= kAirFlowItems; ++item)
        doc.SendAirFlowData(item);
}

void SendIdleIgGroup(CQVCOMDoc& doc) {
    doc.SendIdleIg();
    doc.SendIdleIgnitionTiming();
}

void SendLoadBlocks(CQVCOMDoc& doc) {
    for (UnitBlock block : LoadBlocksOf(doc.m_aVariant[kLoadLayout])) {
        switch (block) {
            case UnitBlock::LowRevLoadLimit:
                doc.SendLowRevLoadLimit();
                break;
            case UnitBlock::LoadFuelCut:
                doc.SendLoadFuelCut();
                break;
            case UnitBlock::PredictedLoad:
                doc.SendPredictedLoad();
                break;
            // A block of the load layout without a case above is passed over and the loop goes on.
            default:
                break;
        }
    }
}
