#pragma once

#include <cstdint>

#include "document/MapTypes.h"

class CQVCOMDoc;

// What belongs to each of the seven maps, by its table kind: the document
// map, the raw range and the senders. A graph kind edits the map of its
// table kind (TableKindOf).
struct MapValueRules {
    int kind;
    MapTable CQVCOMDoc::*map;
    std::uint16_t maximum;        // the minimum is always 0
    std::uint16_t maximumModel3;  // on UnitModel 3
    void (CQVCOMDoc::*sendMap)();
    void (CQVCOMDoc::*sendCell)(int cell);
};

// Null for a kind that is not a table kind.
const MapValueRules* FindMapValueRules(int tableKind);
// The raw maximum on the document's unit.
std::uint16_t MapMaximum(const MapValueRules& rules, const CQVCOMDoc& doc);
// The table kind showing the same map as a kind (a table kind is its own);
// the reserved kinds are their own.
int TableKindOf(int kind);
