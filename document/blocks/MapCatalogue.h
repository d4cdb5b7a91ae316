#pragma once

#include <cstdint>
#include <span>

#include "document/MapTypes.h"
#include "document/blocks/UnitCommands.h"
#include "resources/LocalText.h"

class CQVCOMDoc;

// The seven maps of the unit, one row each: what the document, the transfer
// to and from the unit and the map view know about a map. Whoever needs to
// know which map is which reads it here.

// How a map travels: its first block (the others follow it in the command
// catalogue) and its single-cell write. The cell's value width makes it a
// byte or a word map.
struct MapWire {
    UnitBlock firstBlock;
    UnitBlock cell;
};

int CellBytes(const MapWire& wire);  // 1 or 2
int CellsPerBlock(const MapWire& wire);
int BlockCount(const MapWire& wire);

// What the transfer of the map says when a block or cell fails.
struct MapTransferTexts {
    LocalText readName;    // the %s of maptext::kBlockReadFailure
    int firstBlockNumber;  // its %04d for the first block; the others count on
    LocalText sendFailure;
    LocalText cellFailure;
};

struct MapInfo {
    // Its place in the catalogue and in the undo histories (m_mapHistory).
    MapHistoryIndex index;
    MapTable CQVCOMDoc::*member;
    LocalText name;
    MapWire wire;
    std::uint16_t maximum;        // raw; the minimum is always 0
    std::uint16_t maximumModel3;  // raw, on UnitModel 3
    void (CQVCOMDoc::*send)();
    void (CQVCOMDoc::*sendCell)(int cell);
    MapTransferTexts texts;
};

// In MapHistoryIndex order.
std::span<const MapInfo, kMapHistoryCount> MapCatalogue();
const MapInfo& MapInfoOf(MapHistoryIndex index);

// The raw maximum of the map on a unit of the model.
std::uint16_t RawMaximum(const MapInfo& info, int unitModel);
