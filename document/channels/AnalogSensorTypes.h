#pragma once

#include <string_view>

#include "document/MonitorTypes.h"

// An analog sensor type the external inputs AN1-AN4 can be set to; low and
// high are its default graph scale (boost: mmHg below, kg/cm2 above).
struct AnalogSensorType {
    std::string_view name;
    std::string_view unit;
    float low;
    float high;
    PhyTableIndex table;      // the conversion table of its raw values
    const char* textFormat;   // value texts
    const char* valueFormat;  // scale values
    // Boost only: the vacuum forms, for value texts below 0 and scale values
    // not above 0.
    const char* vacuumTextFormat;
    const char* vacuumValueFormat;
};

// The boost sensor shares one scale between vacuum in mmHg and pressure,
// which it counts in thousandths of kg/cm2 there.
inline constexpr int kBoostSensorType = 2;

// Types 0-14; null for any other type.
const AnalogSensorType* FindAnalogSensorType(int type);
