#include "document/channels/AnalogSensorTypes.h"

#include <array>

namespace {

// Rows by type; the row between types 9 and 10 is empty and unreachable.
constexpr std::array<AnalogSensorType, 16> kAnalogSensorRows = {{
    {"A/F(堀場)", "", 8, 20, kPhyAfHrb, "%5.1f", "%6.1f", nullptr, nullptr},
    {"A/F(NGK)", "", 10, 30, kPhyAfNgk, "%5.1f", "%6.1f", nullptr, nullptr},
    {"ブースト", "kg/c㎡", -760, 2.5f, kPhyBoost, "%5.2f", "%6.2f", "%5.0f", "%6.0f"},
    {"排気温度", "℃", 300, 1200, kPhyExtmp, "%5.0f", "%6.0f", nullptr, nullptr},
    {"油圧", "kg/c㎡", 0, 8, kPhyPress, "%5.2f", "%6.2f", nullptr, nullptr},
    {"燃圧", "kg/c㎡", 0, 8, kPhyPress, "%5.2f", "%6.2f", nullptr, nullptr},
    {"電圧１(0～5v)", "Ｖ", 0, 5, kPhyVolt1, "%5.2f", "%6.2f", nullptr, nullptr},
    {"電圧２(0～5v)", "Ｖ", 0, 5, kPhyVolt2, "%5.2f", "%6.2f", nullptr, nullptr},
    {"油温", "℃", 30, 150, kPhyTemp, "%5.0f", "%6.0f", nullptr, nullptr},
    {"水温", "℃", 30, 150, kPhyTemp, "%5.0f", "%6.0f", nullptr, nullptr},
    {"", "", 0, 0, kPhyAfHrb, "", "", nullptr, nullptr},
    {"A/F(BLITZ)", "", 8, 20, kPhyAfBlitz, "%5.1f", "%6.1f", nullptr, nullptr},
    {"A/F(INTEGRAL)", "", 8, 20, kPhyAfIntegral, "%5.1f", "%6.1f", nullptr, nullptr},
    {"A/F(NEKO)", "", 8, 20, kPhyAfNeko, "%5.1f", "%6.1f", nullptr, nullptr},
    {"A/F(RAMUDA)", "", 8, 20, kPhyAfRamuda, "%5.1f", "%6.1f", nullptr, nullptr},
    {"A/F(SARD)", "", 8, 20, kPhyAfSard, "%5.1f", "%6.1f", nullptr, nullptr},
}};

constexpr int kLastType = 14;
constexpr int kFirstTypeAfterGap = 10;

}  // namespace

const AnalogSensorType* FindAnalogSensorType(int type) {
    if (type < 0 || type > kLastType)
        return nullptr;
    return &kAnalogSensorRows[type < kFirstTypeAfterGap ? type : type + 1];
}
