#include "document/blocks/WholeSend.h"

#include <span>
#include <utility>

#include "document/QVCOMDoc.h"
#include "document/blocks/UnitTransfer.h"
#include "document/link/TransferRun.h"

namespace {

bool Refused(CQVCOMDoc& doc, const HeldSends& held) {
    if (held.refusals.empty())
        return false;
    std::string text;
    for (const std::string& refusal : held.refusals)
        text += (text.empty() ? "" : "\n") + refusal;
    RefuseBlock(doc, text);
    return true;
}

}  // namespace

HeldSends HoldSends(CQVCOMDoc& doc, const std::function<void()>& sends) {
    HeldSends held;
    HeldSends* const outer = std::exchange(doc.m_pHeldSends, &held);
    sends();
    doc.m_pHeldSends = outer;
    return held;
}

bool CheckWholeSend(CQVCOMDoc& doc, const std::function<void()>& sends) {
    return !Refused(doc, HoldSends(doc, sends));
}

void SendWhole(CQVCOMDoc& doc, const std::function<void()>& sends) {
    const HeldSends held = HoldSends(doc, sends);
    if (Refused(doc, held))
        return;
    // One run: a slow unit shows the progress with Cancel, and the first
    // frame that fails ends the send with one message that says how many
    // frames reached the unit; nothing goes after it.
    TransferRun run(doc);
    run.TellBlocksReached();
    const auto sendFrames = [&doc, &held, &run] {
        for (const HeldSends::Frame& frame : held.frames) {
            if (run.Ended())
                return;
            SendBuiltFrame(doc, std::span<const std::uint8_t>(frame.bytes), frame.failureText,
                           frame.flag);
        }
    };
    run.CountBlocks(sendFrames);
    sendFrames();
}
