// The timing and temperature pages: start timing, low water temperature
// (two forms), high water temperature with its load row, cold idle target.

#include "resources/IgnitionTexts.h"
#include "settings/ignition/IgniteView.h"
#include "settings/ignition/IgnitionPainting.h"

namespace {

using namespace ignitionpaint;
using namespace ignitiontext;

constexpr int kPressureAxis = 10;  // m_aVariant[28]: the load axis is absolute pressure

// The selection box of a two-column table of rows rows from x (quarter cells).
void TwoColumnSelection(PageCanvas& pc, int x, int rows, int cell) {
    // Cells run down the left column first, then down the right: with two rows, cell 3 gives
    // column 1 and row 1, so the box starts at x + 20 on the second row.
    const int column = cell / rows;
    const int row = cell % rows;
    pc.SelectionBox(x + 20 * column, RowTop(row), x + 20 + 20 * column, RowTop(row) + 6);
}

}  // namespace

// Cells 0 and 1 hold the two speeds, 2 and 3 their timings. The cursor is limited before anything
// reads it, because the selection box is computed straight from m_nCursor.
void CIgniteView::DrawStartTimingPage(PageCanvas& pc) {
    const CQVCOMDoc& doc = *GetDocument();
    LimitCursor();
    pc.Outline(112, 36, 152, 54);
    pc.VLines({132}, 36, 54);
    pc.HLines({42, 48}, 112, 152);
    pc.TextCentred(112, 132, kHeaderText, InCurrentLanguage(kSpeed));
    pc.TextCentred(132, 152, kHeaderText, InCurrentLanguage(kTiming));
    Title(pc, doc, kStartTimingTitle);

    GraphFrame(pc, 80, 84, kSpeed);
    pc.TextCentred(8, 40, kTitleY, InCurrentLanguage(kTiming));
    static constexpr Tick kTicks[] = {
        {28, "0"}, {38, "200"}, {51, "400"}, {64, "600"}, {77, "800"}};
    Ticks(pc, kTicks);
    // The axis at 28 is speed 0 and each 200 takes 13 quarter cells, so 800 lies at 28 + 4 * 13 =
    // 80; a tick's text starts 3 to the left of its line.
    DrawGraphGrid(pc, {41, 54, 67, 80}, kGridCyan);

    const BackgroundKeeper keeper(pc.Dc());
    const int c = m_nCursor;
    TwoColumnSelection(pc, 112, 2, c);
    for (int k = 0; k < 2; ++k) {
        // The raw speed counts tens, so raw 60 shows as 600; the timing in cell 2 + k is shown as
        // stored.
        pc.Value(118, RowText(k), CellText(k, Shown("%3d", CellRaw(k) * 10)), c == k);
        pc.Value(142, RowText(k), CellText(2 + k, Shown("%2d", CellRaw(2 + k))), c == 2 + k);
    }
    TakeGraphScale();
    const GraphGeometry g{{m_cxCell, m_cyCell}, m_anGraphScale[0]};
    // Dividing by 5 first rounds as ScaleLabelY does, which keeps text and height in step: a scale
    // of 50 gives 10 for k = 1 and 20 for k = 2.
    DrawScaleLabels(pc, g, 22, [&](int k) { return Shown("%2d", g.scale / 5 * k); });
    DrawGraph(pc);
}

void CIgniteView::DrawLowWaterTempPage(PageCanvas& pc) {
    const CQVCOMDoc& doc = *GetDocument();
    const bool points = doc.m_aVariant[kIgnitionLayout] == kIgnitionPointLayout;
    LimitCursor();
    // The header and each row are 6 quarter cells high: 36 + 6 + 2 * 6 = 54 for two points, 36 + 6
    // + 4 * 6 = 66 for four fixed temperatures.
    const int bottom = points ? 54 : 66;
    pc.Outline(100, 36, 140, bottom);
    pc.VLines({120}, 36, bottom);
    if (points)
        pc.HLines({42, 48}, 100, 140);
    else
        pc.HLines({42, 48, 54, 60}, 100, 140);
    pc.TextCentred(100, 120, kHeaderText, InCurrentLanguage(kTemperatureC));
    pc.TextCentred(120, 140, kHeaderText, InCurrentLanguage(kTiming));
    Title(pc, doc, points ? kLowWaterRetardTitle : kLowWaterAdvanceTitle);

    GraphFrame(pc, 84, 84, kTemperature);
    pc.Text(16, kTitleY, InCurrentLanguage(kTiming));
    // Both forms share these lines, 30 degrees apart, but not their meaning: the line at 40 is 0
    // with two points and -30 with fixed temperatures, so a change here must suit both tick
    // tables.
    DrawGraphGrid(pc, {40, 52, 64, 76}, kGridCyan);
    if (points) {
        static constexpr Tick kTicks[] = {
            {24, "-30"}, {40, "0"}, {50, "30"}, {62, "60"}, {74, "90"}};
        Ticks(pc, kTicks);
    } else {
        static constexpr Tick kTicks[] = {{36, "-30"}, {52, "0"}, {62, "30"}, {74, "60"}};
        Ticks(pc, kTicks);
        // Warmest first, so cell 0 belongs to 60 and cell 3 to -30, the reverse of the graph's
        // axis from left to right.
        static constexpr const char* kRows[] = {" 60", " 30", "  0", "-30"};
        for (int k = 0; k < 4; ++k)
            pc.Text(106, RowText(k), kRows[k]);
    }

    const BackgroundKeeper keeper(pc.Dc());
    const int c = m_nCursor;
    if (points) {
        TwoColumnSelection(pc, 100, 2, c);
        for (int k = 0; k < 2; ++k) {
            // Temperatures are stored 80 higher than shown: raw 50 shows as -30.
            pc.Value(106, RowText(k), CellText(k, Shown("%3d", CellRaw(k) - 80)), c == k);
            pc.Value(126, RowText(k), CellText(2 + k, Shown("%3d", CellRaw(2 + k))), c == 2 + k);
        }
    } else {
        pc.SelectionBox(120, RowTop(c), 140, RowTop(c) + 6);
        for (int k = 0; k < 4; ++k)
            pc.Value(126, RowText(k), CellText(k, Shown("%3d", CellRaw(k))), c == k);
    }
    TakeGraphScale();
    const GraphGeometry g{{m_cxCell, m_cyCell}, m_anGraphScale[1]};
    DrawScaleLabels(pc, g, 21, [&](int k) { return Shown("%3d", g.scale / 5 * k); });
    DrawGraph(pc);
}

void CIgniteView::DrawHighWaterTempPage(PageCanvas& pc) {
    const CQVCOMDoc& doc = *GetDocument();
    LimitCursor();
    pc.Outline(112, 36, 152, 54);
    pc.VLines({132}, 36, 54);
    pc.HLines({42, 48}, 112, 152);
    pc.Outline(96, 76, 152, 82);
    pc.VLines({112, 132}, 76, 82);
    pc.TextCentred(112, 132, kHeaderText, InCurrentLanguage(kTemperatureC));
    pc.TextCentred(132, 152, kHeaderText, InCurrentLanguage(kTiming));
    pc.TextCentred(96, 112, 77,
                   InCurrentLanguage(doc.m_aVariant[28] == kPressureAxis ? kPressure : kLoad));
    Title(pc, doc, kHighWaterTitle);

    GraphFrame(pc, 76, 76, kTemperature);
    pc.Text(16, kTitleY, InCurrentLanguage(kTiming));
    static constexpr Tick kTicks[] = {{26, "80"}, {42, "100"}, {58, "120"}, {74, "140"}};
    Ticks(pc, kTicks);
    DrawGraphGrid(pc, {44, 60, 76}, kGridCyan);

    const BackgroundKeeper keeper(pc.Dc());
    const int c = m_nCursor;
    // Cells 0 to 3 lie in the upper table, 4 and 5 in the separate row below: cell 5 gives a box
    // from 132 to 152.
    if (c <= 3)
        TwoColumnSelection(pc, 112, 2, c);
    else
        pc.SelectionBox(112 + 20 * (c - 4), 76, 132 + 20 * (c - 4), 82);
    for (int k = 0; k < 2; ++k) {
        pc.Value(118, RowText(k), CellText(k, Shown("%3d", CellRaw(k) - 80)), c == k);
        pc.Value(142, RowText(k), CellText(2 + k, Shown("%3d", CellRaw(2 + k))), c == 2 + k);
    }
    // The raw value counts in 256s whichever heading is shown: raw 40 gives 10240.
    pc.Value(118, 77, CellText(4, Shown("%5d", CellRaw(4) * 256)), c == 4);
    pc.Value(138, 77, CellText(5, Shown("%5d", CellRaw(5) * 256)), c == 5);
    TakeGraphScale();
    const GraphGeometry g{{m_cxCell, m_cyCell}, m_anGraphScale[2]};
    DrawScaleLabels(pc, g, 21, [&](int k) { return Shown("%3d", g.scale / 5 * k); });
    DrawGraph(pc);
}

// A table without a graph, so no scale is taken. Raw values are coarse: speed deviation in steps
// of 4 (raw 50 shows 200), pressure in steps of 256.
void CIgniteView::DrawColdIdleTargetPage(PageCanvas& pc) {
    const CQVCOMDoc& doc = *GetDocument();
    LimitCursor();
    pc.Outline(80, 36, 120, 54);
    pc.VLines({100}, 36, 54);
    pc.HLines({42, 48, 54}, 80, 120);
    pc.TextCentred(80, 100, kHeaderText, InCurrentLanguage(kSpeedDeviation));
    pc.TextCentred(100, 120, kHeaderText, InCurrentLanguage(kPressure));
    Title(pc, doc, kColdIdleTargetTitle);

    const BackgroundKeeper keeper(pc.Dc());
    const int c = m_nCursor;
    TwoColumnSelection(pc, 80, 2, c);
    for (int k = 0; k < 2; ++k) {
        pc.Value(88, RowText(k), CellText(k, Shown("%4d", CellRaw(k) * 4)), c == k);
        pc.Value(104, RowText(k), CellText(2 + k, Shown("%5d", CellRaw(2 + k) * 256)), c == 2 + k);
    }
}
