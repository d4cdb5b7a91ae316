// The curves of the fuel page graphs, computed once from the page snapshot
// and the scale the painter stored, so that the painter draws and the eraser
// retraces the same pixels.

#include <cstdint>

#include "settings/fuel/FuelView.h"
#include "settings/kit/SettingPage.h"

namespace {

using P = FuelPage;
using platform::Point;

// The vertex list is copied into line before points is moved from; swapping those steps would
// leave line with just its two end vertices. Six points give a line of eight vertices, while
// curve.points keeps the six without the ends.
Curve MakeCurve(Point start, std::vector<Point> points, Point end) {
    Curve curve;
    curve.line.push_back(start);
    curve.line.insert(curve.line.end(), points.begin(), points.end());
    curve.line.push_back(end);
    curve.points = std::move(points);
    return curve;
}

}  // namespace

// Pages that share a slot overwrite each other's stored scale, so a page's painter must store its
// own before anything is drawn from it. A page without a graph gets -1.
int CFuelView::GraphSlot(FuelPage page) {
    switch (page) {
        case P::HighWaterTemp:
            return 0;
        case P::DeadTime:
            return 1;
        case P::StartInjection:
        case P::IntakeTemp:
            return 2;
        case P::LowWaterTemp:
        case P::Throttle:
            return 3;
        case P::HighIntakeTemp:
        case P::FuelTemp:
        case P::MopHighWaterTemp:
            return 4;
        case P::AccelEnrichment:
            return 5;
        case P::AccelCorrection:
        case P::DecelReduction:
            return 6;
        default:
            return -1;
    }
}

// BuildGraph calls this before it tests the slot, so -1 must yield scale 0 here rather than index
// the array.
GraphGeometry CFuelView::Geometry(int slot) const {
    return {{m_cxCell, m_cyCell}, slot >= 0 ? m_anGraphMax[static_cast<std::size_t>(slot)] : 0};
}

// Works from the snapshot, cursor, cell size and stored scale, and changes none of them. Two calls
// with the same state therefore give the same pixels, which the erasing retrace depends on.
CFuelView::PageGraph CFuelView::BuildGraph() const {
    const FuelPage page = CurrentPage();
    const int slot = GraphSlot(page);
    const GraphGeometry g = Geometry(slot);
    PageGraph graph;
    if (slot < 0 || g.scale <= 0)
        return graph;
    const int w = m_cxCell;
    const int c = m_nCursor;
    const auto L = [&g](std::int64_t value) { return g.Level(value); };
    const auto at = [](std::int64_t x, int y) { return Point{static_cast<int>(x), y}; };

    // Six rows at x 19 - 2r cells, drawn from row 5 (left) to row 0, from the
    // y axis to x 21.
    const auto rowCurve = [&](auto valueOf) {
        // Row 5 lands on 9 cells and row 0 on 19. The added ends repeat the outer rows' values, so
        // the curve runs flat to both edges.
        std::vector<Point> points;
        for (int r = 5; r >= 0; --r)
            points.push_back(at((19 - 2 * r) * w, L(valueOf(r))));
        return MakeCurve(at(7 * w, L(valueOf(5))), points, at(21 * w, L(valueOf(0))));
    };
    const auto rowPoint = [&](auto valueOf, int r) { return at((19 - 2 * r) * w, L(valueOf(r))); };
    // Snapshot values are widened to 64 bits, so the scaling products below are formed before any
    // narrowing to int.
    const auto aw = [this](int r) { return std::int64_t{m_awSnapA[static_cast<std::size_t>(r)]}; };
    const auto bw = [this](int r) { return std::int64_t{m_awSnapB[static_cast<std::size_t>(r)]}; };
    const auto ab = [this](int r) { return std::int64_t{m_abSnapA[static_cast<std::size_t>(r)]}; };
    const auto bb = [this](int r) { return std::int64_t{m_abSnapB[static_cast<std::size_t>(r)]}; };

    // Points k = from..to (step ±1) at x(k), value(k), with the end segments.
    const auto pointCurve = [&](int from, int to, auto xOf, auto valueOf, Point start, Point end) {
        std::vector<Point> points;
        const int step = from <= to ? 1 : -1;
        // The loop stops one step past to, in either direction: from 2 to 0 it visits 2, 1, 0 and
        // ends at -1.
        for (int k = from; k != to + step; k += step)
            points.push_back(at(xOf(k), L(valueOf(k))));
        return MakeCurve(start, points, end);
    };

    switch (page) {
        case P::StartInjection: {
            const auto v = [&](int r) { return aw(r) / 250; };
            graph.curves = {rowCurve(v)};
            graph.cursor = {rowPoint(v, c)};
            break;
        }
        case P::IntakeTemp: {
            const auto v = [&](int r) { return aw(r) * 1000 / 256; };
            graph.curves = {rowCurve(v)};
            graph.cursor = {rowPoint(v, c)};
            break;
        }
        case P::LowWaterTemp: {
            const auto low = [&](int r) { return ab(r) * 100 / 64; };
            const auto high = [&](int r) { return bb(r) * 100 / 64; };
            graph.curves = {rowCurve(low), rowCurve(high)};
            // Cells 0 to 5 are rows of the low curve and 6 to 11 rows of the high one: cell 8
            // marks row 2 of high.
            if (c <= 5)
                graph.cursor = {rowPoint(low, c)};
            else if (c <= 11)
                graph.cursor = {rowPoint(high, c - 6)};
            break;
        }
        case P::DeadTime: {
            const auto primary = [&](int r) { return aw(r) * 4 / 10; };
            const auto secondary = [&](int r) { return bw(r) * 4 / 10; };
            graph.curves = {rowCurve(primary)};
            if (m_nPageSet == 1)
                graph.curves.push_back(rowCurve(secondary));
            graph.cursor = {c <= 5 ? rowPoint(primary, c) : rowPoint(secondary, c - 6)};
            break;
        }
        case P::HighWaterTemp: {
            // Raw 140 falls on the y axis at 7 cells and raw 220 on 19 cells, where the end
            // segment stops.
            const auto x = [&](int k) { return (w * (ab(k) - 140) * 12) / 80 + 7 * w; };
            const auto v = [&](int k) { return bb(k) * 100 / 128; };
            graph.curves = {pointCurve(1, 0, x, v, at(7 * w, L(v(1))), at(19 * w, L(v(0))))};
            // Cells 0 and 2 both mark point 0, cells 1 and 3 point 1.
            if (c <= 3)
                graph.cursor = {at(x(c % 2), L(v(c % 2)))};
            break;
        }
        case P::HighIntakeTemp: {
            const int lo = m_anIntakeTicks[0];
            const int span = m_anIntakeTicks[4] - lo;
            // Rows out of order leave no temperature span: the points stand on the y axis.
            const auto x = [&](int k) {
                // The axis starts 80 raw steps above the first tick. With lo 20 and span 130, raw
                // 100 lands on 7 cells and raw 230 on 20.
                return span > 0 ? ((ab(k) - lo - 80) * w * 13) / span + 7 * w : std::int64_t{7} * w;
            };
            const auto v = [&](int k) { return bb(k) * 100 / 128; };
            graph.curves = {pointCurve(2, 0, x, v, at(7 * w, L(v(2))), at(20 * w, L(v(0))))};
            if (c <= 5)
                graph.cursor = {at(x(c % 3), L(v(c % 3)))};
            break;
        }
        case P::Throttle: {
            // Raw 0 stands on the y axis and raw 128 at 14 cells, halfway to the right edge at 21.
            const auto x = [&](int k) { return (ab(k) * w * 14) / 256 + 7 * w; };
            const auto v = [&](int k) { return bb(k) * 100 / 128; };
            graph.curves = {pointCurve(5, 0, x, v, at(7 * w, L(v(5))), at(21 * w, L(v(0))))};
            graph.cursor = {at(x(c % 6), L(v(c % 6)))};
            break;
        }
        case P::AccelEnrichment: {
            // Works out to one cell per 20 raw steps: raw 20 lands on 8 cells. Point 0 is joined
            // to the right edge and point 4 to the y axis.
            const auto x = [&](int k) { return 7 * w + (600 * ab(k) * w / 100) / 120; };
            const auto enrich = [&](int k) { return aw(k) / 25; };
            const auto subtract = [&](int k) { return bw(k) / 25; };
            graph.curves = {
                pointCurve(0, 4, x, enrich, at(22 * w, L(enrich(0))), at(7 * w, L(enrich(4)))),
                pointCurve(0, 4, x, subtract, at(22 * w, L(subtract(0))),
                           at(7 * w, L(subtract(4))))};
            // Cells come in groups of five over the same points. Cell 7 marks point 2 on the
            // subtract curve, while cell 12 marks point 2 on both curves.
            const int k = c % 5;
            if (c <= 4)
                graph.cursor = {at(x(k), L(enrich(k)))};
            else if (c <= 9)
                graph.cursor = {at(x(k), L(subtract(k)))};
            else
                graph.cursor = {at(x(k), L(enrich(k))), at(x(k), L(subtract(k)))};
            break;
        }
        case P::AccelCorrection:
        case P::DecelReduction: {
            // Raw 128 lands on 13.25 cells; 256 would reach 19.5 cells, the x used for the right
            // end.
            const auto x = [&](int k) { return 7 * w + 125 * ab(k) * w / 2560; };
            const auto v = [&](int k) { return aw(k) * 100 / 256; };
            // Multiplying before halving keeps the half cell: 39 * 5 / 2 is 97 pixels, while 39 /
            // 2 * 5 would give 95. The y is not used.
            const Point atHalf{39 * w / 2, 0};
            // Acceleration runs from 100 at the right end down to 0 on the y axis. Deceleration
            // stays flat at point 0's value on the right and meets the axis at 100.
            graph.curves = {page == P::AccelCorrection
                                ? pointCurve(0, 2, x, v, at(atHalf.x, L(100)), at(7 * w, L(0)))
                                : pointCurve(0, 2, x, v, at(atHalf.x, L(v(0))), at(7 * w, L(100)))};
            graph.cursor = {at(x(c % 3), L(v(c % 3)))};
            break;
        }
        case P::FuelTemp:
        case P::MopHighWaterTemp: {
            const auto x = [&](int k) { return 7 * w + (ab(k) - 100) * 13 * w / 120; };
            // The two pages keep their coefficients in different arrays and scales: word 256 and
            // byte 128 both become 100.
            const auto v = [&](int k) {
                return page == P::FuelTemp ? aw(k) * 100 / 256 : bb(k) * 100 / 128;
            };
            graph.curves = {pointCurve(2, 0, x, v, at(7 * w, L(v(2))), at(20 * w, L(v(0))))};
            graph.cursor = {at(x(c % 3), L(v(c % 3)))};
            break;
        }
        default:
            break;
    }
    return graph;
}

// The page painter must have stored the scale first, or the graph is empty. Markers come after the
// curves so that they lie on top.
void CFuelView::DrawGraph(PageCanvas& pc) const {
    const PageGraph graph = BuildGraph();
    DrawCurves(pc, graph.curves);
    for (const Point& point : graph.cursor)
        DrawCursorMarker(pc, point);
}

// Must run while the snapshot and scale still hold what was painted, as Step does before
// SnapshotPage; otherwise it would retrace a different line. Cursor markers are not retraced here.
void CFuelView::EraseCurve(PageCanvas& pc) {
    // A page not yet painted has no scale: nothing of it is on the screen.
    EraseCurves(pc, BuildGraph().curves);
}
