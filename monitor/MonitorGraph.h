#pragma once

#include <algorithm>
#include <array>

#include "platform/gdi.h"

// The monitor graph's geometry in character cells (cx, cy) and pixels, and
// the colours of its eight traces; the monitor view, the channel list's
// legend and printing share them.
namespace monitorgraph {

inline constexpr int kWidth = 500;         // pixels across the graph
inline constexpr int kLeftCells = 4;       // left edge at 4·cx
inline constexpr int kBottomCells = 25;    // time axis at 25·cy
inline constexpr int kHeightCells = 20;    // top at 5·cy
inline constexpr int kLabelCells = 26;     // time labels at 26·cy
inline constexpr int kGridStep = 100;      // pixels between vertical grid lines
inline constexpr int kLabelCount = 6;      // time labels 0-5
inline constexpr float kDefaultSpan = 10;  // a span of 0 counts as this

inline constexpr std::array<platform::Color, 8> kTraceColours = {
    platform::Rgb(255, 0, 0),     platform::Rgb(0, 255, 0),   platform::Rgb(0, 0, 255),
    platform::Rgb(130, 130, 130), platform::Rgb(255, 200, 0), platform::Rgb(255, 0, 150),
    platform::Rgb(0, 255, 255),   platform::Rgb(160, 0, 160)};

inline platform::Pen TracePen(int trace) {
    return {platform::PenStyle::Solid, 1, kTraceColours[static_cast<std::size_t>(trace)]};
}

// The y of a trace value above the scale minimum with the span, truncated
// toward zero; values beyond any screen are held at a far edge.
inline int TraceY(float value, float span, int bottom, int cy) {
    if (span == 0)
        span = kDefaultSpan;
    const double y = bottom - static_cast<double>(value) * kHeightCells * cy / span;
    return static_cast<int>(std::clamp(y, -1.0e8, 1.0e8));
}

}  // namespace monitorgraph
