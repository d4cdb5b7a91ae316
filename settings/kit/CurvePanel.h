#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/canvas.h"

class PageCanvas;

// The graph at the left of a setting page: axes from (7, 8) down to the
// baseline at cell row 21 and across to the page's right end, a full scale
// taken from GraphScaleSteps, six value labels, vertical grid lines, curves
// with red point markers and a blue marker on the cursor's point. A curve is
// computed once (document pixels) and then drawn by the painter or retraced
// in white by the eraser, so both touch the same pixels.

// Ascending full scales of the page graphs.
inline constexpr std::array<int, 30> GraphScaleSteps = {
    5,    10,   15,    20,    25,    30,    50,    75,    100,   150,
    200,  250,  300,   500,   750,   1000,  1500,  2000,  2500,  3000,
    5000, 7500, 10000, 15000, 20000, 25000, 30000, 50000, 60000, 65535};

// The first entry not below the target; the last entry for a larger target.
int GraphScale(std::int64_t target);

// One plotted series in document pixels: the polyline with its end segments,
// and the points that carry markers.
struct Curve {
    std::vector<platform::Point> line;
    std::vector<platform::Point> points;
    int markerRadius = 3;  // the markers span twice this in each direction
};

// The geometry of one graph: cell size and full scale.
struct GraphGeometry {
    platform::Size cell;
    int scale = 0;  // the full scale S; > 0

    int BaseY() const { return 21 * cell.cy; }
    // y of a value in graph units: 21h - v × 13h / S.
    int Level(std::int64_t value) const;
};

inline constexpr platform::Color kCurveColour = platform::Rgb(250, 50, 0);
inline constexpr platform::Color kGridCyan = platform::Rgb(150, 200, 200);
inline constexpr platform::Color kGridLilac = platform::Rgb(200, 200, 250);

// Axes (2-pixel black) to the right end, in quarter cells.
void DrawGraphAxes(PageCanvas& pc, int rightQ);
// Vertical grid lines from row 21 up to row 8 at quarter-cell xs.
void DrawGraphGrid(PageCanvas& pc, std::initializer_list<int> xsQ, platform::Color colour);
// Grid lines at document-pixel xs.
void DrawGraphGridAt(PageCanvas& pc, std::span<const int> xs, platform::Color colour);
// The six labels k = 0..5 at quarter-cell x: text(k) at 20.5h - (S/5)·13h·k/S.
template <class TextOf>
void DrawScaleLabels(PageCanvas& pc, const GraphGeometry& g, int xQ, TextOf textOf);
// Curves in the curve colour, then red markers on their points.
void DrawCurves(PageCanvas& pc, std::span<const Curve> curves);
// The blue marker of the cursor's point.
void DrawCursorMarker(PageCanvas& pc, platform::Point point);
void DrawCursorMarker(PageCanvas& pc, platform::Point point, int markerRadius);
// The curves and every marker retraced in white.
void EraseCurves(PageCanvas& pc, std::span<const Curve> curves);

// While it lives, the canvas draws only inside the page's plot area (when
// its axes set one), widened by a marker's reach so the markers of points on
// its edge show whole: an out-of-range value ends at the graph's border
// instead of crossing tabs, headings and tables.
class PlotClip {
public:
    PlotClip(PageCanvas& pc, int markerRadius);
    ~PlotClip();
    PlotClip(const PlotClip&) = delete;
    PlotClip& operator=(const PlotClip&) = delete;

private:
    platform::Canvas& m_dc;
    std::optional<platform::Rect> m_previous;
    bool m_clipped = false;
};

// ---- implementation of the template ------------------------------------------

int ScaleLabelY(const GraphGeometry& g, int k);
void DrawScaleLabel(PageCanvas& pc, int xQ, int y, const std::string& text);

template <class TextOf>
void DrawScaleLabels(PageCanvas& pc, const GraphGeometry& g, int xQ, TextOf textOf) {
    for (int k = 0; k <= 5; ++k)
        DrawScaleLabel(pc, xQ, ScaleLabelY(g, k), textOf(k));
}
