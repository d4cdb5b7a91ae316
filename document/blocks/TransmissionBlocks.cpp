// Blocks of units with automatic transmission control (shift maps, lock-up,
// SLT duty) and the pressure read timing block.

#include <span>

#include "document/QVCOMDoc.h"
#include "document/blocks/BlockLayout.h"
#include "document/blocks/UnitTransfer.h"
#include "document/link/TransferRun.h"
#include "resources/BlockTexts.h"

namespace {

using ImageOf = std::span<std::uint8_t> (*)(CQVCOMDoc&);

// One row of data per block, from which ReadBlockInto, BuildFrame and SendBlock do all the work. A
// new block needs a row and thin methods, not a new loop.
struct TransmissionBlock {
    UnitBlock block;
    int variantIndex;  // the unit has the block while this code is not -1
    // Gives a view of the document's own bytes, not a copy, so writing through it changes the
    // document at once.
    ImageOf image;
    // Image position of each data byte; null: the data fill the image in order.
    const int* positions;
    // Data byte that is never taken from the unit: its position reads as 0
    // and 0 is sent in its place; -1 none.
    int forcedZeroData;
    LocalText readFailure;
    LocalText sendFailure;
};

using namespace transmissionblocks;

// Both shift maps and both lock-up maps go by the same code, index 30, so a unit has all four or
// none.
constexpr TransmissionBlock kShiftMapUp{
    UnitBlock::ShiftMapUp,
    30,
    [](CQVCOMDoc& d) { return std::span<std::uint8_t>(d.m_abShiftMapUp); },
    nullptr,
    -1,
    blocktext::kShiftMapUpReadFailed,
    blocktext::kShiftMapUpSendFailed};
constexpr TransmissionBlock kShiftMapDown{
    UnitBlock::ShiftMapDown,
    30,
    [](CQVCOMDoc& d) { return std::span<std::uint8_t>(d.m_abShiftMapDown); },
    nullptr,
    -1,
    blocktext::kShiftMapDownReadFailed,
    blocktext::kShiftMapDownSendFailed};
constexpr TransmissionBlock kLockUpFull{
    UnitBlock::LockUpFull,
    30,
    [](CQVCOMDoc& d) { return std::span<std::uint8_t>(d.m_abLockUpFull); },
    nullptr,
    -1,
    blocktext::kLockUpFullReadFailed,
    blocktext::kLockUpFullSendFailed};
constexpr TransmissionBlock kLockUpFlex{
    UnitBlock::LockUpFlex,
    30,
    [](CQVCOMDoc& d) { return std::span<std::uint8_t>(d.m_abLockUpFlex); },
    nullptr,
    -1,
    blocktext::kLockUpFlexReadFailed,
    blocktext::kLockUpFlexSendFailed};
// The only block with both a position table and a forced byte. The forced index counts data bytes,
// not image positions; kSltDutyPositions still decides which image byte becomes 0.
constexpr TransmissionBlock kSltDuty{
    UnitBlock::SltDuty,
    32,
    [](CQVCOMDoc& d) { return std::span<std::uint8_t>(d.m_abSltDuty); },
    kSltDutyPositions,
    kSltDutyForcedData,
    blocktext::kSltDutyReadFailed,
    blocktext::kSltDutySendFailed};
// The image is a single member seen as a span of length 1. With no position table, data byte i
// goes to position i, so the command may carry only one data byte; a second would land outside the
// member.
constexpr TransmissionBlock kLockUpDisplay{
    UnitBlock::LockUpDisplay,
    31,
    [](CQVCOMDoc& d) { return std::span<std::uint8_t>(&d.m_byLockUpDisplay, 1); },
    nullptr,
    -1,
    blocktext::kLockUpDisplayReadFailed,
    blocktext::kLockUpDisplaySendFailed};
constexpr TransmissionBlock kFullLockUpMode{
    UnitBlock::FullLockUpMode,
    31,
    [](CQVCOMDoc& d) { return std::span<std::uint8_t>(&d.m_byFullLockUpMode, 1); },
    nullptr,
    -1,
    blocktext::kFullLockUpModeReadFailed,
    blocktext::kFullLockUpModeSendFailed};
constexpr TransmissionBlock kPressureReadTiming{
    UnitBlock::PressureReadTiming,
    12,
    [](CQVCOMDoc& d) { return std::span<std::uint8_t>(d.m_abPressureReadTiming); },
    kPressureReadTimingPositions,
    -1,
    blocktext::kPressureReadTimingReadFailed,
    blocktext::kPressureReadTimingSendFailed};

// Without a table, data byte 5 belongs to image position 5; with one, to positions[5]. The index
// is not checked, so it must stay below the command's dataBytes and the table must be at least
// that long.
int PositionOf(const TransmissionBlock& block, int dataByte) {
    return block.positions ? block.positions[dataByte] : dataByte;
}

// Every failure is reported, so that values never read are not shown as the unit's.
void ReadBlockInto(CQVCOMDoc& doc, const TransmissionBlock& block) {
    if (doc.OperatingMode() != ModeOnline)
        return;
    // The image is touched only after a result of 1. On failure the document keeps its earlier
    // values in full, never a half-filled block.
    if (RequestBlockData(doc, block.block) != 1) {
        ShowBlockFailure(doc, InCurrentLanguage(block.readFailure));
        return;
    }
    const std::span<std::uint8_t> image = block.image(doc);
    for (int i = 0; i < CommandDef(block.block).dataBytes; ++i) {
        const auto at = static_cast<std::size_t>(PositionOf(block, i));
        // Received data are taken from the start of m_abFrame, without the kFrameDataOffset that
        // BuildFrame adds. The forced byte is written as 0 whatever the unit answered.
        image[at] = i == block.forcedZeroData ? 0 : doc.m_abFrame[i];
    }
}

// Overwrites the document's shared m_abFrame, so a received frame must be used up before the next
// build. It reverses the mapping of ReadBlockInto, with the same position table and forced byte,
// so both directions agree on where a value lives.
int BuildFrame(CQVCOMDoc& doc, const TransmissionBlock& block) {
    const std::span<std::uint8_t> image = block.image(doc);
    std::uint8_t* data = doc.m_abFrame + kFrameDataOffset;
    for (int i = 0; i < CommandDef(block.block).dataBytes; ++i) {
        const auto at = static_cast<std::size_t>(PositionOf(block, i));
        data[i] = i == block.forcedZeroData ? 0 : image[at];
    }
    // Sealing comes last, once all data bytes are in place; its result is what SendBlock hands on
    // for sending.
    return SealFrame(doc, block.block);
}

// A unit without the block gets no frame, and no error for the frame it did not
// get; nor does a block the loaded settings file did not hold.
void SendBlock(CQVCOMDoc& doc, const TransmissionBlock& block) {
    // Leaving here comes before any build, so m_abFrame keeps its content when sending is
    // inhibited or the block was not loaded.
    if (doc.m_bSendInhibit != 0 || doc.BlockNotLoaded(block.block))
        return;
    // Only -1 means absent; 0 is a valid code and counts as present. For an absent block
    // BuildFrame is not run and 0 stands for "no frame".
    const bool present = doc.m_aVariant[static_cast<std::size_t>(block.variantIndex)] != -1;
    SendBuiltFrame(doc, present ? BuildFrame(doc, block) : 0, InCurrentLanguage(block.sendFailure));
}

}  // namespace

void CQVCOMDoc::ReadShiftMapUp() {
    ReadBlockInto(*this, kShiftMapUp);
}
void CQVCOMDoc::ReadShiftMapDown() {
    ReadBlockInto(*this, kShiftMapDown);
}
void CQVCOMDoc::ReadLockUpFull() {
    ReadBlockInto(*this, kLockUpFull);
}
void CQVCOMDoc::ReadLockUpFlex() {
    ReadBlockInto(*this, kLockUpFlex);
}
void CQVCOMDoc::ReadSltDuty() {
    ReadBlockInto(*this, kSltDuty);
}
void CQVCOMDoc::ReadLockUpDisplay() {
    ReadBlockInto(*this, kLockUpDisplay);
}
void CQVCOMDoc::ReadFullLockUpMode() {
    ReadBlockInto(*this, kFullLockUpMode);
}
void CQVCOMDoc::ReadPressureReadTiming() {
    ReadBlockInto(*this, kPressureReadTiming);
}

// The Build methods test neither the unit's codes nor the send inhibit; those tests are in
// SendBlock. They fill m_abFrame even for a unit without the block.
int CQVCOMDoc::BuildShiftMapUpFrame() {
    return BuildFrame(*this, kShiftMapUp);
}
int CQVCOMDoc::BuildShiftMapDownFrame() {
    return BuildFrame(*this, kShiftMapDown);
}
int CQVCOMDoc::BuildLockUpFullFrame() {
    return BuildFrame(*this, kLockUpFull);
}
int CQVCOMDoc::BuildLockUpFlexFrame() {
    return BuildFrame(*this, kLockUpFlex);
}
int CQVCOMDoc::BuildSltDutyFrame() {
    return BuildFrame(*this, kSltDuty);
}
int CQVCOMDoc::BuildPressureReadTimingFrame() {
    return BuildFrame(*this, kPressureReadTiming);
}

void CQVCOMDoc::SendShiftMapUp() {
    SendBlock(*this, kShiftMapUp);
}
void CQVCOMDoc::SendShiftMapDown() {
    SendBlock(*this, kShiftMapDown);
}
void CQVCOMDoc::SendLockUpFull() {
    SendBlock(*this, kLockUpFull);
}
void CQVCOMDoc::SendLockUpFlex() {
    SendBlock(*this, kLockUpFlex);
}
void CQVCOMDoc::SendSltDuty() {
    SendBlock(*this, kSltDuty);
}
void CQVCOMDoc::SendLockUpDisplay() {
    SendBlock(*this, kLockUpDisplay);
}
void CQVCOMDoc::SendFullLockUpMode() {
    SendBlock(*this, kFullLockUpMode);
}
void CQVCOMDoc::SendPressureReadTiming() {
    SendBlock(*this, kPressureReadTiming);
}

// The order is up, down, flex, full, the same as in the ShiftMap row of the transmit selection; a
// change here needs the same change there. Send-all calls this without a test of its own and
// relies on the one below.
void CQVCOMDoc::SelectShiftMapVariant() {
    if (m_aVariant[30] == -1)
        return;
    SendShiftMapUp();
    SendShiftMapDown();
    SendLockUpFlex();
    SendLockUpFull();
}

void CQVCOMDoc::SelectLockUpSettingVariant() {
    // Stricter than SendBlock, which refuses only -1. With a code of 10 at index 31, say, this
    // method sends neither block, while a direct call of SendLockUpDisplay would go on to build
    // its frame.
    if (m_aVariant[31] != 100)
        return;
    SendLockUpDisplay();
    SendFullLockUpMode();
}

// Repeats the presence test SendBlock makes at the same index, so a unit without the block is left
// before any of the send path runs.
void CQVCOMDoc::SelectSltDutyVariant() {
    if (m_aVariant[32] != -1)
        SendSltDuty();
}
