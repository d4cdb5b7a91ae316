// Navigating a log: the cursor that follows the mouse, the marker and the
// drag zoom, the zoom commands, the display position and the arrow keys. A
// zoom is only asked for here; the next full draw scrolls to the pending
// position and takes the new span.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "document/QVCOMDoc.h"
#include "monitor/DisplayPosDlg.h"
#include "monitor/MonitorGraph.h"
#include "monitor/QVCOMView.h"
#include "monitor/TimeScale.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform/number.h"
#include "platform/text.h"
#include "platform/toolkit.h"
#include "resources/MonitorTexts.h"

using namespace monitorgraph;

namespace {

constexpr int kCompressedFrom = 30000;
constexpr float kMinimumSpan = 1;  // seconds

// Scroll steps of the arrow keys in pixels; a compressed log scrolls by
// other steps for the display ranges that make its pixels coarser or finer.
struct KeyStep {
    int key;
    bool shift;
    int pixels;
};
constexpr KeyStep kKeySteps[] = {
    {platform::key::kLeft, false, -100}, {platform::key::kLeft, true, -500},
    {platform::key::kRight, false, 100}, {platform::key::kRight, true, 500},
    {platform::key::kUp, false, 10},     {platform::key::kUp, true, 10},
    {platform::key::kDown, false, -10},  {platform::key::kDown, true, -10},
};

// The factor a compressed log's display range puts on the steps.
double CompressedStepFactor(const std::string& displayRange) {
    if (displayRange == "12.5")
        return 2;
    if (displayRange == "25" || displayRange == "50" || displayRange == "100" ||
        displayRange == "200")
        return 0.5;
    return 1;
}

// A text read as a whole number the way the range arithmetic reads it.
int WholeNumber(const std::string& text) {
    const float value = platform::ParseTypedNumber(text).value_or(0.0f);
    return static_cast<std::uint16_t>(static_cast<int>(value));
}

}  // namespace

void CQVCOMView::OnMouseMove(unsigned, platform::Point point) {
    m_ptLastMouse = point;
    const CQVCOMDoc* doc = GetDocument();
    if (!doc || OperatingMode() != ModeLogFile || !HasPlayback())
        return;
    std::unique_ptr<platform::WindowCanvas> dc = GetLogicalDC();
    if (!dc)
        return;
    const int left = kLeftCells * m_sizeCell.cx;
    if (point.x < left || point.x > left + kWidth || m_bCursorTracking != 1 || m_nZoomState == 1)
        return;
    const platform::Point scroll = dc->WindowOrigin();
    const double samplesPerPixel = 2.0 * m_fSpan / m_fSampling;
    double sample = doc->m_nSampleCount < kCompressedFrom
                        ? (point.x + scroll.x - left) * samplesPerPixel
                        : (point.x - left) * samplesPerPixel + m_fStartTime * 1000 / m_fSampling;
    // The cursor shows a sample of the log, never one beyond it.
    sample = std::clamp(sample, 0.0, static_cast<double>(doc->m_nSampleCount - 1));
    m_nCursorSample = static_cast<int>(sample);
    if (doc->m_wExtInput == 0) {
        MapCellIndex(m_nCursorSample);
        DrawMapCellText(*dc, scroll.x, scroll.y);
    }
    InvertGraphColumn(*dc, scroll.x + m_nCursorX);
    InvertGraphColumn(*dc, scroll.x + point.x);
    GetDocument()->ShowSample(m_nCursorSample);
    m_nCursorX = point.x;
}

void CQVCOMView::OnLButtonDown(unsigned, platform::Point) {
    if (OperatingMode() != ModeLogFile || !HasPlayback())
        return;
    const TimeScaleSteps steps = TimeScale(m_fSpan, m_fSampling);
    m_nMarkerX = static_cast<int>(m_nCursorSample * steps.pixelsPerSample / steps.samplesPerPixel);
    if (std::unique_ptr<platform::WindowCanvas> dc = GetLogicalDC())
        DrawMarker(*dc, 1);
}

void CQVCOMView::OnLButtonUp(unsigned, platform::Point) {
    CQVCOMDoc* doc = GetDocument();
    if (OperatingMode() != ModeLogFile || !HasPlayback())
        return;
    const TimeScaleSteps steps = TimeScale(m_fSpan, m_fSampling);
    // Samples per graph pixel at the current span.
    const double perPixel = m_fSpan * 0.002 * 1000 / m_fSampling;
    const int start = static_cast<int>(m_nMarkerX * perPixel);
    const int end = static_cast<int>(m_nCursorSample * steps.pixelsPerSample /
                                     steps.samplesPerPixel * perPixel);
    const double endTime = end * m_fSampling * 0.001;
    const double startTime = start * m_fSampling * 0.001;
    // Only a drag of more than a second to the right zooms.
    if (!(endTime > startTime + 1))
        return;
    m_fZoomSpan = static_cast<float>(std::min(endTime - startTime, static_cast<double>(LogSpan())));
    m_nZoomState = 1;
    m_nMarkerX = static_cast<int>(startTime / m_fZoomSpan * kWidth);
    m_ptPendingScroll.x = m_nMarkerX;
    doc->UpdateAllViews(nullptr, 0);
}

namespace {

// The pending scroll x that keeps the marker's sample in its place at the new span.
int MarkerPlaceAt(const CQVCOMView& view, float newSpan) {
    const int sample =
        static_cast<int>(view.m_nMarkerX * view.m_fSpan * 0.002 * 1000 / view.m_fSampling);
    return static_cast<int>(view.m_fSampling * sample * 0.001 / newSpan * kWidth);
}

}  // namespace

void CQVCOMView::OnZoomOut(int) {
    if (!HasPlayback())
        return;
    m_fZoomSpan = std::min(2 * m_fZoomSpan, LogSpan());
    m_nMarkerX = MarkerPlaceAt(*this, m_fZoomSpan);
    m_ptPendingScroll.x = m_nMarkerX;
    m_nZoomState = 1;
    GetDocument()->UpdateAllViews(nullptr, 0);
}

void CQVCOMView::OnZoomIn(int) {
    if (!HasPlayback())
        return;
    m_fZoomSpan = std::max(m_fZoomSpan / 2, kMinimumSpan);
    m_nMarkerX = MarkerPlaceAt(*this, m_fZoomSpan);
    m_ptPendingScroll.x = m_nMarkerX;
    m_nZoomState = 1;
    GetDocument()->UpdateAllViews(nullptr, 0);
}

void CQVCOMView::OnZoomReset(int) {
    if (!HasPlayback())
        return;
    m_fZoomSpan = LogSpan();
    m_nMarkerX = 0;
    m_ptPendingScroll.x = 0;
    m_nZoomState = 1;
    GetDocument()->UpdateAllViews(nullptr, 0);
}

void CQVCOMView::OnDisplayPosition(int) {
    if (!HasPlayback())
        return;
    CDisplayPosDlg dialog(this);
    dialog.m_strStart = platform::Format("%03.1f", ScrollPosition().x * m_fSpan * 0.002);
    if (dialog.DoModal() != platform::kIdOk)
        return;
    const std::optional<float> start = platform::ParseTypedNumber(dialog.m_strStart);
    // A time before the log's start cannot be shown either.
    if (!start || !std::isfinite(*start) || *start < 0) {
        MessageBox(InCurrentLanguage(monitortext::kInvalidEntry));
        return;
    }
    m_nZoomState = 1;
    m_nMarkerX = static_cast<int>(*start / m_fSpan * kWidth);
    m_ptPendingScroll.x = m_nMarkerX;
    Invalidate();
}

void CQVCOMView::ApplyDisplayRange() {
    const CQVCOMDoc* doc = GetDocument();
    const int range = WholeNumber(doc->m_strDisplayRange);
    if (range == 0)
        return;
    m_ptPendingScroll = ScrollPosition();
    const int samples = doc->m_nSampleCount >= kCompressedFrom ? doc->m_nSampleCount / 2 + 250
                                                               : doc->m_nSampleCount;
    const int cx = m_sizeCell.cx;
    m_nResetWidth = WholeNumber(doc->m_strSampling) * samples / (2 * range) + 8 * cx;
    if (m_nResetWidth > 29999)
        m_nResetWidth = 8 * cx + 30000;
    m_fZoomSpan = platform::ParseTypedNumber(doc->m_strDisplayRange).value_or(0.0f);
    // The first drawn sample keeps its place.
    m_ptPendingScroll.x = static_cast<int>(m_fStartTime / m_fZoomSpan * kWidth);
    m_bUseResetWidth = 1;
    m_nZoomState = 1;
    m_bCursorTracking = 0;
}

void CQVCOMView::OnKeyDown(int key, int, unsigned) {
    const CQVCOMDoc* doc = GetDocument();
    if (!doc || OperatingMode() != ModeLogFile)
        return;
    const bool shift = platform::CurrentToolkit().IsKeyHeld(platform::key::kShift);
    double step = 0;
    for (const KeyStep& row : kKeySteps) {
        if (row.key == key && row.shift == shift)
            step = row.pixels;
    }
    if (doc->m_nSampleCount >= kCompressedFrom)
        step *= CompressedStepFactor(doc->m_strDisplayRange);
    platform::Point position = ScrollPosition();
    position.x += static_cast<int>(step);
    ScrollToPosition(position);
    OnMouseMove(0, m_ptLastMouse);
    Invalidate();
}
