// The graphs of the ignition pages: the full scale taken from the page's
// points, the curve and its points computed once (document pixels) from
// m_abPageBuf and the stored scale, so that the painter draws and the eraser
// retraces the same pixels.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "document/QVCOMDoc.h"
#include "platform/text.h"
#include "settings/ignition/IgniteView.h"
#include "settings/kit/SettingPage.h"

namespace {

using P = IgnitionPage;
using platform::Point;

// The raw byte that stands for 0 degrees; it is taken off before a timing is scaled or placed.
constexpr int kCorrectionOffset = 128;

bool PointLayout(const CQVCOMDoc& doc) {
    return doc.m_aVariant[kIgnitionLayout] == kIgnitionPointLayout;
}

// Scale rule A: the first full scale not below 1.2 times the largest value.
int ScaleA(int largest) {
    // Whole-number arithmetic drops the fraction: 50 asks for 60, and 7 asks for 8 rather than
    // 8.4.
    return GraphScale(largest * 12 / 10);
}

}  // namespace

// Stores the full scale in the page's slot of m_anGraphScale, reading the raw bytes in
// m_abPageBuf. The buffer must therefore hold the current page already. A page without a slot
// leaves all scales as they were.
void CIgniteView::TakeGraphScale() {
    const CQVCOMDoc* doc = GetDocument();
    const IgnitionPage page = CurrentPage();
    const int slot = IgnitionGraphSlot(page);
    if (!doc || slot < 0)
        return;
    // Pages with x values keep their y values from buffer index 7 on; pages with fixed x positions
    // keep them from index 0. The calls below choose the range accordingly.
    const auto largest = [this](std::size_t first, std::size_t count) {
        return static_cast<int>(
            *std::max_element(m_abPageBuf.begin() + first, m_abPageBuf.begin() + first + count));
    };
    const auto smallest = [this](std::size_t first, std::size_t count) {
        return static_cast<int>(
            *std::min_element(m_abPageBuf.begin() + first, m_abPageBuf.begin() + first + count));
    };
    int& scale = m_anGraphScale[static_cast<std::size_t>(slot)];
    switch (page) {
        case P::StartTiming:
        case P::HighWaterTemp:
            scale = ScaleA(largest(7, 2));
            break;
        case P::LowWaterTemp:
            scale = PointLayout(*doc) ? ScaleA(largest(7, 2)) : ScaleA(largest(0, 4));
            break;
        case P::ThrottleRetard:
            // Goes to the next multiple of 5 above the largest value, even from an exact multiple:
            // 23 asks for 25 and 25 asks for 30.
            scale = GraphScale((largest(7, 4) / 5 + 1) * 5);
            break;
        case P::ThrottleCorrection: {
            // The signed axis: offset-128 timings, bottom L, top F.
            scale = GraphScale((largest(7, 4) - kCorrectionOffset) / 5 * 5 + 5);
            // Division truncates toward zero, so the extra 5 is what keeps the bottom below the
            // smallest timing: byte 120 is -8, which gives -5 - 5 = -10.
            m_nGraphMin = (smallest(7, 4) - kCorrectionOffset) / 5 * 5 - 5;
            break;
        }
        case P::IntakeTemp:
            scale = ScaleA(largest(7, 3));
            break;
        case P::CoilDwell:
        case P::CoilDwellTr:
            scale = ScaleA(largest(0, 6));
            break;
        case P::CoilDwellCorrection:
            // Bytes in 64ths become hundredths with the 1.2 margin in one step: 80 asks for 150,
            // while the point itself lies at 125.
            scale = GraphScale(largest(0, 6) * 120 / 64);
            break;
        default:
            break;
    }
}

// Works only from the current members: buffer, scale, lower limit, cursor and cell size. An old
// graph must be erased before any of them changes, or the eraser would retrace other pixels than
// those drawn.
CIgniteView::PageGraph CIgniteView::BuildGraph() const {
    const CQVCOMDoc* doc = GetDocument();
    const IgnitionPage page = CurrentPage();
    const int slot = IgnitionGraphSlot(page);
    PageGraph graph;
    // Without a positive scale there is no graph; this also keeps level from dividing by zero.
    if (!doc || slot < 0 || m_anGraphScale[static_cast<std::size_t>(slot)] <= 0)
        return graph;
    const std::int64_t w = m_cxCell;
    const std::int64_t h = m_cyCell;
    const std::int64_t scale = m_anGraphScale[static_cast<std::size_t>(slot)];
    const auto buf = [this](int i) {
        return std::int64_t{m_abPageBuf[static_cast<std::size_t>(i)]};
    };
    // Zero lies at 21 cells down and the full scale 13 cells higher, at 8. With h = 16 and scale
    // 60, a value of 30 gives 336 - 104 = 232.
    const auto level = [&](std::int64_t v) {
        if (page == P::ThrottleCorrection)
            return static_cast<int>(21 * h - (v - kCorrectionOffset - m_nGraphMin) * 13 * h /
                                                 (scale - m_nGraphMin));
        // Brings the byte to hundredths, the unit in which TakeGraphScale stored this page's
        // scale.
        if (page == P::CoilDwellCorrection)
            v = v * 100 / 64;
        return static_cast<int>(21 * h - v * 13 * h / scale);
    };
    const auto px = [](std::int64_t x) { return static_cast<int>(x); };

    // Points with x values (buf i) and y values (buf 7 + i), or at fixed x
    // cells with y values from buf 0; drawn from the last point to the first.
    int count = 0;
    std::int64_t leftEnd = 7;
    std::int64_t rightEnd = 21;
    std::vector<Point> points;  // index = point
    // Each xOf below maps the raw byte to pixels right of the axis at cell 7, and right is the
    // cell where the flat end of the curve stops.
    const auto withX = [&](int n, auto xOf, std::int64_t right) {
        count = n;
        rightEnd = right;
        for (int i = 0; i < n; ++i)
            points.push_back({px(7 * w + xOf(buf(i))), level(buf(7 + i))});
    };
    // count doubles as the buffer index, so the x cells must be listed in cell order, starting
    // with cell 0.
    const auto fixed = [&](std::initializer_list<int> xCells) {
        for (int x : xCells)
            points.push_back({px(x * w), level(buf(count++))});
    };
    // Right as it stands for the fixed pages, where each cell is a point; the two-column pages
    // reduce it to the row.
    int cursorPoint = m_nCursor;
    switch (page) {
        case P::StartTiming:
            withX(
                2, [&](std::int64_t r) { return r * 13 * w / 80; }, 20);
            cursorPoint = m_nCursor % 2;
            break;
        case P::LowWaterTemp:
            if (PointLayout(*doc)) {
                // Byte 50 is -30 °C and lies on the axis; each cell to the right is 10 degrees.
                withX(
                    2, [&](std::int64_t r) { return (r - 50) * 12 * w / 120; }, 21);
                cursorPoint = m_nCursor % 2;
            } else {
                fixed({19, 16, 13, 10});
            }
            break;
        case P::HighWaterTemp:
            withX(
                2, [&](std::int64_t r) { return (r - 160) * 12 * w / 60; }, 19);
            // Cells 4 and 5 are the load row, which is not plotted, so the cursor gets no marker
            // there.
            cursorPoint = m_nCursor <= 3 ? m_nCursor % 2 : -1;
            break;
        case P::ThrottleRetard:
        case P::ThrottleCorrection:
            withX(
                4, [&](std::int64_t r) { return r * 13 * w / 256; }, 20);
            cursorPoint = m_nCursor % 4;
            break;
        case P::IntakeTemp:
            withX(
                3, [&](std::int64_t r) { return (r - 120) * 12 * w / 100; }, 19);
            cursorPoint = m_nCursor % 3;
            break;
        case P::CoilDwell:
        case P::CoilDwellTr:
            fixed({21, 19, 15, 13, 11, 9});
            break;
        case P::CoilDwellCorrection:
            fixed({19, 17, 15, 13, 12, 11});
            break;
        default:
            // Leaves before points.front() and points.back() are used on an empty list.
            return graph;
    }
    Curve curve;
    // The start timing curve runs from its right end; the others from the y axis.
    const bool fromRight = page == P::StartTiming;
    if (fromRight) {
        // The end points repeat the height of the nearest point, so the curve runs level from the
        // outermost points to both ends of the axis.
        curve.line.push_back({px(rightEnd * w), points.front().y});
        curve.line.insert(curve.line.end(), points.begin(), points.end());
        curve.line.push_back({px(leftEnd * w), points.back().y});
        curve.points = points;
    } else {
        // Point 0 is the rightmost in these series, so the list is reversed to run from left to
        // right.
        curve.line.push_back({px(leftEnd * w), points.back().y});
        curve.line.insert(curve.line.end(), points.rbegin(), points.rend());
        curve.line.push_back({px(rightEnd * w), points.front().y});
        curve.points.assign(points.rbegin(), points.rend());
    }
    graph.curve = curve;
    // Also turns the -1 of the load row into a graph without a cursor.
    if (cursorPoint >= 0 && cursorPoint < static_cast<int>(points.size()))
        graph.cursor = points[static_cast<std::size_t>(cursorPoint)];
    return graph;
}

void CIgniteView::DrawGraph(PageCanvas& pc) const {
    const PageGraph graph = BuildGraph();
    if (!graph.curve)
        return;
    const Curve curves[] = {*graph.curve};
    DrawCurves(pc, curves);
    if (graph.cursor)
        DrawCursorMarker(pc, *graph.cursor);
}

// Has to run while the members still describe the graph on screen, the old cursor included.
void CIgniteView::EraseGraph(PageCanvas& pc) const {
    const PageGraph graph = BuildGraph();
    if (!graph.curve)
        return;
    const Curve curves[] = {*graph.curve};
    EraseCurves(pc, curves);
    if (graph.cursor) {
        // The marker goes to the eraser as a curve with no line and a single point.
        const Curve marker{{}, {*graph.cursor}};
        const Curve markers[] = {marker};
        EraseCurves(pc, markers);
    }
}
