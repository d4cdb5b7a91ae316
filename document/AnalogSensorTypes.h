#pragma once

#include <string_view>

// An analog sensor type the external inputs AN1-AN4 can be set to; low and
// high are its default graph scale (boost: mmHg below, kg/cm2 above).
struct AnalogSensorType {
    std::string_view name;
    float low;
    float high;
};

// Types 0-14; null for any other type.
const AnalogSensorType* FindAnalogSensorType(int type);
