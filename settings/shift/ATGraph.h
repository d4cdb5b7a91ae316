#pragma once

#include <cstdint>
#include <span>

#include "platform/canvas.h"
#include "settings/kit/CurvePanel.h"

class PageCanvas;

// The graph of the shift map and lock-up screen: vehicle speed across
// (250 km/h at the right end of the axis, 14 cells from its origin),
// throttle opening up (100 % at the top of a 13-cell axis). Each line runs
// down from the top of the graph to its first point, through its points and
// straight down to the speed axis below its last one.

// How a line is drawn: an up or a Hi line solid, a down or a Lo line dotted;
// its markers outlined in its colour and filled with their own.
struct ATLineStyle {
    platform::Color colour;
    platform::PenStyle style;
    platform::Color markerFill;
};

// The style of line k (k as the pages number the lines: 1→2, 2→3, 3→4,
// 4→3, 3→2, 2→1, F/L Hi, F/L Lo, L/U Hi, L/U Lo).
const ATLineStyle& ATLineStyleOf(int line);

// A line of throttle/speed byte pairs as drawn on a graph of full scale
// graphMax (document pixels).
Curve ATLineCurve(std::span<const std::uint8_t> line, platform::Size cell, int graphMax);

// A line of the graph: which line it is (for its style) and its curve.
struct ATLine {
    int index;
    Curve curve;
};
// The lines given, then the markers of their points.
void DrawATLines(PageCanvas& pc, std::span<const ATLine> lines);
