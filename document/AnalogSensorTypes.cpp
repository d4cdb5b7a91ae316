/*
 * Maps a sensor type number to its row in a fixed table, stepping over the one empty row. The
 * pointer returned is into static data, so it stays valid and nobody frees it.
 */
#include "document/AnalogSensorTypes.h"

#include <array>

namespace {

// Rows by type; the row between types 9 and 10 is empty and unreachable.
constexpr std::array<AnalogSensorType, 16> kAnalogSensorRows = {{
    {"A/F(堀場)", 8, 20},
    {"A/F(NGK)", 10, 30},
    {"ブースト", -760, 2.5f},
    {"排気温度", 300, 1200},
    {"油圧", 0, 8},
    {"燃圧", 0, 8},
    {"電圧１(0～5v)", 0, 5},
    {"電圧２(0～5v)", 0, 5},
    {"油温", 30, 150},
    {"水温", 30, 150},
    {"", 0, 0},
    {"A/F(BLITZ)", 8, 20},
    {"A/F(INTEGRAL)", 8, 20},
    {"A/F(NEKO)", 8, 20},
    {"A/F(RAMUDA)", 8, 20},
    {"A/F(SARD)", 8, 20},
}};

constexpr int kLastType = 14;
constexpr int kFirstTypeAfterGap = 10;

}  // namespace

const AnalogSensorType* FindAnalogSensorType(int type) {
    if (type < 0 || type > kLastType)
        return nullptr;
    // Type 9 is row 9, type 10 is row 11, and type 14 is row 15, the last one.
    return &kAnalogSensorRows[type < kFirstTypeAfterGap ? type : type + 1];
}
