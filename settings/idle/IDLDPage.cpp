// The IDLE-D page: its title, the table of points 2-5 with the cursor's
// cell, and the graph of all five captured points against the boost
// pressure. Positions are quarter cells unless they say otherwise.

#include <cmath>
#include <string>
#include <vector>

#include "document/QVCOMDoc.h"
#include "platform/text.h"
#include "resources/IdleTexts.h"
#include "settings/idle/IDLDView.h"
#include "settings/kit/SettingPage.h"

namespace {

constexpr int kTableLeft = 100;   // x 25 cells
constexpr int kDivider = 124;     // x 31
constexpr int kTableRight = 148;  // x 37
constexpr int kTableTop = 36;     // y 9
// Equals kFirstRowTop + kTableRows × kRowHeight, 42 + 4 × 6, and has to change with any of them.
constexpr int kTableBottom = 66;  // y 16.5
constexpr int kCaptionY = 37;     // y 9.25
constexpr int kFirstRowTop = 42;  // y 10.5; rows 1.5 cells high
constexpr int kRowHeight = 6;
constexpr int kTextBelowRowTop = 1;
// One row more than the cursor can reach: its six cells cover three rows, so the last row is for
// display.
constexpr int kTableRows = 4;  // points 2-5

// The pressure axis: x = 7 + (p + 800) × 0.0175 cells, labelled every 2.8
// cells from -800 to 0.
constexpr double kGraphLeftCells = 7.0;
constexpr double kPressureOrigin = 800.0;
// Spreads 800 mmHg over 14 cells, from x 7 to x 21.
constexpr double kCellsPerMmHg = 0.0175;
// One tick is 160 mmHg, as 160 × 0.0175 = 2.8. This must change with the scale above, or the
// labels no longer match the curve.
constexpr double kTickPitchCells = 2.8;

// The result is in document pixels, cut to a whole pixel. At -760 mmHg and a cell width of 8 it is
// 7 + 40 × 0.0175 = 7.7 cells, 61.6, so 61.
int PressureX(double pressure, int w) {
    return static_cast<int>(
        std::trunc((kGraphLeftCells + (pressure + kPressureOrigin) * kCellsPerMmHg) * w));
}

int TickX(int i, int w) {
    return static_cast<int>(std::trunc((kGraphLeftCells + kTickPitchCells * i) * w));
}

// A value centred in its cell, white over the selection box.
void CellText(PageCanvas& pc, int left, int right, int y, const std::string& text, bool selected) {
    pc.Dc().SetTextColor(selected ? settingpage::kWhite : settingpage::kBlack);
    pc.TextCentred(left, right, y, text);
    pc.Dc().SetTextColor(settingpage::kBlack);
}

}  // namespace

// Works from the captured points, not the document, so an edit reaches the graph only after
// CaptureValues. All five points are included, also the first, which the table leaves out.
Curve CIDLDView::BuildCurve() const {
    const GraphGeometry g{{m_cxCell, m_cyCell}, m_nLoadScale};
    Curve curve;
    for (std::size_t k = 0; k < kPoints; ++k)
        curve.points.push_back({PressureX(m_afSnap[k], m_cxCell), g.Level(m_awSnap[k])});
    curve.line = curve.points;
    return curve;
}

void CIDLDView::DrawPage(PageCanvas& pc) {
    // Must run before the table and graph are painted: a restored state changes the document and
    // retakes the capture, and both are read below.
    HistoryStep();
    // OnDraw calls this only when HasBlock() holds, which implies a document.
    const CQVCOMDoc& doc = *GetDocument();
    platform::Canvas& dc = pc.Dc();
    const int w = pc.W();

    pc.TextCentredIn(settingpage::DisplayFont(doc, 3, true), 16, 168, 24,
                     InCurrentLanguage(idletext::kIdleDTitle));

    // The table.
    pc.Outline(kTableLeft, kTableTop, kTableRight, kTableBottom);
    pc.VLines({kDivider}, kTableTop, kTableBottom);
    // These are the tops of the four rows, kFirstRowTop + kRowHeight × row, written out.
    pc.HLines({42, 48, 54, 60}, kTableLeft, kTableRight);
    pc.TextCentred(kTableLeft, kDivider, kCaptionY, InCurrentLanguage(idletext::kBoostColumn));
    pc.TextCentred(kDivider, kTableRight, kCaptionY, InCurrentLanguage(idletext::kLoadColumn));
    const platform::BackgroundMode background = dc.State().backgroundMode;
    if (m_nCursor >= 0 && m_nCursor < kCells) {
        const int left = m_nCursor % 2 == 0 ? kTableLeft : kDivider;
        // Drawn before the texts so that they stand on top of the box. Cell 3 is column 1 of row
        // 1: left 124, top 48.
        const int top = kFirstRowTop + kRowHeight * (m_nCursor / 2);
        pc.SelectionBox(left, top, left + (kDivider - kTableLeft), top + kRowHeight);
    }
    const bool unread = PageUnread();
    for (int row = 0; row < kTableRows; ++row) {
        // Row 0 shows index 1, the same shift as PointOfCell.
        const auto point = static_cast<std::size_t>(row + 1);
        const int y = kFirstRowTop + kRowHeight * row + kTextBelowRowTop;
        // Truncated towards zero, as in the entry box: -759.6 shows as -759.
        const int pressure = static_cast<int>(std::trunc(doc.m_IdleD.afPressure[point]));
        CellText(pc, kTableLeft, kDivider, y,
                 ValueOrUnread(unread, platform::Format("%4d", pressure)), m_nCursor == row * 2);
        CellText(pc, kDivider, kTableRight, y,
                 ValueOrUnread(unread, platform::Format("%5d", doc.m_IdleD.awValue[point])),
                 m_nCursor == row * 2 + 1);
    }
    dc.SetBackgroundMode(background);

    // The graph.
    const GraphGeometry g{{m_cxCell, m_cyCell}, m_nLoadScale};
    DrawGraphAxes(pc, 84);
    std::vector<int> grid;
    // Only the four inner ticks get a grid line; the labels below cover both ends as well.
    for (int i = 1; i <= 4; ++i)
        grid.push_back(TickX(i, w));
    DrawGraphGridAt(pc, grid, kGridCyan);
    for (int i = 0; i < 6; ++i) {
        // TickX gives document pixels, and this text goes straight to the canvas, so the scroll
        // offset is taken off here.
        const int x = TickX(i, w) - pc.Offset().x;
        settingpage::DrawTextCentred(
            dc, x, x, pc.Y(86),
            InCurrentLanguage(idletext::kPressureTicks[static_cast<std::size_t>(i)]));
    }
    // A scale of 15000 would give 6000 for k = 2.
    DrawScaleLabels(pc, g, 16, [&g](int k) { return platform::Format("%5d", k * g.scale / 5); });
    pc.Text(40, 92, InCurrentLanguage(idletext::kBoostAxis));
    pc.Text(24, 24, InCurrentLanguage(idletext::kLoadAxis));

    const Curve curves[] = {BuildCurve()};
    DrawCurves(pc, curves);
    // Both cells of a row mark the same point: cells 2 and 3 give index 2.
    if (m_nCursor >= 0 && m_nCursor < kCells)
        DrawCursorMarker(pc, curves[0].points[static_cast<std::size_t>(PointOfCell(m_nCursor))]);
}
