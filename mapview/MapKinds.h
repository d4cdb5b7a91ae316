#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "document/MapTypes.h"
#include "document/VariantCodes.h"

class CQVCOMDoc;
struct MapInfo;

// What the map view shows: one of the unit's maps, as a table or as a 3-D
// graph. Graph and table of a map are neighbours (the exhaust valve timing
// has them the other way round); which map a pair shows is the kind pairs'
// table (KindMapInfo).
enum MapKind {
    MapKindFuelGraph = 0,
    MapKindFuelTable = 1,
    MapKindIgnitionGraph = 2,
    MapKindIgnitionTable = 3,
    MapKindVvtInGraph = 4,
    MapKindVvtInTable = 5,
    MapKindJetTimeGraph = 6,
    MapKindJetTimeTable = 7,
    MapKindIgnition2Graph = 8,
    MapKindIgnition2Table = 9,
    MapKindJetTimeHiGraph = 10,
    MapKindJetTimeHiTable = 11,
    MapKindVvtExTable = 12,
    MapKindVvtExGraph = 13,
    // Reserved: no command chooses them and nothing is drawn for them.
    MapKindTargetAfGraph = 14,
    MapKindTargetAfTable = 15,
};

bool IsTableKind(int kind);
bool IsGraphKind(int kind);

// The catalogue row of the map a graph or table kind edits; null for the
// reserved kinds.
const MapInfo* KindMapInfo(int kind);
// The table kind showing the same map as a kind (a table kind is its own);
// the reserved kinds are their own.
int TableKindOf(int kind);

// The document map a kind shows; null for the reserved kinds. The injection
// Hi kinds show the Hi map only on units that have one ([7] == 40).
std::optional<MapHistoryIndex> KindMapIndex(const CQVCOMDoc& doc, int kind);
const MapTable* KindMap(const CQVCOMDoc& doc, int kind);
MapTable* KindMap(CQVCOMDoc& doc, int kind);
// Whether the kind's map holds injection-time words (the others hold bytes).
bool IsWordMap(int kind);

// How a table kind is labelled and how its raw cells read.
struct TableKindForm {
    int kind;
    std::string (*caption)(const BlockVariants& codes);
    // The caption stands this fraction of a cell width (cx / indent) right of
    // the table's left edge.
    int captionIndent;
    std::string (*cellText)(std::uint16_t raw, const BlockVariants& codes);
};

// How a graph kind is labelled and how high a raw value stands: (raw - base)
// x H / divisor pixels for a height scale of H.
struct GraphKindForm {
    int kind;
    std::string (*caption)(const BlockVariants& codes);
    int heightBase;
    int heightDivisor;
};

// Null for a kind that is not of that form.
const TableKindForm* FindTableKind(int kind);
const GraphKindForm* FindGraphKind(int kind);

// Height in pixels of a raw value in a graph of the kind; integer arithmetic
// that truncates towards zero (a fuel value below 64 stands below the floor).
int GraphHeight(const GraphKindForm& form, std::uint16_t raw, int heightScale);
