// Where the old settings file keeps each block, by unit model.

#include "document/files/DatFileLayout.h"

#include <algorithm>

namespace datfile {

// clang-format off
const std::array<std::array<std::uint16_t, kDatColumns>, kDatModels> DatOffsetTable = {{
    {0, 0, 0, 400, 800, 840, 880, 892, 894, 918, 930, 944, 950, 0, 0, 958, 970, 975, 995, 998,
     1004, 1008, 1012, 1014, 1016, 1018, 0, 1026, 1032, 1038, 0, 1044, 1108, 1172, 1236, 1300,
     1364, 1616, 1536, 1540, 1544, 0, 1548, 1549, 1552, 0, 1568, 1584, 1600},
    {0, 400, 0, 1200, 1600, 1640, 1680, 0, 1694, 1718, 1730, 1744, 1750, 1758, 1770, 1782, 1794,
     1799, 1819, 1822, 0, 1828, 1834, 1836, 1832, 0, 1838, 1846, 1852, 1858, 1864, 0, 0, 0, 0, 0,
     0, 0, 1887, 0, 1891, 0, 1895, 1896, 1898, 1909, 1910, 1920, 1928},
    {0, 0, 400, 800, 1200, 1240, 1280, 1894, 1294, 1318, 1330, 1344, 1350, 1358, 1370, 1382, 1394,
     1399, 1419, 1422, 0, 1428, 1434, 1436, 1432, 0, 1438, 1446, 1452, 1458, 0, 1464, 1528, 1592,
     1656, 1720, 1784, 1848, 0, 0, 1856, 1849, 1860, 1861, 1863, 1874, 1875, 1885, 1893},
}};
// clang-format on

namespace {

using namespace settingfile;
namespace fuel = fuelblocks;
namespace ign = ignitionblocks;
namespace setup = setupblocks;
namespace warn = warningblocks;
using M = MapData;

// Bit m stands for model m, so the three low bits cover models 0 to 2. A further model would need
// its bit here as well as a row in DatOffsetTable.
constexpr ModelSet kAll = 0b111;
// Builds a set at compile time from model numbers: Models({0, 2}) sets bits 0 and 2 and gives
// 0b101. The shift binds tighter than the or, so each number becomes its bit before it is merged.
constexpr ModelSet Models(std::initializer_list<int> models) {
    ModelSet set = 0;
    for (int model : models)
        set = static_cast<ModelSet>(set | 1 << model);
    return set;
}

// In these part tables the first number is the offset inside the column, not in the file. Data
// then names a block, the first byte in it, how many bytes to take (one if left out) and the step
// between them (adjacent if left out). The bytes are consecutive in the file even when the step
// scatters them over the block.
constexpr Field kIgnitionMap[] = {{0, ByteMap{&M::m_mapIgnition}}};
constexpr Field kInjectionMap[] = {{0, WordMap{&M::m_mapInjection}}};
constexpr Field kVvtInMap[] = {{0, ByteMap{&M::m_mapVvtIn}}};
constexpr Field kFuelMap[] = {{0, ByteMap{&M::m_mapFuel}}};
// Both axes go to the same member with the same length and differ only in the flag, so exchanging
// the flags would exchange the axes.
constexpr Field kLoadAxis[] = {{0, AxisWords{&M::m_axisA, false, kMapSide, UnitBlock::MapAxes}}};
constexpr Field kRpmAxis[] = {{0, AxisWords{&M::m_axisA, true, kMapSide, UnitBlock::MapAxes}}};
// Model 0 keeps the rev block as the unit sends it; models 1 and 2 keep its
// words in the order a settings file keeps those of rev layout 10.
constexpr Field kRev0[] = {{0, Data(revblocks::kLayout0, 0, 12)}, {0, ClearedRun{RevWord(1, 2)}}};
// Seven words take 14 bytes, which matches model 1, where column 6 starts at 1680 and column 8 at
// 1694. Model 0 has room for 12 bytes only, 880 to 892, so the two part lists cannot be shared.
constexpr Field kRev12[] = {{0, RevWords{10, 0, 7}}, {0, ClearedRun{RevWord(7)}}};

constexpr Field kExtraCell[] = {{0, Data(fuel::kExtraCell, 0, 2)}};
constexpr Field kInjectorCorrection0[] = {{0, Data(fuel::kInjectorCorrection, 0, 24)}};
// Models 1 and 2 keep the two halves in the opposite order to the block. In model 1 the column
// starts at 1694, so file byte 1694 goes to block byte 12 and file byte 1706 to block byte 0.
constexpr Field kInjectorCorrection12[] = {{0, Data(fuel::kInjectorCorrection, 12, 12)},
                                           {12, Data(fuel::kInjectorCorrection, 0, 12)}};
constexpr Field kStartInjection[] = {{0, Data(fuel::kStartInjection, 0, 12)}};
constexpr Field kFuelLowWaterTemp[] = {{0, Data(fuel::kLowWaterTemp, 0, 14)}};
// The second and third bytes change places: file bytes 0, 1, 2 go to block bytes 0, 2, 1, and the
// last three follow in order.
constexpr Field kFuelHighWaterTemp[] = {{0, Data(fuel::kHighWaterTemp, 0)},
                                        {1, Data(fuel::kHighWaterTemp, 2)},
                                        {2, Data(fuel::kHighWaterTemp, 1)},
                                        {3, Data(fuel::kHighWaterTemp, 3, 3)}};
// The block interleaves two series that the file keeps one after the other. File bytes 0-2 go to
// block bytes 0, 2, 4 and file bytes 3-5 to 1, 3, 5; the last two bytes are copied straight. That
// makes 8 bytes, the distance from 950 to 958 in model 0.
constexpr Field kHighIntakeTemp[] = {{0, Data(fuel::kHighIntakeTemp, 0, 3, 2)},
                                     {3, Data(fuel::kHighIntakeTemp, 1, 3, 2)},
                                     {6, Data(fuel::kHighIntakeTemp, 6, 2)}};
constexpr Field kFuelIntakeTemp[] = {{0, Data(fuel::kIntakeTemp, 0, 12)}};
constexpr Field kFuelThrottle[] = {{0, Data(fuel::kThrottle, 0, 6, 2)},
                                   {6, Data(fuel::kThrottle, 1, 6, 2)}};
constexpr Field kDeadTime[] = {{0, Data(fuel::kDeadTime, 0, 12)}};
// One block is spread over two columns here: its first 5 bytes are column 16 and the 20 after them
// column 17, so the two entries must not overlap.
constexpr Field kAccelEnrichmentBytes[] = {{0, Data(fuel::kAccelEnrichment, 0, 5)}};
constexpr Field kAccelEnrichmentWords[] = {{0, Data(fuel::kAccelEnrichment, 5, 20)}};
// This block repeats a group of one byte and one word three times. The single bytes at 0, 3 and 6
// form column 18, and the words at 1, 4 and 7 form column 19.
constexpr Field kAccelCorrectionBytes[] = {{0, Data(fuel::kAccelCorrection, 0, 3, 3)}};
constexpr Field kAccelCorrectionWords[] = {{0, Data(fuel::kAccelCorrection, 1, 2)},
                                           {2, Data(fuel::kAccelCorrection, 4, 2)},
                                           {4, Data(fuel::kAccelCorrection, 7, 2)}};

constexpr Field kStartTiming[] = {{0, Data(ign::kStartTiming, 0, 2, 2)},
                                  {2, Data(ign::kStartTiming, 1, 2, 2)}};
constexpr Field kIgnitionLowWaterTemp[] = {{0, Data(ign::kLowWaterTemp, 0, 4)}};
// The file splits this block over two columns, one with its even bytes and one with its odd bytes.
// Both columns are needed to fill all four bytes.
constexpr Field kHighWaterTempFirst[] = {{0, Data(ign::kHighWaterTemp, 0, 2, 2)}};
constexpr Field kHighWaterTempSecond[] = {{0, Data(ign::kHighWaterTemp, 1, 2, 2)}};
constexpr Field kRetardLoad[] = {{0, Data(ign::kRetardLoad, 0, 2)}};
// Model 0 fills a different block from models 1 and 2, though both layouts de-interleave 8 bytes
// alike. For each model the block of the other layout is cleared through its own column.
constexpr Field kIgnitionThrottle0[] = {{0, Data(ign::kThrottle0, 0, 4, 2)},
                                        {4, Data(ign::kThrottle0, 1, 4, 2)}};
constexpr Field kIgnitionThrottle[] = {{0, Data(ign::kThrottle, 0, 4, 2)},
                                       {4, Data(ign::kThrottle, 1, 4, 2)}};
constexpr Field kIgnitionIntakeTemp[] = {{0, Data(ign::kIntakeTemp, 0, 3, 2)},
                                         {3, Data(ign::kIntakeTemp, 1, 3, 2)}};
constexpr Field kCoilDwell[] = {{0, Data(ign::kCoilDwell, 0, 6)}};
constexpr Field kCoilDwellCorrection[] = {{0, Data(ign::kCoilDwellCorrection, 0, 6)}};

// The selection byte sits at offset 22, so file bytes 20 and 21 of the column are passed over. In
// model 1 the column starts at 1864 and the selection byte is at 1886, just before the next block
// at 1887.
constexpr Field kPressureSensor[] = {{0, Data(setup::kPressureSensor, 0, 20)},
                                     {22, Data(setup::kPressureSensorSelect, 0)}};
constexpr Field kAirFlowAxis[] = {{0, Data(setup::kAirFlowAxis, 0, 64)}};
constexpr Field kAirFlowData1[] = {{0, Data(setup::kAirFlowData1, 0, 64)}};
constexpr Field kAirFlowData2[] = {{0, Data(setup::kAirFlowData2, 0, 64)}};
constexpr Field kAirFlowData3[] = {{0, Data(setup::kAirFlowData3, 0, 64)}};
constexpr Field kAirFlowData4[] = {{0, Data(setup::kAirFlowData4, 0, 64)}};
constexpr Field kAirFlowData5[] = {{0, Data(setup::kAirFlowData5, 0, 64)}};
constexpr Field kAirFlowSelect[] = {{0, Data(setup::kAirFlowSelect, 0)}};
// The format has no memos: units with air-flow data start with blank ones.
constexpr Field kBlankMemos[] = {{0, BlankMemos{}}};

constexpr Field kInjectorAlarm[] = {{0, Data(warn::kInjectorAlarm, 0, 4)}};
constexpr Field kAirFlowAlarm[] = {{0, Data(warn::kAirFlowAlarm, 0, 4)}};
constexpr Field kKnockAlarm[] = {{0, Data(warn::kKnockAlarm, 0, 4)}};
constexpr Field kInjectorAirFlowAlarm[] = {{0, Data(warn::kInjectorAirFlowAlarm, 0, 7)}};

constexpr Field kKerrolLock[] = {{0, Data(setup::kKerrol, 0, 10)}};
// The enable byte and the value share one block: byte 0 comes from column 42 and bytes 1-2 from
// column 43.
constexpr Field kO2Enable[] = {{0, Data(setup::kO2Feedback, 0)}};
constexpr Field kO2Value[] = {{0, Data(setup::kO2Feedback, 1, 2)}};
constexpr Field kIdleIg[] = {{0, Data(setup::kIdleIg, 0)}};
constexpr Field kUnitInfo[] = {{0, UnitInfoByte{}}};
constexpr Field kBoost[] = {{0, Data(setup::kBoost, 0, 11)}};

// Each row gives the column, the models that read it, the models that clear it, and its parts.
// Rows are applied from top to bottom. A column may appear more than once, as 6 and 8 do for
// different part lists. Outside column 0, an offset of 0 in DatOffsetTable belongs to a model that
// does not read the column; adding such a model to the read set would take bytes of the ignition
// map instead.
constexpr DatColumn kColumns[] = {
    // LoadDatRevSetting
    {6, Models({0}), 0, kRev0},
    {6, Models({1, 2}), 0, kRev12},
    // LoadDatMaps
    {0, kAll, 0, kIgnitionMap},
    {1, Models({1}), Models({0, 2}), kInjectionMap},
    {2, Models({2}), Models({0, 1}), kVvtInMap},
    {3, kAll, 0, kFuelMap},
    {4, kAll, 0, kLoadAxis},
    {5, kAll, 0, kRpmAxis},
    // LoadDatFuelSetting
    {7, Models({0, 2}), Models({1}), kExtraCell},
    {8, Models({0}), 0, kInjectorCorrection0},
    {8, Models({1, 2}), 0, kInjectorCorrection12},
    {9, kAll, 0, kStartInjection},
    {10, kAll, 0, kFuelLowWaterTemp},
    {11, kAll, 0, kFuelHighWaterTemp},
    {12, kAll, 0, kHighIntakeTemp},
    {13, Models({1, 2}), Models({0}), kFuelIntakeTemp},
    {14, Models({1, 2}), Models({0}), kFuelThrottle},
    {15, kAll, 0, kDeadTime},
    {16, kAll, 0, kAccelEnrichmentBytes},
    {17, kAll, 0, kAccelEnrichmentWords},
    {18, kAll, 0, kAccelCorrectionBytes},
    {19, kAll, 0, kAccelCorrectionWords},
    // LoadDatIgnitionSetting
    {20, Models({0}), Models({1, 2}), kStartTiming},
    {21, kAll, 0, kIgnitionLowWaterTemp},
    {22, kAll, 0, kHighWaterTempFirst},
    {23, kAll, 0, kHighWaterTempSecond},
    {24, kAll, 0, kRetardLoad},
    {25, Models({0}), Models({1, 2}), kIgnitionThrottle0},
    {26, Models({1, 2}), Models({0}), kIgnitionThrottle},
    {27, kAll, 0, kIgnitionIntakeTemp},
    {28, kAll, 0, kCoilDwell},
    {29, kAll, 0, kCoilDwellCorrection},
    // LoadDatAirFlowData
    {30, Models({1}), Models({0, 2}), kPressureSensor},
    {31, Models({0, 2}), Models({1}), kAirFlowAxis},
    {32, Models({0, 2}), Models({1}), kAirFlowData1},
    {33, Models({0, 2}), Models({1}), kAirFlowData2},
    {34, Models({0, 2}), Models({1}), kAirFlowData3},
    {35, Models({0, 2}), Models({1}), kAirFlowData4},
    {36, Models({0, 2}), Models({1}), kAirFlowData5},
    {37, Models({0, 2}), Models({1}), kAirFlowSelect},
    {37, Models({0, 2}), 0, kBlankMemos},
    // LoadDatWarningSetting: model 2 keeps the air-flow alarm it had.
    {41, Models({2}), 0, kInjectorAirFlowAlarm},
    {40, kAll, 0, kKnockAlarm},
    {38, Models({0, 1}), 0, kInjectorAlarm},
    {39, Models({0}), Models({1}), kAirFlowAlarm},
    // LoadDatKerrolSetting
    {46, kAll, 0, kKerrolLock},
    // LoadDatO2Feedback
    {42, kAll, 0, kO2Enable},
    {43, kAll, 0, kO2Value},
    {45, Models({1, 2}), Models({0}), kIdleIg},
    {48, kAll, 0, kUnitInfo},
    // LoadDatBoostSetting
    {44, kAll, 0, kBoost},
};

// Evaluated by the compiler over the whole list. It covers column numbers and part lists, but not
// the offsets in DatOffsetTable, which have to be checked by hand when they change.
constexpr bool ColumnsFit() {
    for (const DatColumn& column : kColumns) {
        // The loader and MinimumFileSize index DatOffsetTable with this number without testing it,
        // so it has to lie in 0 to 48.
        if (column.column < 0 || column.column >= kDatColumns || !FitsBlocks(column.parts))
            return false;
    }
    return true;
}
// A row with a bad column number or a part that fails FitsBlocks stops the build instead of
// failing while a file loads.
static_assert(ColumnsFit());

}  // namespace

// The span refers to a static constant array, so callers may keep it for the life of the program.
std::span<const DatColumn> DatColumns() {
    return kColumns;
}

// Takes the furthest end over all parts, because column numbers do not follow file order. In model
// 2, column 48 starts at 1893 but column 7 holds two bytes at 1894 and so ends later, at 1896.
std::size_t MinimumFileSize(int unitModel) {
    // Has to come before the shift and the table lookup below, neither of which is defined for a
    // negative model.
    if (unitModel < 0 || unitModel >= kDatModels)
        return 0;
    std::size_t end = 0;
    for (const DatColumn& column : kColumns) {
        // The shift is done before the mask, leaving the model's own bit. Rows that only clear a
        // column take nothing from the file and must not raise the size.
        if ((column.readFor >> unitModel & 1) == 0)
            continue;
        const std::size_t base = DatOffsetTable[unitModel][column.column];
        for (const Field& part : column.parts)
            end = std::max(end, base + static_cast<std::size_t>(part.offset + Width(part.source)));
    }
    return end;
}

}  // namespace datfile
