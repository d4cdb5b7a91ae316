/*
 * Maps a sensor type number to its fixed description: name, unit, default scale, conversion table
 * and number formats. The table has one row more than there are types, so FindAnalogSensorType
 * skips the empty row by shifting the later types down by one. The pointer it hands out refers to
 * constant storage, and callers must test it for null before use.
 */
#include "document/channels/AnalogSensorTypes.h"

#include <array>

#include "resources/MonitorTexts.h"

namespace {

// Rows by type; the row between types 9 and 10 is empty and unreachable.
// Names and units are the resource texts of the same row.
constexpr const auto& kText = monitortext::kAnalogSensorTypes;
// Row order is the contract: row n must pair with kText[n]. Only row 2 has vacuum formats, because
// its scale runs from -760 in one unit to 2.5 in another.
constexpr std::array<AnalogSensorType, 16> kAnalogSensorRows = {{
    {kText[0].name, kText[0].unit, 8, 20, kPhyAfHrb, "%5.1f", "%6.1f", nullptr, nullptr},
    {kText[1].name, kText[1].unit, 10, 30, kPhyAfNgk, "%5.1f", "%6.1f", nullptr, nullptr},
    {kText[2].name, kText[2].unit, -760, 2.5f, kPhyBoost, "%5.2f", "%6.2f", "%5.0f", "%6.0f"},
    {kText[3].name, kText[3].unit, 300, 1200, kPhyExtmp, "%5.0f", "%6.0f", nullptr, nullptr},
    {kText[4].name, kText[4].unit, 0, 8, kPhyPress, "%5.2f", "%6.2f", nullptr, nullptr},
    {kText[5].name, kText[5].unit, 0, 8, kPhyPress, "%5.2f", "%6.2f", nullptr, nullptr},
    {kText[6].name, kText[6].unit, 0, 5, kPhyVolt1, "%5.2f", "%6.2f", nullptr, nullptr},
    {kText[7].name, kText[7].unit, 0, 5, kPhyVolt2, "%5.2f", "%6.2f", nullptr, nullptr},
    {kText[8].name, kText[8].unit, 30, 150, kPhyTemp, "%5.0f", "%6.0f", nullptr, nullptr},
    {kText[9].name, kText[9].unit, 30, 150, kPhyTemp, "%5.0f", "%6.0f", nullptr, nullptr},
    {kText[10].name, kText[10].unit, 0, 0, kPhyAfHrb, "", "", nullptr, nullptr},
    {kText[11].name, kText[11].unit, 8, 20, kPhyAfBlitz, "%5.1f", "%6.1f", nullptr, nullptr},
    {kText[12].name, kText[12].unit, 8, 20, kPhyAfIntegral, "%5.1f", "%6.1f", nullptr, nullptr},
    {kText[13].name, kText[13].unit, 8, 20, kPhyAfNeko, "%5.1f", "%6.1f", nullptr, nullptr},
    {kText[14].name, kText[14].unit, 8, 20, kPhyAfRamuda, "%5.1f", "%6.1f", nullptr, nullptr},
    {kText[15].name, kText[15].unit, 8, 20, kPhyAfSard, "%5.1f", "%6.1f", nullptr, nullptr},
}};

constexpr int kLastType = 14;
constexpr int kFirstTypeAfterGap = 10;

}  // namespace

const AnalogSensorType* FindAnalogSensorType(int type) {
    if (type < 0 || type > kLastType)
        return nullptr;
    // Types 0-9 use their own row, type 10 reads row 11 and type 14 reads row 15, the last one.
    return &kAnalogSensorRows[type < kFirstTypeAfterGap ? type : type + 1];
}
