// The seven maps to and from the unit: block reads, whole-map writes and
// single-cell writes, with the two ignition maps routed by UnitModel.

#include "document/blocks/MapTransfer.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "document/AppMessage.h"
#include "document/QVCOMDoc.h"
#include "document/blocks/MapCatalogue.h"
#include "document/blocks/UnitTransfer.h"
#include "document/blocks/WholeSend.h"
#include "document/link/FrameCodec.h"
#include "document/link/TransferRun.h"
#include "platform/text.h"
#include "resources/MapTexts.h"

namespace {

// A transfer moves a map of the document on the wire of a catalogue row:
// its own, but for the two ignition maps, which change places with the
// UnitModel. Without a wire nothing travels.
struct MapRoute {
    std::optional<MapHistoryIndex> wire;
    MapHistoryIndex map;
};

constexpr MapRoute OwnRoute(MapHistoryIndex map) {
    return {map, map};
}

struct IgnitionRouting {
    int unitModel;  // -1: every model not listed
    MapRoute readMap, readMap2, sendMap, sendMap2, sendCell, sendCell2;
};

constexpr MapRoute kSetAToMap1{kHistoryIgnition, kHistoryIgnition};
constexpr MapRoute kSetAToMap2{kHistoryIgnition, kHistoryIgnition2};
constexpr MapRoute kSetBToMap1{kHistoryIgnition2, kHistoryIgnition};
constexpr MapRoute kSetBToMap2{kHistoryIgnition2, kHistoryIgnition2};
constexpr MapRoute kNowhere{std::nullopt, kHistoryIgnition2};

constexpr IgnitionRouting kIgnitionRoutings[] = {
    {3, kSetAToMap2, kSetBToMap1, kSetBToMap1, kSetAToMap2, kSetBToMap1, kSetAToMap2},
    {8, kSetAToMap1, kSetBToMap2, kSetAToMap1, kSetBToMap2, kSetAToMap1, kNowhere},
    {-1, kSetAToMap1, kSetBToMap1, kSetAToMap1, kSetAToMap2, kSetAToMap1, kNowhere},
};

const IgnitionRouting& RoutingFor(int unitModel) {
    for (const IgnitionRouting& routing : kIgnitionRoutings)
        if (routing.unitModel == unitModel)
            return routing;
    return kIgnitionRoutings[std::size(kIgnitionRoutings) - 1];
}

MapTable& MapOf(CQVCOMDoc& doc, MapHistoryIndex map) {
    return doc.*MapInfoOf(map).member;
}

// Reads the blocks of the route's wire into its map; a failed block leaves
// its cells at zero, says so in the caller's words and stays marked unread.
void ReadMap(CQVCOMDoc& doc, const MapInfo& caller, const MapRoute& route) {
    MapTable& cells = MapOf(doc, route.map);
    cells.fill(0);
    if (doc.OperatingMode() != ModeOnline)
        return;
    TransferRun run(doc);
    const MapWire& wire = MapInfoOf(*route.wire).wire;
    const int width = CellBytes(wire);
    const int cellsPerBlock = CellsPerBlock(wire);
    run.SetSteps(BlockCount(wire));
    for (int k = 0; k < BlockCount(wire); ++k) {
        run.BeginStep(InCurrentLanguage(caller.name));
        if (ReadMapBlock(doc, MapBlock(wire.firstBlock, k)) != 1) {
            ShowBlockFailure(doc, platform::Format(InCurrentLanguage(maptext::kBlockReadFailure),
                                                   InCurrentLanguage(caller.texts.readName),
                                                   caller.texts.firstBlockNumber + k));
            continue;
        }
        const int first = k * cellsPerBlock;
        for (int i = 0; i < cellsPerBlock; ++i) {
            const std::uint8_t* at = doc.m_abBlock + i * width;
            cells[static_cast<std::size_t>(first + i)] = width == 2 ? WordAt(at) : at[0];
        }
    }
}

void ReadMap(CQVCOMDoc& doc, MapHistoryIndex map) {
    ReadMap(doc, MapInfoOf(map), OwnRoute(map));
}

// A map the loaded settings file did not hold is left out: its cells are a
// new document's, not the unit's.
void SendMap(CQVCOMDoc& doc, const MapInfo& caller, const MapRoute& route) {
    if (doc.m_bSendInhibit != 0 || doc.m_abMapNotLoaded[route.map])
        return;
    if (MapUnread(doc, route.map)) {
        ShowIncompleteRefusal(doc, MapInfoOf(route.map).name);
        return;
    }
    const MapTable& cells = MapOf(doc, route.map);
    const MapWire& wire = MapInfoOf(*route.wire).wire;
    const int width = CellBytes(wire);
    const int cellsPerBlock = CellsPerBlock(wire);
    const char* failureText = InCurrentLanguage(caller.texts.sendFailure);
    TransferRun run(doc);
    run.SetSteps(BlockCount(wire));
    for (int k = 0; k < BlockCount(wire); ++k) {
        run.BeginStep(InCurrentLanguage(caller.name));
        const int first = k * cellsPerBlock;
        const UnitCommandDef& def = CommandDef(MapBlock(wire.firstBlock, k));
        std::vector<std::uint8_t> data(static_cast<std::size_t>(def.dataBytes));
        for (int i = 0; i < cellsPerBlock; ++i) {
            const std::uint16_t cell = cells[static_cast<std::size_t>(first + i)];
            if (width == 2) {
                PutWord(data.data() + i * 2, cell);
            } else {
                data[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(cell & 0xFF);
            }
        }
        const unitlink::Frame frame = unitlink::FrameOf(def.command, data);
        // Only the first block waits for the link's pacing.
        SendBuiltFrame(doc, frame, failureText, k);
    }
}

void SendMap(CQVCOMDoc& doc, MapHistoryIndex map) {
    SendMap(doc, MapInfoOf(map), OwnRoute(map));
}

// [command][width + 4][index low][index high][value][checksum]. A cell of a
// block that was not read is refused: it holds no value of the unit. A read
// cell of a map not read whole goes, as the unit's value it was edited from.
void SendCell(CQVCOMDoc& doc, const MapInfo& caller, const MapRoute& route, int cell) {
    if (doc.m_bSendInhibit != 0 || !route.wire)
        return;
    if (cell < 0 || cell >= kMapCells)
        return;
    if (MapCellUnread(doc, route.map, cell)) {
        ShowIncompleteRefusal(doc, MapInfoOf(route.map).name);
        return;
    }
    const UnitCommandDef& def = CommandDef(MapInfoOf(*route.wire).wire.cell);
    const std::uint16_t value = MapOf(doc, route.map)[static_cast<std::size_t>(cell)];
    std::array<std::uint8_t, 4> data{};
    PutWord(data.data(), static_cast<std::uint16_t>(cell));
    if (def.dataBytes == 2) {
        PutWord(data.data() + 2, value);
    } else {
        data[2] = static_cast<std::uint8_t>(value & 0xFF);
    }
    const unitlink::Frame frame = unitlink::FrameOf(
        def.command,
        std::span<const std::uint8_t>(data).first(static_cast<std::size_t>(2 + def.dataBytes)));
    // A run of its own: a unit that does not answer keeps the user waiting
    // through the retries, under the progress dialog rather than a frozen window.
    TransferRun run(doc);
    SendBuiltFrame(doc, frame, InCurrentLanguage(caller.texts.cellFailure));
}

void SendCell(CQVCOMDoc& doc, MapHistoryIndex map, int cell) {
    SendCell(doc, MapInfoOf(map), OwnRoute(map), cell);
}

// The wire whose blocks a map of the document is read from and sent on.
std::optional<MapHistoryIndex> WireOf(const CQVCOMDoc& doc, MapHistoryIndex map) {
    if (map == kHistoryIgnition)
        return RoutingFor(doc.m_nUnitModel).sendMap.wire;
    if (map == kHistoryIgnition2)
        return RoutingFor(doc.m_nUnitModel).sendMap2.wire;
    return map;
}

}  // namespace

void ShowIncompleteRefusal(CQVCOMDoc& doc, const LocalText& name) {
    const std::string text =
        std::string(InCurrentLanguage(name)) + InCurrentLanguage(maptext::kNotReadRefusal);
    if (HeldSends* held = doc.m_pHeldSends) {
        if (std::find(held->refusals.begin(), held->refusals.end(), text) == held->refusals.end())
            held->refusals.push_back(text);
        return;
    }
    RefuseBlock(doc, text);
}

bool MapUnread(const CQVCOMDoc& doc, MapHistoryIndex map) {
    const std::optional<MapHistoryIndex> wire = WireOf(doc, map);
    if (!wire)
        return false;
    const MapWire& blocks = MapInfoOf(*wire).wire;
    for (int k = 0; k < BlockCount(blocks); ++k) {
        if (doc.BlockUnread(MapBlock(blocks.firstBlock, k)))
            return true;
    }
    return false;
}

bool MapCellUnread(const CQVCOMDoc& doc, MapHistoryIndex map, int cell) {
    const std::optional<MapHistoryIndex> wire = WireOf(doc, map);
    if (!wire || cell < 0 || cell >= kMapCells)
        return false;
    const MapWire& blocks = MapInfoOf(*wire).wire;
    return doc.BlockUnread(MapBlock(blocks.firstBlock, cell / CellsPerBlock(blocks)));
}

void CQVCOMDoc::ReadFuelMap() {
    ReadMap(*this, kHistoryFuel);
}

void CQVCOMDoc::ReadIgnitionMap() {
    ReadMap(*this, MapInfoOf(kHistoryIgnition), RoutingFor(m_nUnitModel).readMap);
}

void CQVCOMDoc::ReadIgnitionMap2() {
    ReadMap(*this, MapInfoOf(kHistoryIgnition2), RoutingFor(m_nUnitModel).readMap2);
}

void CQVCOMDoc::ReadVvtInMap() {
    ReadMap(*this, kHistoryVvtIn);
}

void CQVCOMDoc::ReadVvtExMap() {
    ReadMap(*this, kHistoryVvtEx);
}

void CQVCOMDoc::ReadInjectionMap() {
    ReadMap(*this, kHistoryInjection);
    if (m_aVariant[7] != -1)
        ReadInjectionMapHi();
}

void CQVCOMDoc::ReadInjectionMapHi() {
    ReadMap(*this, kHistoryInjectionHi);
}

void CQVCOMDoc::SendFuelMap() {
    SendMap(*this, kHistoryFuel);
}

void CQVCOMDoc::SendIgnitionMap() {
    SendMap(*this, MapInfoOf(kHistoryIgnition), RoutingFor(m_nUnitModel).sendMap);
}

void CQVCOMDoc::SendIgnitionMap2() {
    SendMap(*this, MapInfoOf(kHistoryIgnition2), RoutingFor(m_nUnitModel).sendMap2);
}

void CQVCOMDoc::SendVvtInMap() {
    SendMap(*this, kHistoryVvtIn);
}

void CQVCOMDoc::SendVvtExMap() {
    SendMap(*this, kHistoryVvtEx);
}

void CQVCOMDoc::SendInjectionMap() {
    SendMap(*this, kHistoryInjection);
}

void CQVCOMDoc::SendInjectionMapHi() {
    SendMap(*this, kHistoryInjectionHi);
}

void CQVCOMDoc::SendFuelMapCell(int cell) {
    SendCell(*this, kHistoryFuel, cell);
}

void CQVCOMDoc::SendIgnitionMapCell(int cell) {
    SendCell(*this, MapInfoOf(kHistoryIgnition), RoutingFor(m_nUnitModel).sendCell, cell);
}

void CQVCOMDoc::SendIgnitionMap2Cell(int cell) {
    SendCell(*this, MapInfoOf(kHistoryIgnition2), RoutingFor(m_nUnitModel).sendCell2, cell);
}

void CQVCOMDoc::SendVvtInMapCell(int cell) {
    SendCell(*this, kHistoryVvtIn, cell);
}

void CQVCOMDoc::SendVvtExMapCell(int cell) {
    SendCell(*this, kHistoryVvtEx, cell);
}

void CQVCOMDoc::SendInjectionMapCell(int cell) {
    SendCell(*this, kHistoryInjection, cell);
}

void CQVCOMDoc::SendInjectionMapHiCell(int cell) {
    SendCell(*this, kHistoryInjectionHi, cell);
}
