// What every full draw of the monitor view shows around its traces: the
// heading, the axes with their grid, the cursor line and the pause mark.

#include "document/QVCOMDoc.h"
#include "monitor/MonitorGraph.h"
#include "monitor/QVCOMView.h"
#include "resources/MonitorTexts.h"

using namespace monitorgraph;

namespace {

constexpr int kHeadingExtra = 3;  // the heading's font is 3 pixels taller
constexpr int kRuleCells = 50;    // the heading's rules are 50 cells long
const platform::Color kRuleGrey = platform::Rgb(170, 170, 170);
const platform::Color kGridGrey = platform::Rgb(100, 100, 100);

platform::Pen SolidPen(int width, platform::Color color) {
    return {platform::PenStyle::Solid, width, color};
}

void Line(platform::Canvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

}  // namespace

void CQVCOMView::DrawHeader(platform::Canvas& canvas, int sx) {
    const CQVCOMDoc* doc = GetDocument();
    const int cx = m_sizeCell.cx;
    const int cy = m_sizeCell.cy;
    // A log's heading stays in the window while the graph scrolls.
    const int x0 = OperatingMode() == ModeLogFile ? sx : 0;

    // The stored size is in tenths of a point: 160 gives a height of 16 + 3 = 19. The earlier font
    // returns right after the heading, so the file name and engine code keep the caller's font.
    const platform::Font previousFont =
        canvas.SelectFont(DisplayFont(doc->m_nFontSize / 10 + kHeadingExtra));
    canvas.TextOut(x0 + cx, cy / 3, InCurrentLanguage(monitortext::kMonitorHeading));
    canvas.SelectFont(previousFont);

    platform::Pen previousPen = canvas.SelectPen(SolidPen(3, kRuleGrey));
    Line(canvas, x0 + cx / 2 + 3, 2 * cy - 3, x0 + cx / 2 + kRuleCells * cx + 3, 2 * cy - 3);
    canvas.SelectPen(previousPen);
    if (OperatingMode() == ModeLogFile)
        canvas.TextOut(x0 + 25 * cx, cy / 2, doc->m_strDataFile);
    // Multiplying before halving keeps the half cell: 41 * cx / 2 is 20.5 cells, or 164 pixels at
    // cx = 8.
    canvas.TextOut(x0 + 41 * cx / 2, cy / 2, doc->m_strEngineCode);
    previousPen = canvas.SelectPen(SolidPen(2, platform::Rgb(0, 0, 0)));
    Line(canvas, x0 + cx / 2, 2 * cy, x0 + cx / 2 + kRuleCells * cx, 2 * cy);
    canvas.SelectPen(previousPen);
}

void CQVCOMView::DrawMonitorFrame(platform::Canvas& canvas, int sx, int sy) {
    const int cx = m_sizeCell.cx;
    const int cy = m_sizeCell.cy;
    const bool log = OperatingMode() == ModeLogFile;
    // Only a log's frame moves with the scroll position. The time axis lies below the traces' zero
    // line at 25 cells, by 1 pixel for a log and by 2 otherwise.
    const int left = kLeftCells * cx + (log ? sx : 0);
    const int bottom = kBottomCells * cy + (log ? 1 : 2);
    const int top = bottom - kHeightCells * cy;

    platform::Pen previousPen = canvas.SelectPen(SolidPen(2, platform::Rgb(0, 0, 0)));
    Line(canvas, left, bottom, left + kWidth, bottom);
    Line(canvas, left, bottom, left, top);
    canvas.SelectPen({platform::PenStyle::Dot, 1, kGridGrey});
    // Starts one step in because the vertical axis already stands at 0; the lines fall at 100, 200
    // and so on to 500.
    for (int x = kGridStep; x <= kWidth; x += kGridStep)
        Line(canvas, left + x, bottom, left + x, top);
    canvas.SelectPen(previousPen);
    // Shows the cell indices left by the last MapCellIndex call; nothing is looked up here.
    if (GetDocument()->m_wExtInput == 0)
        DrawMapCellText(canvas, sx, sy);
}

// The strip is one pixel wide and as high as the graph. A second call with the same x restores the
// pixels, which is how DrawMarker removes an old line. The caller adds the graph's left edge to x.
void CQVCOMView::InvertGraphColumn(platform::Canvas& canvas, int x) {
    const int cy = m_sizeCell.cy;
    canvas.InvertRect({x, (kBottomCells - kHeightCells) * cy, x + 1, kBottomCells * cy});
}

void CQVCOMView::DrawPauseMark(platform::Canvas& canvas) {
    const CQVCOMDoc* doc = GetDocument();
    if (doc && doc->m_bSampling == 0)
        canvas.TextOut(18 * m_sizeCell.cx, 3 * m_sizeCell.cy,
                       InCurrentLanguage(monitortext::kPauseMark));
}

// Puts the mark up as soon as recording pauses, without waiting for a full draw; if no canvas can
// be had, it does nothing.
void CQVCOMView::ShowPauseMark() {
    if (std::unique_ptr<platform::WindowCanvas> dc = GetLogicalDC())
        DrawPauseMark(*dc);
}
