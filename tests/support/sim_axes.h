#pragma once

#include <cstdint>
#include <vector>

namespace unitsim {

// The map axis set a unit answers to 0x8A (set A), 0x60 (set B) or 0x61
// (set C): 20 load words, then 20 rpm words, low byte first. They rise as a
// real unit's do: rpm (raw = rpm, shown in tens) through 400-8000 in steps
// of 400 and load (raw) through 500-10000 in steps of 500, inside the
// 0-10000 display range of the load channel; sets B and C start 100 rpm
// higher and 100 lower in load each, so that a test can tell the three apart.
// Empty for any other command.
std::vector<std::uint8_t> UnitAxes(std::uint8_t command);

}  // namespace unitsim
