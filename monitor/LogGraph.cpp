// A log on the monitor graph: the scroll range that stands for the log, the
// graph of the stretch at the scroll position, and the marker line.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "document/QVCOMDoc.h"
#include "monitor/MonitorGraph.h"
#include "monitor/QVCOMView.h"
#include "monitor/TimeScale.h"

using namespace monitorgraph;

namespace {

// Logs of this many samples or more scroll over a range of half their
// samples, capped at 30000 pixels.
constexpr int kCompressedFrom = 30000;
constexpr int kMaxScrollWidth = 30000;
constexpr int kScrollHeightCells = 32;  // the scroll area's height

// Samples the scroll range stands for.
int ScrollSamples(int count) {
    // The result drops at the limit: 29999 samples give 29999, while 40000 give 20000 + 250 =
    // 20250.
    return count >= kCompressedFrom ? count / 2 + 250 : count;
}

struct ScrollStep {
    float fromRatio;  // samples of the log per point drawn
    platform::Size page;
    platform::Size line;
};
// Searched from the top for the first fromRatio the log reaches, so the entries must stay in
// falling order, with the 0 at the end to catch the rest. A log of 40000 samples drawn with 500
// points has the ratio 80 and takes the second entry.
constexpr ScrollStep kScrollSteps[] = {
    {120, {200, 210}, {20, 21}},
    {60, {100, 210}, {10, 21}},
    {0, {50, 100}, {10, 21}},
};

}  // namespace

// A true result also means that there is a document, which the drawing and printing code relies on
// before it works out a time scale.
bool CQVCOMView::HasPlayback() const {
    const CQVCOMDoc* doc = GetDocument();
    return doc && doc->m_nSampleCount > 0 && m_fSampling > 0;
}

// The sampling time is in milliseconds and the result in seconds: 6000 samples at 20 ms span 120.
float CQVCOMView::LogSpan() const {
    const CQVCOMDoc* doc = GetDocument();
    return doc ? static_cast<float>(m_fSampling * doc->m_nSampleCount * 0.001) : 0;
}

void CQVCOMView::SetGraphScrollSizes() {
    const CQVCOMDoc* doc = GetDocument();
    const int cx = m_sizeCell.cx;
    const int cy = m_sizeCell.cy;
    const platform::Rect client = GetClientRect();
    if (OperatingMode() != ModeLogFile) {
        // A page is what the window shows, a line one character cell.
        SetScrollSizes({8 * cx + kWidth, kScrollHeightCells * cy},
                       {client.Width(), client.Height()}, {cx, cy});
        return;
    }

    int width = 8 * cx + kWidth;
    TimeScaleSteps steps;
    if (HasPlayback()) {
        const float span = m_nZoomState == 1 ? m_fZoomSpan : m_fSpan;
        steps = TimeScale(span, m_fSampling);
        const double logWidth = static_cast<double>(ScrollSamples(doc->m_nSampleCount)) *
                                    steps.pixelsPerSample / steps.samplesPerPixel +
                                8 * cx;
        width = static_cast<int>(std::min<double>(logWidth, 8 * cx + kMaxScrollWidth));
    }
    // The stored width replaces the computed one for this call only; clearing the flag lets the
    // next call compute the width again.
    if (m_bUseResetWidth != 0) {
        width = m_nResetWidth;
        m_bUseResetWidth = 0;
        m_bCursorTracking = 1;
    }
    // Checked against the final width, so this has to follow the override above. A position past
    // the end is pulled back by one graph width, and the marker with it: with a width of 2080, a
    // request for 3000 becomes 1580.
    if (m_nZoomState == 1 && m_ptPendingScroll.x > width) {
        m_ptPendingScroll.x = width - kWidth;
        m_nMarkerX = width - kWidth;
    }

    platform::Size page;
    platform::Size line;
    if (steps.points > 0) {
        const float ratio = doc->m_nSampleCount / steps.points;
        for (const ScrollStep& step : kScrollSteps) {
            if (ratio >= step.fromRatio) {
                page = step.page;
                line = step.line;
                break;
            }
        }
    }
    SetScrollSizes({width, kScrollHeightCells * cy}, page, line);
}

void CQVCOMView::DrawLogGraph(platform::Canvas& canvas, int sx, int sy) {
    const CQVCOMDoc* doc = GetDocument();
    const int cx = m_sizeCell.cx;
    const int cy = m_sizeCell.cy;
    // The readout follows the cursor sample, not the first sample drawn, and appears even when
    // there is nothing to plot.
    if (doc->m_wExtInput == 0) {
        MapCellIndex(m_nCursorSample);
        DrawMapCellText(canvas, sx, sy);
    }
    if (!HasPlayback())
        return;

    const TimeScaleSteps steps = TimeScale(m_fSpan, m_fSampling);
    const int count = doc->m_nSampleCount;
    int first = 0;
    if (count < kCompressedFrom) {
        // Turns scrolled pixels into samples: at 4 samples per pixel and 1 pixel per sample, a
        // scroll of 100 starts at sample 400.
        first = static_cast<int>(sx * steps.samplesPerPixel / steps.pixelsPerSample);
    } else {
        // The compressed range: whole steps of the time scale, as 16-bit words.
        const auto samplesPerPixel = static_cast<std::uint16_t>(steps.samplesPerPixel);
        const auto pixelsPerSample = static_cast<std::uint16_t>(steps.pixelsPerSample);
        const int sampleSpan = static_cast<int>(sx / steps.pixelsPerSample);
        first = (1 / pixelsPerSample + 1) * sampleSpan / (1 / samplesPerPixel + 1);
    }
    // Printing starts from these two values, so the printed stretch is that of the last log draw.
    m_nFirstSample = first;
    m_fStartTime = static_cast<float>(first * m_fSampling * 0.001);

    // Adding the scroll position keeps the graph at the same place in the window while the samples
    // in it change.
    const int left = sx + kLeftCells * cx;
    const int bottom = kBottomCells * cy;
    for (int i = 0; i < kLabelCount; ++i)
        canvas.TextOut(left + kGridStep * i, kLabelCells * cy,
                       TimeLabelText(m_fSpan, m_fStartTime, i));

    for (int k = 0; k < kTraceCount; ++k)
        PlotTrace(canvas, doc->m_anTrace[k], TracePen(k),
                  {first, steps.samplesPerPixel, steps.pixelsPerSample,
                   static_cast<int>(steps.points), left, bottom});
}

void CQVCOMView::PlotTrace(platform::Canvas& canvas, int channel, const platform::Pen& pen,
                           const TracePlot& plot) {
    const CQVCOMDoc* doc = GetDocument();
    // A negative number of points would become a huge vector size in the cast below, so it is
    // turned away here.
    if (channel < 0 || channel >= kNoTrace || plot.points <= 0)
        return;
    const int count = doc->m_nSampleCount;
    const float span = TraceSpan(channel);
    std::vector<platform::Point> line(static_cast<std::size_t>(plot.points));
    for (int j = 0; j < plot.points; ++j) {
        // Fractions of a step are cut off: from sample 400 at 2.5 samples per point, point 3 reads
        // sample 407.
        const int sample = static_cast<int>(plot.first + j * plot.samplesPerPoint);
        // The log's last sample and anything after it lie on the axis.
        const float value = sample >= count - 1 ? 0 : TraceValue(channel, sample);
        line[static_cast<std::size_t>(j)] = {plot.left + static_cast<int>(j * plot.pixelsPerPoint),
                                             TraceY(value, span, plot.bottom, m_sizeCell.cy)};
    }
    const platform::Pen previousPen = canvas.SelectPen(pen);
    canvas.Polyline(line);
    canvas.SelectPen(previousPen);
}

// Inverting a column twice restores it, so a nonzero windowFlag takes away the line at the
// previous position before the new one is drawn. Marker positions count from the graph's left edge
// and include the scroll position.
void CQVCOMView::DrawMarker(platform::Canvas& canvas, int windowFlag) {
    const int sx = canvas.WindowOrigin().x;
    const int left = kLeftCells * m_sizeCell.cx;
    const auto onScreen = [sx](int x) { return x >= sx && x <= sx + kWidth; };
    if (windowFlag != 0 && onScreen(m_nPrevMarkerX))
        InvertGraphColumn(canvas, left + m_nPrevMarkerX);
    if (onScreen(m_nMarkerX)) {
        InvertGraphColumn(canvas, left + m_nMarkerX);
        m_nPrevMarkerX = m_nMarkerX;
    }
}
