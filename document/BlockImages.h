#pragma once

#include <array>
#include <cstdint>

// Setup block images whose fields are typed values rather than byte
// positions. Images given by byte positions are plain byte arrays in the
// document; a word there takes two positions, low byte first.

// IDLE-D: pressures in mmHg (-760.0 = none) and their values.
struct IdleD {
    std::array<float, 5> afPressure{};
    std::array<std::uint16_t, 5> awValue{};
};

// Warning lamps: alarm k travels as flag k, value k, time k.
struct WarningSetting {
    std::array<int, 3> anFlag{};
    std::array<std::uint16_t, 3> awValue{};
    std::array<std::uint8_t, 3> abTime{};
};

// O2 feedback: the enable byte zero-extended, then the value word.
struct O2Feedback {
    int nEnable = 0;
    std::uint16_t wValue = 0;
};

// Pressure sensor: the selection byte, then the ten table words.
struct PressureSensor {
    std::uint8_t bySelect = 0;
    std::array<std::uint16_t, 10> awTable{};
};
