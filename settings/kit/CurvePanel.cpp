/*
 * Draws the graph of a setting page: axes, grid, scale labels, and the curves with their markers.
 * DrawGraphAxes records the plot area that PlotClip later reads, so it has to run before the
 * curves for them to be clipped. Curve points arrive in document pixels and are converted just
 * before drawing, and the pens and brushes selected here are put back afterwards.
 */
#include "settings/kit/CurvePanel.h"

#include <algorithm>

#include "settings/kit/SettingPage.h"

namespace {

constexpr platform::Color kRed = platform::Rgb(255, 0, 0);

int LargestRadius(std::span<const Curve> curves) {
    int radius = Curve{}.markerRadius;
    for (const Curve& curve : curves)
        radius = std::max(radius, curve.markerRadius);
    return radius;
}

void Markers(PageCanvas& pc, std::span<const platform::Point> points, platform::Color colour,
             int radius) {
    platform::Canvas& dc = pc.Dc();
    const platform::Pen pen = dc.SelectPen({platform::PenStyle::Solid, 1, colour});
    const platform::Brush brush = dc.SelectBrush({false, colour});
    for (platform::Point document : points) {
        const platform::Point p = pc.At(document);
        dc.Ellipse({p.x - radius, p.y - radius, p.x + radius, p.y + radius});
    }
    dc.SelectPen(pen);
    dc.SelectBrush(brush);
}

void Lines(PageCanvas& pc, std::span<const Curve> curves, platform::Color colour) {
    platform::Canvas& dc = pc.Dc();
    const platform::Pen pen = dc.SelectPen({platform::PenStyle::Solid, 1, colour});
    for (const Curve& curve : curves) {
        std::vector<platform::Point> line;
        for (platform::Point document : curve.line)
            line.push_back(pc.At(document));
        dc.Polyline(line);
    }
    dc.SelectPen(pen);
}

}  // namespace

PlotClip::PlotClip(PageCanvas& pc, int markerRadius) : m_dc(pc.Dc()) {
    if (const std::optional<platform::Rect>& area = pc.PlotArea()) {
        // Widened by the marker radius and one pixel, so that a marker centred on the edge is
        // drawn whole. Without a plot area nothing is clipped, and the destructor then leaves the
        // clip alone.
        const int reach = markerRadius + 1;
        m_previous = m_dc.SelectClip(platform::Rect{area->left - reach, area->top - reach,
                                                    area->right + reach, area->bottom + reach});
        m_clipped = true;
    }
}

PlotClip::~PlotClip() {
    if (m_clipped)
        m_dc.SelectClip(m_previous);
}

int GraphScale(std::int64_t target) {
    // Takes the first step that reaches the target; a target above them all gets the last step.
    for (int step : GraphScaleSteps) {
        if (step >= target)
            return step;
    }
    return GraphScaleSteps.back();
}

int GraphGeometry::Level(std::int64_t value) const {
    // Full scale rises 13 cell heights above the base, the height of the axes (84 - 32 = 52
    // quarter cells). At scale 50 and 20-pixel cells, value 25 lies 25 * 13 * 20 / 50 = 130 pixels
    // up. The scale must not be zero.
    return BaseY() - static_cast<int>(value * 13 * cell.cy / scale);
}

void DrawGraphAxes(PageCanvas& pc, int rightQ) {
    pc.SetPlotArea({pc.X(28), pc.Y(32), pc.X(rightQ), pc.Y(84) + 2});
    platform::Canvas& dc = pc.Dc();
    const platform::Pen pen = dc.SelectPen({platform::PenStyle::Solid, 2, settingpage::kBlack});
    const std::vector<platform::Point> axes = {
        {pc.X(28), pc.Y(32)}, {pc.X(28), pc.Y(84) + 2}, {pc.X(rightQ), pc.Y(84) + 2}};
    dc.Polyline(axes);
    dc.SelectPen(pen);
}

void DrawGraphGrid(PageCanvas& pc, std::initializer_list<int> xsQ, platform::Color colour) {
    std::vector<int> xs;
    for (int q : xsQ)
        xs.push_back(q * pc.W() / 4);
    DrawGraphGridAt(pc, xs, colour);
}

void DrawGraphGridAt(PageCanvas& pc, std::span<const int> xs, platform::Color colour) {
    platform::Canvas& dc = pc.Dc();
    const platform::Pen pen = dc.SelectPen({platform::PenStyle::Solid, 1, colour});
    for (int x : xs) {
        dc.MoveTo(x - pc.Offset().x, pc.Y(84));
        dc.LineTo(x - pc.Offset().x, pc.Y(32));
    }
    dc.SelectPen(pen);
}

int ScaleLabelY(const GraphGeometry& g, int k) {
    const std::int64_t h = g.cell.cy;
    // Starts half a cell above the axis at 21 cells, and rounds the step before multiplying: at
    // scale 50 and 20-pixel cells label 1 gets 410 - 10 * 13 * 20 / 50 = 358.
    return static_cast<int>(41 * h / 2 - (g.scale / 5) * 13 * h * k / g.scale);
}

void DrawScaleLabel(PageCanvas& pc, int xQ, int y, const std::string& text) {
    pc.Dc().TextOut(pc.X(xQ), y - pc.Offset().y, text);
}

void DrawCurves(PageCanvas& pc, std::span<const Curve> curves) {
    if (pc.CurvesHidden())
        return;
    const PlotClip clip(pc, LargestRadius(curves));
    // All lines come before the markers, so no line crosses a marker.
    Lines(pc, curves, kCurveColour);
    for (const Curve& curve : curves)
        Markers(pc, curve.points, kRed, curve.markerRadius);
}

void DrawCursorMarker(PageCanvas& pc, platform::Point point) {
    DrawCursorMarker(pc, point, Curve{}.markerRadius);
}

void DrawCursorMarker(PageCanvas& pc, platform::Point point, int markerRadius) {
    if (pc.CurvesHidden())
        return;
    const PlotClip clip(pc, markerRadius);
    const platform::Point one[] = {point};
    Markers(pc, one, settingpage::kBlue, markerRadius);
}

void EraseCurves(PageCanvas& pc, std::span<const Curve> curves) {
    // Covers the old drawing only if given the same curves, and unlike drawing it also runs while
    // curves are hidden. Grid pixels under the strokes turn white as well.
    const PlotClip clip(pc, LargestRadius(curves));
    Lines(pc, curves, settingpage::kWhite);
    for (const Curve& curve : curves)
        Markers(pc, curve.points, settingpage::kWhite, curve.markerRadius);
}
