#pragma once

#include <array>
#include <cstdint>

#include "mapview/MapColours.h"

// Where the live operating point falls on the map, and how its cell is marked.

// The axis point nearest a live value: the number of leading midpoints
// between neighbouring axis values that are not above it. A value on a
// midpoint goes to the upper point; values beyond the ends fall into the
// first or last cell.
inline int LiveIndex(const std::array<std::uint16_t, 19>& midpoints, std::uint16_t value) {
    int index = 0;
    while (index < static_cast<int>(midpoints.size()) &&
           midpoints[static_cast<std::size_t>(index)] <= value)
        ++index;
    return index;
}

// The marks of the Ghost Map Trace's trail.
inline constexpr int kTraceVisited = 1;
inline constexpr int kTraceKnocked = 2;  // visited with the knock value above the warning level

struct CellMarkColours {
    platform::Color box;
    platform::Color text;
};

// The box and text colours of a marked cell (kTraceVisited also for the
// live cell with the trace off), inside or outside the selection.
inline CellMarkColours MarkColours(int mark, bool inSelection) {
    if (mark == kTraceKnocked)
        return inSelection ? CellMarkColours{mapcolour::kKnockSelected, mapcolour::kWhite}
                           : CellMarkColours{mapcolour::kKnock, mapcolour::kBlack};
    return inSelection ? CellMarkColours{mapcolour::kLiveSelected, mapcolour::kWhite}
                       : CellMarkColours{mapcolour::kLive, mapcolour::kWhite};
}
