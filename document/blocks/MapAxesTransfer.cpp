// The three axis sets to and from the unit: 20 load words then 20 rpm words.

#include <array>
#include <cstdio>

#include "document/QVCOMDoc.h"
#include "document/blocks/MapTransfer.h"
#include "document/blocks/UnitTransfer.h"
#include "document/link/FrameCodec.h"
#include "document/link/TransferRun.h"
#include "resources/MapTexts.h"

namespace {

// One row ties a wire block to the document member it fills and to its texts. The member pointer
// names no particular document, so the constant rows serve every CQVCOMDoc.
struct AxisSet {
    UnitBlock block;
    MapAxes CQVCOMDoc::*axes;
    const LocalText& readFailure;  // %d: the Transact result
    const LocalText& sendFailure;
    const LocalText& name;  // in the refusal of an unread set
};

constexpr AxisSet kSetA{UnitBlock::MapAxes, &CQVCOMDoc::m_axisA, maptext::kAxisSetAReadFailure,
                        maptext::kAxisSetASendFailure, maptext::kAxisSetAName};
constexpr AxisSet kSetB{UnitBlock::MapAxesLo, &CQVCOMDoc::m_axisB, maptext::kAxisSetLoHiReadFailure,
                        maptext::kAxisSetBSendFailure, maptext::kAxisSetBName};
constexpr AxisSet kSetC{UnitBlock::MapAxesHi, &CQVCOMDoc::m_axisC, maptext::kAxisSetLoHiReadFailure,
                        maptext::kAxisSetCSendFailure, maptext::kAxisSetCName};

constexpr const AxisSet* kSets[] = {&kSetA, &kSetB, &kSetC};

// Compares addresses, not contents: axes must be a member of this same doc. A copy, or a set of
// another document, matches no row and falls through to set A.
const AxisSet& SetOf(const CQVCOMDoc& doc, const MapAxes& axes) {
    for (const AxisSet* set : kSets) {
        if (&(doc.*set->axes) == &axes)
            return *set;
    }
    return kSetA;
}

void ReadAxisSet(CQVCOMDoc& doc, const AxisSet& set) {
    // A failed read leaves the set marked unread (RequestBlockData).
    const int result = RequestBlockData(doc, set.block);
    // Only 1 counts as success. On any other result the set keeps the values it had, since the
    // words are copied only further down.
    if (result != 1) {
        char text[64];
        std::snprintf(text, sizeof text, InCurrentLanguage(set.readFailure), result);
        ShowBlockFailure(doc, text);
        if (doc.m_hPort)
            doc.m_hPort->Purge();
        return;
    }
    MapAxes& axes = doc.*set.axes;
    // With 20 words per axis, load word 3 is at byte 6 and rpm word 3 at byte 2 * (20 + 3) = 46.
    for (int i = 0; i < kMapSide; ++i) {
        axes.awLoad[static_cast<std::size_t>(i)] = WordAt(doc.m_abFrame + 2 * i);
        axes.awRpm[static_cast<std::size_t>(i)] = WordAt(doc.m_abFrame + 2 * (kMapSide + i));
    }
}

void SendAxisSet(CQVCOMDoc& doc, const AxisSet& set) {
    // These two cases leave without a message. They come before the unread test so that a set that
    // would not go anyway raises no refusal.
    if (doc.m_bSendInhibit != 0 || doc.BlockNotLoaded(set.block))
        return;
    if (doc.BlockUnread(set.block)) {
        ShowIncompleteRefusal(doc, set.name);
        return;
    }
    const MapAxes& axes = doc.*set.axes;
    // The load axis, then the rpm axis, a word each.
    std::array<std::uint8_t, 4 * kMapSide> data{};
    // Must keep the byte positions ReadAxisSet uses, or a set read and sent back would change.
    for (int i = 0; i < kMapSide; ++i) {
        PutWord(data.data() + 2 * i, axes.awLoad[static_cast<std::size_t>(i)]);
        PutWord(data.data() + 2 * (kMapSide + i), axes.awRpm[static_cast<std::size_t>(i)]);
    }
    SendBuiltFrame(doc, unitlink::FrameOf(CommandDef(set.block).command, data),
                   InCurrentLanguage(set.sendFailure));
}

}  // namespace

bool AxisSetUnread(const CQVCOMDoc& doc, const MapAxes& axes) {
    return doc.BlockUnread(SetOf(doc, axes).block);
}

const LocalText& AxisSetName(const CQVCOMDoc& doc, const MapAxes& axes) {
    return SetOf(doc, axes).name;
}

void CQVCOMDoc::ReadMapAxes() {
    if (OperatingMode() != ModeOnline)
        return;
    ReadAxisSet(*this, kSetA);
    // The two codes are tested independently, so a unit can have either extra set, both or
    // neither. A failed read of set A does not skip them.
    if (m_aVariant[0] == 40)
        ReadAxisSet(*this, kSetB);
    if (m_aVariant[1] == 40)
        ReadAxisSet(*this, kSetC);
}

void CQVCOMDoc::SendMapAxes() {
    SendAxisSet(*this, kSetA);
}
void CQVCOMDoc::SendMapAxesLo() {
    SendAxisSet(*this, kSetB);
}
void CQVCOMDoc::SendMapAxesHi() {
    SendAxisSet(*this, kSetC);
}
