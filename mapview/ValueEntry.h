#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

// What the value entries (CellEntry.cpp, AxisEntry.cpp) and the stepping
// (Stepping.cpp) of the map view share.

// A typed value (or a product of one) truncated toward zero. Far outside any
// map's or axis's range it is held at ±10^12, which keeps the 64-bit
// products that follow (a factor times 4 × 65535) from overflowing; such a
// value is then limited like any other.
inline std::int64_t TruncateTyped(double value) {
    constexpr double kBound = 1e12;
    if (!(value > -kBound))
        return static_cast<std::int64_t>(-kBound);
    if (value > kBound)
        return static_cast<std::int64_t>(kBound);
    return static_cast<std::int64_t>(std::trunc(value));
}

// The value for position index (0-19) of an axis, which must stay strictly
// increasing: the first value is raised to 0 and the last lowered to 65535
// before the check; nullopt when it does not lie between its neighbours.
std::optional<std::uint16_t> AxisValueInOrder(const std::uint16_t* axis, int index,
                                              std::int64_t value);
