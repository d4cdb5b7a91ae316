#include "document/blocks/UnitTransfer.h"

#include "document/QVCOMDoc.h"
#include "document/link/LinkIo.h"
#include "document/link/TransferRun.h"

namespace {

void PlaceRequest(std::uint8_t* request, UnitCommand command) {
    request[0] = command;
    request[1] = 0x02;
    request[2] = unitlink::ChecksumOf(command + 0x02u);
}

}  // namespace

int RequestBlockData(CQVCOMDoc& doc, UnitBlock block) {
    const UnitCommandDef& def = CommandDef(block);
    return ExchangeBlock(doc, [&doc, &def] {
        PlaceRequest(doc.m_abRequest, def.command);
        return doc.Request(def.dataBytes + 1, def.dataBytes + 2);
    });
}

int ReadMapBlock(CQVCOMDoc& doc, UnitBlock block) {
    std::uint8_t request[3] = {};
    PlaceRequest(request, CommandDef(block).command);
    return ExchangeBlock(doc, [&doc, &request] { return doc.ReadBlock(request); });
}

int SealFrame(CQVCOMDoc& doc, UnitBlock block) {
    const UnitCommandDef& def = CommandDef(block);
    std::uint8_t* frame = doc.m_abFrame;
    frame[0] = def.command;
    frame[1] = static_cast<std::uint8_t>(def.dataBytes + 2);
    unsigned sum = 0;
    for (int i = 0; i < kFrameDataOffset + def.dataBytes; ++i)
        sum += frame[i];
    frame[kFrameDataOffset + def.dataBytes] = unitlink::ChecksumOf(sum);
    return def.dataBytes + 3;
}

bool SendBuiltFrame(CQVCOMDoc& doc, int total, const std::string& failureText, int flag) {
    if (total == 0)
        return false;
    if (ExchangeBlock(doc, [&doc, total, flag] { return doc.SendFrame(total, flag); }) == 1)
        return true;
    ShowBlockFailure(doc, failureText);
    return false;
}
