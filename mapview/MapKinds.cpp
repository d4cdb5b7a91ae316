#include "mapview/MapKinds.h"

#include "document/QVCOMDoc.h"
#include "mapview/MapCodes.h"
#include "platform/text.h"

namespace {

using platform::Format;

// ---- Table captions and cell texts -----------------------------------------

std::string FuelCaption(const BlockVariants&) {
    return "Cinj";
}
std::string IgnitionCaption(const BlockVariants& codes) {
    return codes[mapcode::kIgnition] == mapcode::kOffsetIgnition ? "Ign-L" : " Ign";
}
std::string Ignition2Caption(const BlockVariants& codes) {
    switch (codes[mapcode::kIgnition2]) {
        case mapcode::kTrIgnition:
            return "Ign-T";
        case mapcode::kRegularIgnition:
            return "Ign-R";
        default:
            return " Ign";
    }
}
std::string VvtInCaption(const BlockVariants&) {
    return "VVTi";
}
std::string VvtExCaption(const BlockVariants&) {
    return "VVTe";
}
std::string InjectionCaption(const BlockVariants& codes) {
    return codes[mapcode::kInjection] == mapcode::kLoHiInjection ? "T-Lo" : "Tinj";
}
std::string InjectionHiCaption(const BlockVariants& codes) {
    return codes[mapcode::kInjectionHi] == mapcode::kLoHiInjection ? "T-Hi" : "Tinj";
}

// Percent of the base amount: 128 is 100 %, 0 is 50 %.
std::string FuelText(std::uint16_t raw, const BlockVariants&) {
    return Format("%3d", (raw * 100 + 12800) >> 8);
}
// Degrees; units with the offset code keep the angle 25 higher. Both
// ignition maps follow the first map's code.
std::string IgnitionText(std::uint16_t raw, const BlockVariants& codes) {
    const int offset = codes[mapcode::kIgnition] == mapcode::kOffsetIgnition ? 25 : 0;
    return Format("%3d", raw - offset);
}
std::string PlainText(std::uint16_t raw, const BlockVariants&) {
    return Format("%3d", raw);
}
// Tenths of a millisecond (raw is in 4 µs steps), two digits at least.
std::string InjectionText(std::uint16_t raw, const BlockVariants&) {
    const int tenths = raw / 25;
    return tenths >= 10 ? Format("%3d", tenths) : Format(" %02d", tenths);
}

const TableKindForm kTableKinds[] = {
    {MapKindFuelTable, FuelCaption, 2, FuelText},
    {MapKindIgnitionTable, IgnitionCaption, 6, IgnitionText},
    {MapKindIgnition2Table, Ignition2Caption, 6, IgnitionText},
    {MapKindVvtInTable, VvtInCaption, 2, PlainText},
    {MapKindVvtExTable, VvtExCaption, 2, PlainText},
    {MapKindJetTimeTable, InjectionCaption, 2, InjectionText},
    {MapKindJetTimeHiTable, InjectionHiCaption, 2, InjectionText},
};

// ---- Graph captions and heights ---------------------------------------------

std::string FuelGraphCaption(const BlockVariants&) {
    return "燃料マップ";
}
std::string IgnitionGraphCaption(const BlockVariants& codes) {
    return codes[mapcode::kIgnition] == mapcode::kOffsetIgnition ? "点火マップ (Ld)" : "点火マップ";
}
std::string Ignition2GraphCaption(const BlockVariants& codes) {
    return codes[mapcode::kIgnition2] == mapcode::kRegularIgnition ? "点火マップ (Rg)"
                                                                   : "点火マップ (Tr)";
}
std::string VvtInGraphCaption(const BlockVariants&) {
    return "バルブタイミングマップ";
}
std::string VvtExGraphCaption(const BlockVariants&) {
    return "ＥＸバルブタイミングマップ";
}
std::string InjectionGraphCaption(const BlockVariants& codes) {
    return codes[mapcode::kInjection] == mapcode::kLoHiInjection ? "燃料噴射時間マップ (Lo V/T)"
                                                                 : "燃料噴射時間マップ";
}
std::string InjectionHiGraphCaption(const BlockVariants&) {
    return "燃料噴射時間マップ (Hi V/T)";
}

// Full height is a fuel factor of 1.5, 55 degrees, 60 degrees or 20 ms.
const GraphKindForm kGraphKinds[] = {
    {MapKindFuelGraph, FuelGraphCaption, 64, 256},
    {MapKindIgnitionGraph, IgnitionGraphCaption, 0, 55},
    {MapKindIgnition2Graph, Ignition2GraphCaption, 0, 55},
    {MapKindVvtInGraph, VvtInGraphCaption, 0, 60},
    {MapKindVvtExGraph, VvtExGraphCaption, 0, 60},
    {MapKindJetTimeGraph, InjectionGraphCaption, 0, 5000},
    {MapKindJetTimeHiGraph, InjectionHiGraphCaption, 0, 5000},
};

// The maps in MapKind / 2 order (the order of the undo histories).
constexpr MapTable CQVCOMDoc::*kMapOfPair[] = {
    &CQVCOMDoc::m_mapFuel,      &CQVCOMDoc::m_mapIgnition,    &CQVCOMDoc::m_mapVvtIn,
    &CQVCOMDoc::m_mapInjection, &CQVCOMDoc::m_mapIgnition2,   &CQVCOMDoc::m_mapInjectionHi,
    &CQVCOMDoc::m_mapVvtEx,
};
static_assert(std::size(kMapOfPair) == kMapHistoryCount);

}  // namespace

bool IsTableKind(int kind) {
    return FindTableKind(kind) != nullptr;
}

bool IsGraphKind(int kind) {
    return FindGraphKind(kind) != nullptr;
}

MapTable* KindMap(CQVCOMDoc& doc, int kind) {
    if (!IsTableKind(kind) && !IsGraphKind(kind))
        return nullptr;
    const int pair = kind / 2;
    if (pair == kHistoryInjectionHi &&
        doc.m_aVariant[mapcode::kInjectionHi] != mapcode::kLoHiInjection) {
        return &doc.m_mapInjection;
    }
    return &(doc.*kMapOfPair[pair]);
}

const MapTable* KindMap(const CQVCOMDoc& doc, int kind) {
    return KindMap(const_cast<CQVCOMDoc&>(doc), kind);
}

bool IsWordMap(int kind) {
    const int pair = kind / 2;
    return pair == kHistoryInjection || pair == kHistoryInjectionHi;
}

const TableKindForm* FindTableKind(int kind) {
    for (const TableKindForm& form : kTableKinds) {
        if (form.kind == kind)
            return &form;
    }
    return nullptr;
}

const GraphKindForm* FindGraphKind(int kind) {
    for (const GraphKindForm& form : kGraphKinds) {
        if (form.kind == kind)
            return &form;
    }
    return nullptr;
}

int GraphHeight(const GraphKindForm& form, std::uint16_t raw, int heightScale) {
    return (raw - form.heightBase) * heightScale / form.heightDivisor;
}
