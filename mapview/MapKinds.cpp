/*
 * Answers, for a kind number, how it is labelled, how its raw cells read or how high they stand,
 * and which document map lies behind it. Three constant tables hold this: one row per table kind,
 * one per graph kind, and one pair per map that joins the two. Lookups search them in order and
 * give null, or the kind itself, when no row matches, which is how the reserved kinds drop out.
 * Map access goes from the kind through its pair to the catalogue row, and from there to the
 * document's member. Captions and cell texts take the unit's variant codes as an argument, so
 * nothing here keeps state.
 */
#include "mapview/MapKinds.h"

#include "document/QVCOMDoc.h"
#include "document/blocks/MapCatalogue.h"
#include "mapview/MapCodes.h"
#include "platform/text.h"
#include "resources/MapTexts.h"

namespace {

using platform::Format;

// ---- Table captions and cell texts -----------------------------------------

std::string FuelCaption(const BlockVariants&) {
    return InCurrentLanguage(maptext::kFuelTableCaption);
}
std::string IgnitionCaption(const BlockVariants& codes) {
    return InCurrentLanguage(codes[mapcode::kIgnition] == mapcode::kOffsetIgnition
                                 ? maptext::kOffsetIgnitionTableCaption
                                 : maptext::kIgnitionTableCaption);
}
std::string Ignition2Caption(const BlockVariants& codes) {
    switch (codes[mapcode::kIgnition2]) {
        case mapcode::kTrIgnition:
            return InCurrentLanguage(maptext::kTrIgnitionTableCaption);
        case mapcode::kRegularIgnition:
            return InCurrentLanguage(maptext::kRegularIgnitionTableCaption);
        // Any other code, also the -1 of a unit without this map, gets the plain ignition caption.
        default:
            return InCurrentLanguage(maptext::kIgnitionTableCaption);
    }
}
std::string VvtInCaption(const BlockVariants&) {
    return InCurrentLanguage(maptext::kVvtInTableCaption);
}
std::string VvtExCaption(const BlockVariants&) {
    return InCurrentLanguage(maptext::kVvtExTableCaption);
}
std::string InjectionCaption(const BlockVariants& codes) {
    return InCurrentLanguage(codes[mapcode::kInjection] == mapcode::kLoHiInjection
                                 ? maptext::kInjectionLoTableCaption
                                 : maptext::kInjectionTableCaption);
}
std::string InjectionHiCaption(const BlockVariants& codes) {
    // Without the Lo/Hi code the caption is the plain injection one, in step with KindMapIndex,
    // which then shows the ordinary injection map.
    return InCurrentLanguage(codes[mapcode::kInjectionHi] == mapcode::kLoHiInjection
                                 ? maptext::kInjectionHiTableCaption
                                 : maptext::kInjectionTableCaption);
}

// Percent of the base amount: 128 is 100 %, 0 is 50 %.
std::string FuelText(std::uint16_t raw, const BlockVariants&) {
    // 12800 is 50 * 256, so the shift by 8 leaves 50 plus raw * 100 / 256, fraction dropped: raw
    // 255 gives 38300 >> 8 = 149.
    return Format("%3d", (raw * 100 + 12800) >> 8);
}
// Degrees; units with the offset code keep the angle 25 higher. Both
// ignition maps follow the first map's code.
std::string IgnitionText(std::uint16_t raw, const BlockVariants& codes) {
    // The subtraction is done in int, so angles below zero come out negative: raw 20 with the
    // offset reads " -5".
    const int offset = codes[mapcode::kIgnition] == mapcode::kOffsetIgnition ? 25 : 0;
    return Format("%3d", raw - offset);
}
std::string PlainText(std::uint16_t raw, const BlockVariants&) {
    return Format("%3d", raw);
}
// Tenths of a millisecond (raw is in 4 µs steps), two digits at least.
std::string InjectionText(std::uint16_t raw, const BlockVariants&) {
    // One tenth is 100 µs, or 25 steps. The division truncates: raw 240 gives 9 and reads " 09",
    // raw 250 gives 10 and reads " 10". Both forms are three characters wide.
    const int tenths = raw / 25;
    return tenths >= 10 ? Format("%3d", tenths) : Format(" %02d", tenths);
}

// The third column divides the cell width: the ignition captions start a sixth of a cell from the
// left edge, the others half a cell.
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
    return InCurrentLanguage(maptext::kFuelGraphCaption);
}
std::string IgnitionGraphCaption(const BlockVariants& codes) {
    return InCurrentLanguage(codes[mapcode::kIgnition] == mapcode::kOffsetIgnition
                                 ? maptext::kOffsetIgnitionGraphCaption
                                 : maptext::kIgnitionGraphCaption);
}
std::string Ignition2GraphCaption(const BlockVariants& codes) {
    return InCurrentLanguage(codes[mapcode::kIgnition2] == mapcode::kRegularIgnition
                                 ? maptext::kRegularIgnitionGraphCaption
                                 : maptext::kTrIgnitionGraphCaption);
}
std::string VvtInGraphCaption(const BlockVariants&) {
    return InCurrentLanguage(maptext::kVvtInGraphCaption);
}
std::string VvtExGraphCaption(const BlockVariants&) {
    return InCurrentLanguage(maptext::kVvtExGraphCaption);
}
std::string InjectionGraphCaption(const BlockVariants& codes) {
    return InCurrentLanguage(codes[mapcode::kInjection] == mapcode::kLoHiInjection
                                 ? maptext::kInjectionLoGraphCaption
                                 : maptext::kInjectionGraphCaption);
}
std::string InjectionHiGraphCaption(const BlockVariants&) {
    return InCurrentLanguage(maptext::kInjectionHiGraphCaption);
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

// The graph and the table kind of each map.
struct MapKindPair {
    MapHistoryIndex map;
    MapKind graph;
    MapKind table;
};

// A kind may stand in one pair only, since the first match wins. Pairing by arithmetic would not
// do: kind | 1 finds the table for kinds 0 to 11, but for the exhaust pair it gives 13, the graph,
// instead of 12.
constexpr MapKindPair kMapKindPairs[] = {
    {kHistoryFuel, MapKindFuelGraph, MapKindFuelTable},
    {kHistoryIgnition, MapKindIgnitionGraph, MapKindIgnitionTable},
    {kHistoryVvtIn, MapKindVvtInGraph, MapKindVvtInTable},
    {kHistoryInjection, MapKindJetTimeGraph, MapKindJetTimeTable},
    {kHistoryIgnition2, MapKindIgnition2Graph, MapKindIgnition2Table},
    {kHistoryInjectionHi, MapKindJetTimeHiGraph, MapKindJetTimeHiTable},
    {kHistoryVvtEx, MapKindVvtExGraph, MapKindVvtExTable},
};

const MapKindPair* FindKindPair(int kind) {
    for (const MapKindPair& pair : kMapKindPairs) {
        if (pair.graph == kind || pair.table == kind)
            return &pair;
    }
    return nullptr;
}

}  // namespace

// Not the opposite of IsGraphKind: for the reserved kinds 14 and 15 both are false.
bool IsTableKind(int kind) {
    return FindTableKind(kind) != nullptr;
}

bool IsGraphKind(int kind) {
    return FindGraphKind(kind) != nullptr;
}

// Goes by the kind alone and knows nothing of the unit, so the injection Hi kinds give the Hi row
// here. The choice by unit is made in KindMapIndex.
const MapInfo* KindMapInfo(int kind) {
    const MapKindPair* pair = FindKindPair(kind);
    return pair ? &MapInfoOf(pair->map) : nullptr;
}

int TableKindOf(int kind) {
    const MapKindPair* pair = FindKindPair(kind);
    // MapKindVvtExGraph (13) gives 12; a kind without a pair comes back unchanged, so the result
    // is not always a table kind.
    return pair ? pair->table : kind;
}

std::optional<MapHistoryIndex> KindMapIndex(const CQVCOMDoc& doc, int kind) {
    const MapInfo* info = KindMapInfo(kind);
    if (!info)
        return std::nullopt;
    // On units without the Lo/Hi code, kinds 10 and 11 resolve to the same map as kinds 6 and 7.
    if (info->index == kHistoryInjectionHi &&
        doc.m_aVariant[mapcode::kInjectionHi] != mapcode::kLoHiInjection) {
        return kHistoryInjection;
    }
    return info->index;
}

MapTable* KindMap(CQVCOMDoc& doc, int kind) {
    const std::optional<MapHistoryIndex> index = KindMapIndex(doc, kind);
    // Points at the document's own member, not at a copy: writing through it edits the map, and it
    // is valid only as long as the document.
    return index ? &(doc.*MapInfoOf(*index).member) : nullptr;
}

const MapTable* KindMap(const CQVCOMDoc& doc, int kind) {
    // The cast picks the other overload; without it this function would call itself without end.
    // That overload changes nothing in the document, and the result is const again on return.
    return KindMap(const_cast<CQVCOMDoc&>(doc), kind);
}

// Needs no document, because the cell width comes from the catalogue row. False also for a kind
// without a map.
bool IsWordMap(int kind) {
    const MapInfo* info = KindMapInfo(kind);
    return info && CellBytes(info->wire) == 2;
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
    // Multiplies before dividing, as the quotient alone would mostly be 0. At a height scale of
    // 200, fuel raw 128 gives 64 * 200 / 256 = 50 and raw 60 gives -800 / 256 = -3.
    return (raw - form.heightBase) * heightScale / form.heightDivisor;
}
