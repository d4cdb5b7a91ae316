/*
 * Moves single blocks between the document's link buffers and the unit, taking command and length
 * from the catalogue. Reads record per block whether they succeeded, and SealFrame consults that
 * record before completing a frame. A send then passes the sealed length to SendBuiltFrame, which
 * transmits the frame or queues it when the document is collecting sends.
 */
#include "document/blocks/UnitTransfer.h"

#include <algorithm>
#include <span>
#include <vector>

#include "document/QVCOMDoc.h"
#include "document/blocks/MapTransfer.h"
#include "document/blocks/NotSentItems.h"
#include "document/blocks/WholeSend.h"
#include "document/link/FrameCodec.h"
#include "document/link/TransferRun.h"

int RequestBlockData(CQVCOMDoc& doc, UnitBlock block) {
    // Refused while another exchange holds the link: nothing was asked, so
    // the block keeps what it holds and is not marked unread.
    if (doc.m_bLinkBusy)
        return 0;
    const UnitCommandDef& def = CommandDef(block);
    const int result = ExchangeBlock(doc, [&doc, &def] {
        const unitlink::Request request = unitlink::RequestFor(def.command);
        std::copy(request.begin(), request.end(), doc.m_abRequest);
        return doc.Request(def.dataBytes + 1, def.dataBytes + 2);
    });
    // Set on failure and cleared on success, so a later good read lets SealFrame accept the block
    // again.
    doc.m_abBlockUnread[static_cast<std::size_t>(block)] = result != 1;
    return result;
}

int ReadMapBlock(CQVCOMDoc& doc, UnitBlock block) {
    const unitlink::Request request = unitlink::RequestFor(CommandDef(block).command);
    const int result =
        ExchangeBlock(doc, [&doc, &request] { return doc.ReadBlock(request.data()); });
    doc.m_abBlockUnread[static_cast<std::size_t>(block)] = result != 1;
    return result;
}

int SealFrame(CQVCOMDoc& doc, UnitBlock block) {
    // A setting block whose read failed would write values the unit never
    // gave over its own: refused, and the user told.
    if (doc.BlockUnread(block)) {
        // A block without a group name is refused just the same, only without a message.
        if (const LocalText* name = BlockGroupName(block))
            ShowIncompleteRefusal(doc, *name);
        return 0;
    }
    const UnitCommandDef& def = CommandDef(block);
    std::uint8_t* frame = doc.m_abFrame;
    frame[0] = def.command;
    frame[1] = static_cast<std::uint8_t>(def.dataBytes + 2);
    // Command, length byte and checksum add 3 to the data: 14 data bytes give a length byte of 16
    // and a total of 17.
    const int total = def.dataBytes + 3;
    unitlink::Seal(std::span<std::uint8_t>(frame, static_cast<std::size_t>(total)));
    return total;
}

bool SendBuiltFrame(CQVCOMDoc& doc, int total, const std::string& failureText, int flag) {
    if (total == 0)
        return false;
    return SendBuiltFrame(
        doc, std::span<const std::uint8_t>(doc.m_abFrame, static_cast<std::size_t>(total)),
        failureText, flag);
}

bool SendBuiltFrame(CQVCOMDoc& doc, std::span<const std::uint8_t> frame,
                    const std::string& failureText, int flag) {
    // While sends are held, the frame is copied, since m_abFrame is reused for the next one. The
    // true returned here means queued, not acknowledged.
    if (HeldSends* held = doc.m_pHeldSends) {
        held->frames.push_back(
            {std::vector<std::uint8_t>(frame.begin(), frame.end()), failureText, flag});
        return true;
    }
    if (ExchangeBlock(doc, [&doc, frame, flag] { return doc.SendFrame(frame, flag); }) == 1)
        return true;
    ShowBlockFailure(doc, failureText);
    return false;
}
