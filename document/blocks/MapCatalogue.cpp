/*
 * Holds the constant row of each map and works out from it how the map is cut into blocks. The
 * sizes form a chain: the cell command's data width gives the cells per block, and that gives the
 * block count, so a change of width carries through to the transfers. Rows reach the map and its
 * send methods through member pointers, to be applied to whichever document is at hand.
 */
#include "document/blocks/MapCatalogue.h"

#include <array>

#include "document/QVCOMDoc.h"
#include "resources/MapTexts.h"

namespace {

// Data bytes of one map block: 100 byte cells or 50 word cells.
constexpr int kBlockBytes = 100;
constexpr int kModel3 = 3;

using D = CQVCOMDoc;
using B = UnitBlock;
namespace t = maptext;

// clang-format off
constexpr std::array<MapInfo, kMapHistoryCount> kMaps = {{
    {kHistoryFuel, &D::m_mapFuel, t::kFuelMap,
     {B::FuelMap1, B::FuelMapCell}, 255, 255,
     &D::SendFuelMap, &D::SendFuelMapCell,
     {t::kFuelMapRead, 1, t::kFuelMapSendError, t::kFuelCellSendError}},
    {kHistoryIgnition, &D::m_mapIgnition, t::kIgnitionMap,
     {B::IgnitionMap1, B::IgnitionMapCell}, 55, 80,
     &D::SendIgnitionMap, &D::SendIgnitionMapCell,
     {t::kIgnitionMapRead, 1, t::kIgnitionMapSendError, t::kIgnitionCellSendError}},
    {kHistoryVvtIn, &D::m_mapVvtIn, t::kVvtInMap,
     {B::VvtInMap1, B::VvtInMapCell}, 60, 60,
     &D::SendVvtInMap, &D::SendVvtInMapCell,
     {t::kVvtMapRead, 1, t::kVvtInMapSendError, t::kVvtInCellSendError}},
    {kHistoryInjection, &D::m_mapInjection, t::kInjectionMap,
     {B::InjectionMap1, B::InjectionMapCell}, 5000, 12500,
     &D::SendInjectionMap, &D::SendInjectionMapCell,
     {t::kInjectionMapRead, 1, t::kInjectionMapSendError, t::kInjectionCellSendError}},
    {kHistoryIgnition2, &D::m_mapIgnition2, t::kIgnitionMap2,
     {B::IgnitionMap2Block1, B::IgnitionMap2Cell}, 55, 80,
     &D::SendIgnitionMap2, &D::SendIgnitionMap2Cell,
     {t::kIgnitionMapRead, 11, t::kIgnitionMap2SendError, t::kIgnitionCell2SendError}},
    {kHistoryInjectionHi, &D::m_mapInjectionHi, t::kInjectionMapHi,
     {B::InjectionMapHi1, B::InjectionMapHiCell}, 5000, 12500,
     &D::SendInjectionMapHi, &D::SendInjectionMapHiCell,
     {t::kInjectionMapRead, 11, t::kInjectionMapHiSendError, t::kInjectionHiCellSendError}},
    {kHistoryVvtEx, &D::m_mapVvtEx, t::kVvtExMap,
     {B::VvtExMap1, B::VvtExMapCell}, 60, 60,
     &D::SendVvtExMap, &D::SendVvtExMapCell,
     {t::kVvtMapRead, 11, t::kVvtExMapSendError, t::kVvtExCellSendError}},
}};
// clang-format on

// MapInfoOf finds a row by its place.
static_assert([] {
    // Stops the build when a row is out of place; otherwise MapInfoOf would quietly hand out
    // another map's wire, limits and texts.
    for (std::size_t i = 0; i < kMaps.size(); ++i) {
        if (kMaps[i].index != static_cast<MapHistoryIndex>(i))
            return false;
    }
    return true;
}());

}  // namespace

// Counts the value alone; SendCell adds the two index bytes itself.
int CellBytes(const MapWire& wire) {
    return CommandDef(wire.cell).dataBytes;
}

int CellsPerBlock(const MapWire& wire) {
    return kBlockBytes / CellBytes(wire);
}

// For 400 cells, a byte map takes 400 / 100 = 4 blocks and a word map 400 / 50 = 8.
int BlockCount(const MapWire& wire) {
    return kMapCells / CellsPerBlock(wire);
}

std::span<const MapInfo, kMapHistoryCount> MapCatalogue() {
    return kMaps;
}

// The index is not checked, so it must be that of a map, below kMapHistoryCount.
const MapInfo& MapInfoOf(MapHistoryIndex index) {
    return kMaps[static_cast<std::size_t>(index)];
}

// For example, the ignition row gives 80 on model 3 and 55 on any other; the fuel row gives 255 on
// both.
std::uint16_t RawMaximum(const MapInfo& info, int unitModel) {
    return unitModel == kModel3 ? info.maximumModel3 : info.maximum;
}
