// The live graph: the timer that polls the unit, and the drawing of each
// recorded sample as it arrives. The first 500 samples fill the graph from
// left to right; after that the window shifts every 50 samples, so that the
// graph always ends with the latest 450 to 499 samples.

#include <algorithm>
#include <vector>

#include "document/QVCOMDoc.h"
#include "monitor/MonitorGraph.h"
#include "monitor/QVCOMView.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "platform/toolkit.h"
#include "resources/MonitorTexts.h"

using namespace monitorgraph;

namespace {

constexpr int kLiveTimer = 1;
constexpr int kShiftEvery = 50;      // samples between shifts of a full window
constexpr int kWindowSamples = 450;  // samples a shifted window shows

struct LiveSampling {
    const char* text;
    unsigned period;  // milliseconds
    int labelFactor;  // seconds per 10 pixels of the window
};
// Any other sampling text polls every 100 ms and is labelled as such.
constexpr LiveSampling kLiveSamplings[] = {{"100", 100, 1}, {"200", 200, 2}};
constexpr LiveSampling kOtherSampling = {"", 100, 1};

const LiveSampling& SamplingOf(const CQVCOMDoc* doc) {
    for (const LiveSampling& sampling : kLiveSamplings) {
        if (doc && doc->m_strSampling == sampling.text)
            return sampling;
    }
    return kOtherSampling;
}

bool IsTrace(int channel) {
    return channel >= 0 && channel < kNoTrace;
}

}  // namespace

unsigned CQVCOMView::LiveTimerPeriod() const {
    return SamplingOf(GetDocument()).period;
}

int CQVCOMView::LiveLabelFactor() const {
    return SamplingOf(GetDocument()).labelFactor;
}

// The timer is made once and again only when the sampling time changes: a
// new timer starts its period afresh, so making it at every draw would let
// frequent redraws hold the polls off.
bool CQVCOMView::StartLiveTimer() {
    CQVCOMDoc* doc = GetDocument();
    const unsigned period = LiveTimerPeriod();
    if (doc->m_bSampling != 0 || m_nLiveTimerPeriod == period)
        return true;
    doc->m_nTimer = SetTimer(kLiveTimer, period);
    if (doc->m_nTimer == 0) {
        m_nLiveTimerPeriod = 0;
        MessageBox(InCurrentLanguage(monitortext::kNoTimer), {}, platform::mb::kIconExclamation);
        return false;
    }
    m_nLiveTimerPeriod = period;
    return true;
}

void CQVCOMView::OnTimer(int) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc || OperatingMode() != ModeOnline)
        return;
    if ((doc->m_bPollAllowed == 1 || doc->m_bSampling == 1) && doc->m_bSensorPolling != 1) {
        const int startEnabled = doc->m_bStartEnabled;
        doc->PollMonitor();
        // A full store ends the recording here: Start and Stop change with
        // it, though no command ran.
        if (doc->m_bStartEnabled != startEnabled)
            platform::CurrentToolkit().CommandStatesChanged();
        doc->ReadIdleAirWhileViewOpen();
        doc->ShowTargetAF(1);
    } else {
        doc->ShowTargetAF(0);
    }
}

void CQVCOMView::ResetLiveDrawing() {
    m_nDrawIndex = 0;
    m_anLiveX.fill(0);
    m_anLiveCount.fill(0);
}

bool CQVCOMView::OnLiveGraphSample() {
    RefreshLiveGraph();
    return true;
}

void CQVCOMView::OnRecordingStarted() {
    ResetLiveDrawing();
}

void CQVCOMView::OnRecordingPaused() {
    ShowPauseMark();
}

void CQVCOMView::ComputeTraceSpans() {
    const CQVCOMDoc* doc = GetDocument();
    for (int k = 0; k < kTraceCount; ++k)
        m_afSpan[k] = TraceSpan(doc->m_anTrace[k]);
}

void CQVCOMView::RefreshLiveGraph() {
    std::unique_ptr<platform::WindowCanvas> dc = GetLogicalDC();
    if (!dc)
        return;
    const int cx = m_sizeCell.cx;
    const int cy = m_sizeCell.cy;
    const platform::Point scroll = dc->WindowOrigin();

    ComputeTraceSpans();
    MapCellIndex(m_nDrawIndex);
    DrawMapCellText(*dc, scroll.x, scroll.y);

    if (m_nDrawIndex % kShiftEvery == 0 && m_nDrawIndex >= kWidth) {
        const int left = kLeftCells * cx;
        dc->FillRect({left - 1, (kBottomCells - kHeightCells) * cy - 1, left + kWidth + 1, 30 * cy},
                     m_colorBackground);
        RedrawLiveAxes(*dc);
        RedrawLiveWindow(*dc);
    }
    for (int k = 0; k < kTraceCount; ++k)
        DrawLiveSegment(*dc, kLeftCells * cx, kBottomCells * cy, k);
    ++m_nDrawIndex;
}

void CQVCOMView::DrawLiveSegment(platform::Canvas& canvas, int left, int bottom, int trace) {
    const int channel = GetDocument()->m_anTrace[trace];
    if (!IsTrace(channel))
        return;
    const int cy = m_sizeCell.cy;
    const platform::Pen previousPen = canvas.SelectPen(TracePen(trace));
    const float value = TraceValue(channel, m_nDrawIndex);
    const float span = m_afSpan[trace];
    if (m_anLiveCount[trace] < kWidth)
        m_anLiveX[trace] = m_anLiveCount[trace];
    const int x = m_anLiveX[trace];
    if (x == 0)
        canvas.MoveTo(left, bottom);
    else
        canvas.MoveTo(left + x - 1, TraceY(m_afLastValue[trace], span, bottom, cy));
    canvas.LineTo(left + (x == 0 ? 1 : x), TraceY(value, span, bottom, cy));
    canvas.SelectPen(previousPen);
    ++m_anLiveCount[trace];
    ++m_anLiveX[trace];
    m_afLastValue[trace] = value;
}

void CQVCOMView::RedrawLiveAxes(platform::Canvas& canvas) {
    const int cx = m_sizeCell.cx;
    const int cy = m_sizeCell.cy;
    const int left = kLeftCells * cx;
    const int bottom = kBottomCells * cy + 1;
    const int top = bottom - kHeightCells * cy;
    platform::Pen previousPen = canvas.SelectPen({platform::PenStyle::Solid, 2, {}});
    canvas.MoveTo(left, bottom);
    canvas.LineTo(left + kWidth, bottom);
    canvas.MoveTo(left, bottom);
    canvas.LineTo(left, top);
    canvas.SelectPen(platform::Pen{});
    for (int x = 0; x <= kWidth; x += kGridStep) {
        canvas.MoveTo(left + x, bottom);
        canvas.LineTo(left + x, top);
    }
    canvas.SelectPen(previousPen);
}

namespace {

// The live window's labels and traces: count samples ending before the draw
// index, from the graph's left edge, under labels that start at the window start.
struct LiveWindow {
    int count;
    int windowStart;
};

void DrawLiveWindowContents(CQVCOMView& view, platform::Canvas& canvas, const LiveWindow& window) {
    const CQVCOMDoc* doc = view.GetDocument();
    const int cx = view.m_sizeCell.cx;
    const int cy = view.m_sizeCell.cy;
    const int left = kLeftCells * cx;
    const int bottom = kBottomCells * cy;
    const int factor = view.LiveLabelFactor();
    const int firstSecond = (factor * window.windowStart - kWindowSamples * factor) / 10;
    for (int i = 0; i < kLabelCount; ++i)
        canvas.TextOut(left + kGridStep * i, kLabelCells * cy,
                       platform::Format("%d", firstSecond + 10 * factor * i));

    const int first = view.m_nDrawIndex - window.count;
    std::vector<platform::Point> points(static_cast<std::size_t>(window.count));
    for (int k = 0; k < kTraceCount; ++k) {
        const int channel = doc->m_anTrace[k];
        if (!IsTrace(channel) || window.count <= 0)
            continue;
        for (int j = 0; j < window.count; ++j) {
            const float value = view.TraceValue(channel, first + j);
            points[static_cast<std::size_t>(j)] = {left + j,
                                                   TraceY(value, view.m_afSpan[k], bottom, cy)};
        }
        const platform::Pen previousPen = canvas.SelectPen(TracePen(k));
        canvas.Polyline(points);
        canvas.SelectPen(previousPen);
    }
}

}  // namespace

void CQVCOMView::RedrawLiveWindow(platform::Canvas& canvas) {
    m_wWindowStart = static_cast<std::uint16_t>(m_nDrawIndex);
    DrawLiveWindowContents(*this, canvas, {kWindowSamples, m_wWindowStart});
    // The next segment continues at the right end of the redrawn part.
    m_anLiveX.fill(kWindowSamples - 1);
}

void CQVCOMView::DrawLiveHistory(platform::Canvas& canvas) {
    const int count = std::min(m_nDrawIndex, kWindowSamples);
    const int windowStart = m_nDrawIndex < kWidth ? kWindowSamples : m_wWindowStart;
    DrawLiveWindowContents(*this, canvas, {count, windowStart});
}
