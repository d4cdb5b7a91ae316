/*
 * Turns the byte pairs of shift and lock-up lines into curves in document pixels and draws them.
 * ATLineCurve keeps the bare points apart from the extended line, because DrawATLines strokes the
 * one and puts markers on the other. Window positions are worked out only while drawing, through
 * the page canvas.
 */
#include "settings/shift/ATGraph.h"

#include "settings/kit/SettingPage.h"

namespace {

using platform::PenStyle;
using platform::Rgb;

// Indexed directly by line number, so the entries must keep the order in which the pages number
// their lines.
constexpr ATLineStyle kStyles[] = {
    {Rgb(0, 250, 250), PenStyle::Solid, Rgb(0, 255, 255)},      // 1→2
    {Rgb(250, 0, 250), PenStyle::Solid, Rgb(255, 0, 255)},      // 2→3
    {Rgb(250, 250, 0), PenStyle::Solid, Rgb(255, 255, 0)},      // 3→4
    {Rgb(250, 250, 0), PenStyle::Dot, Rgb(255, 255, 0)},        // 4→3
    {Rgb(250, 0, 250), PenStyle::Dot, Rgb(255, 0, 255)},        // 3→2
    {Rgb(0, 250, 250), PenStyle::Dot, Rgb(0, 255, 255)},        // 2→1
    {Rgb(250, 127, 127), PenStyle::Solid, Rgb(255, 127, 127)},  // F/L Hi
    {Rgb(250, 127, 127), PenStyle::Dot, Rgb(255, 127, 127)},    // F/L Lo
    {Rgb(127, 63, 63), PenStyle::Solid, Rgb(127, 63, 63)},      // L/U Hi
    {Rgb(127, 63, 63), PenStyle::Dot, Rgb(127, 63, 63)},        // L/U Lo
};

constexpr int kTopRow = 8;
constexpr int kOriginCell = 7;
constexpr int kSpeedAxisCells = 14;
constexpr int kSpeedAtAxisEnd = 250;

}  // namespace

// The index is not checked; it must lie within the table.
const ATLineStyle& ATLineStyleOf(int line) {
    return kStyles[line];
}

Curve ATLineCurve(std::span<const std::uint8_t> line, platform::Size cell, int graphMax) {
    const GraphGeometry g{cell, graphMax};
    Curve curve;
    // Bytes are taken in pairs, throttle first; an odd byte left at the end is ignored.
    for (std::size_t k = 0; k + 1 < line.size(); k += 2) {
        const int throttle = line[k];
        const int speed = line[k + 1];
        // Multiplying before dividing keeps the pixels exact. With cells 10 wide, speed 125 lands
        // at 70 + 70 = 140, and 255 at 212, just past the axis end at 210.
        curve.points.push_back(
            {kOriginCell * cell.cx + speed * kSpeedAxisCells * cell.cx / kSpeedAtAxisEnd,
             g.Level(throttle)});
    }
    // front() and back() below need at least one point.
    if (curve.points.empty())
        return curve;
    curve.line.push_back({curve.points.front().x, kTopRow * cell.cy});
    curve.line.insert(curve.line.end(), curve.points.begin(), curve.points.end());
    curve.line.push_back({curve.points.back().x, g.BaseY()});
    return curve;
}

void DrawATLines(PageCanvas& pc, std::span<const ATLine> lines) {
    if (pc.CurvesHidden())
        return;
    const PlotClip clip(pc, 3);
    platform::Canvas& dc = pc.Dc();
    // Kept so that the canvas gets its own pen and brush back at the end.
    const platform::Pen pen = dc.CurrentPen();
    const platform::Brush brush = dc.CurrentBrush();
    for (const ATLine& line : lines) {
        const ATLineStyle& style = ATLineStyleOf(line.index);
        dc.SelectPen({style.style, 1, style.colour});
        std::vector<platform::Point> points;
        for (platform::Point document : line.curve.line)
            points.push_back(pc.At(document));
        dc.Polyline(points);
    }
    // A second pass, so that no line runs over a marker drawn earlier. The pen is solid here even
    // for dotted lines.
    for (const ATLine& line : lines) {
        const ATLineStyle& style = ATLineStyleOf(line.index);
        dc.SelectPen({PenStyle::Solid, 1, style.colour});
        dc.SelectBrush({false, style.markerFill});
        for (platform::Point document : line.curve.points) {
            const platform::Point p = pc.At(document);
            dc.Ellipse({p.x - 3, p.y - 3, p.x + 3, p.y + 3});
        }
    }
    dc.SelectPen(pen);
    dc.SelectBrush(brush);
}
