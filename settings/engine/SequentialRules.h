#pragma once

#include <array>
#include <cstdint>
#include <string>

// The nine bytes of the sequential turbo switch-over block and their rules:
// cells 0-2 the throttle voltages V0-V2 (byte × 5000 / 256 mV, falling from
// V0), cells 3-5 the low switch-over revs Lo0-Lo2 and cells 6-8 the high
// ones Hi0-Hi2 (byte × 40 rpm), Lo k below Hi k in each row. Column =
// cell / 3, row = cell mod 3.

using SequentialBlock = std::array<std::uint8_t, 9>;

inline constexpr int kSequentialCells = 9;

// The shown value: mV for a voltage cell, rpm for a rev cell.
int SequentialShown(const SequentialBlock& block, int cell);
// The text of the table ("%4d" mV, "%5d" rpm).
std::string SequentialText(const SequentialBlock& block, int cell);

// One Page Up (up) or Page Down byte step of a cell; a step that would
// leave 0-255 or break the order leaves the byte.
void StepSequentialCell(SequentialBlock& block, int cell, bool up);
// Stores a typed value (mV or rpm) as the whole part of its byte value
// (mV × 0.0512, rpm × 0.025); false, with nothing stored, when that lies
// outside 0-255 or breaks the order of the voltages or of its row.
bool EnterSequentialCell(SequentialBlock& block, int cell, float typed);
