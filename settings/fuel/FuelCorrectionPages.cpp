// The temperature and throttle correction pages.

#include <algorithm>
#include <string>

#include "document/blocks/FuelBlockFields.h"
#include "resources/FuelTexts.h"
#include "settings/fuel/FuelPainting.h"
#include "settings/fuel/FuelView.h"

namespace {

using namespace fuelpaint;
using namespace fueltext;

constexpr int kPressureAxis = 10;  // m_aVariant[28]: the load axis is absolute pressure

namespace f = fuelfield;

const LocalText& LoadCaption(const CQVCOMDoc& doc) {
    return doc.m_aVariant[28] == kPressureAxis ? kPressure : kLoad;
}

// Expects a count from 1 to 7: the array has seven bytes, and a larger count would read past them.
int MaxOf(const std::array<std::uint8_t, 7>& values, int count) {
    return *std::max_element(values.begin(), values.begin() + count);
}

}  // namespace

void CFuelView::RaiseHighWaterTemps() {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    // Lifts both stored bytes to at least 140 in the document itself; a second call changes
    // nothing. DrawHighWaterTempPage shows the bytes as they are and relies on this having run.
    for (std::size_t position : {71u, 72u}) {
        if (doc->m_abFuelSetting[position] < 140)
            doc->m_abFuelSetting[position] = 140;
    }
}

void CFuelView::DrawLowWaterTempPage(PageCanvas& pc) {
    const CQVCOMDoc& doc = *GetDocument();
    const bool pressure = doc.m_aVariant[28] == kPressureAxis;
    // Positions are quarter cells, and the table must line up with the boxes of PressBoxes:
    // 120-140 and 140-160 are the columns that take a press.
    pc.Outline(100, 36, 160, 78);
    pc.VLines({120, 140}, 36, 78);
    pc.HLines({42, 48, 54, 60, 66, 72}, 100, 160);
    pc.Outline(96, 84, 152, 90);
    pc.VLines({134, 114}, 84, 90);
    pc.TextCentred(100, 120, kHeaderText, InCurrentLanguage(kTemperatureC));
    pc.TextCentred(120, 140, kHeaderText, InCurrentLanguage(pressure ? kLowPressure : kLowLoad));
    pc.TextCentred(140, 160, kHeaderText, InCurrentLanguage(pressure ? kHighPressure : kHighLoad));
    pc.TextCentred(96, 114, 85, InCurrentLanguage(LoadCaption(doc)));
    // The temperatures are fixed text with the hottest on top, while the graph axis starts with
    // -30 on the left, so row 0 belongs to the right end of the curve.
    static constexpr const char* kRows[] = {" 80", " 50", " 30", " 10", "-10", "-30"};
    for (int k = 0; k < 6; ++k)
        pc.Text(106, RowText(k), kRows[k]);

    GraphFrame(pc, 84, 84, kTemperature, &kCorrection);
    DrawGraphGrid(pc, {36, 44, 52, 60, 68, 76, 84}, kGridCyan);
    static constexpr Tick kTicks[] = {{32, "-30"}, {40, "-10"}, {50, "10"},
                                      {58, "30"},  {66, "50"},  {74, "80"}};
    Ticks(pc, kTicks);
    pc.TextCentredIn(TitleFont(doc), 32, 168, kTitleY, InCurrentLanguage(kLowWaterTempTitle));

    // LimitCursor has to run before the cursor is copied, because the last else below would draw
    // the box of cell 13 for a larger number.
    LimitCursor();
    const BackgroundKeeper keeper(pc.Dc());
    const int c = m_nCursor;
    if (c <= 5)
        pc.SelectionBox(120, RowTop(c), 140, RowTop(c) + 6);
    else if (c <= 11)
        pc.SelectionBox(140, RowTop(c - 6), 160, RowTop(c - 6) + 6);
    else if (c == 12)
        pc.SelectionBox(114, 84, 134, 90);
    else
        pc.SelectionBox(134, 84, 152, 90);
    // Both columns share row k: cell k holds the first coefficient and cell 6 + k the second, and
    // the comparison with c singles out the cursor's value.
    for (int k = 0; k < 6; ++k) {
        pc.Value(126, RowText(k), CellText(f::kLowWaterCoefficients1.conversion, k), c == k);
        pc.Value(146, RowText(k), CellText(f::kLowWaterCoefficients2.conversion, 6 + k),
                 c == 6 + k);
    }
    pc.Value(120, 85, CellText(f::kLowWaterLimits.conversion, 12), c == 12);
    pc.Value(138, 85, CellText(f::kLowWaterLimits.conversion, 13), c == 13);

    const int m = std::max(MaxOf(m_abSnapA, 6), MaxOf(m_abSnapB, 6));
    // One maximum for both curves gives them a common scale. A highest byte of 128 gives 128 *
    // 1200 / 10 / 64 = 240; the divisors make 640 together, against 1280 on the other pages with
    // byte coefficients.
    m_anGraphMax[3] = GraphScale(((m * 1200) / 10) / 64);
    const GraphGeometry g = Geometry(3);
    // The labels divide the scale into fifths: with a scale of 250, k = 2 gives 100.
    DrawScaleLabels(pc, g, 18, [&](int k) { return Hundredths(g.scale * k / 5); });
    DrawGraph(pc);
}

void CFuelView::DrawHighWaterTempPage(PageCanvas& pc) {
    const CQVCOMDoc& doc = *GetDocument();
    pc.Outline(112, 36, 152, 54);
    pc.VLines({132}, 36, 54);
    pc.HLines({42, 48}, 112, 152);
    pc.Outline(96, 60, 152, 66);
    pc.VLines({134, 114}, 60, 66);
    pc.TextCentred(112, 132, kHeaderText, InCurrentLanguage(kTemperatureC));
    pc.TextCentred(132, 152, kHeaderText, InCurrentLanguage(kCorrection));
    pc.TextCentred(96, 114, 61, InCurrentLanguage(LoadCaption(doc)));

    GraphFrame(pc, 76, 76, kTemperature, &kCorrection);
    static constexpr Tick kTicks[] = {
        {26, "60"}, {38, "80"}, {50, "100"}, {62, "120"}, {74, "140"}};
    Ticks(pc, kTicks);
    DrawGraphGrid(pc, {40, 52, 64, 76}, kGridLilac);
    pc.TextCentredIn(TitleFont(doc), 32, 168, kTitleY, InCurrentLanguage(kHighWaterTempTitle));

    LimitCursor();
    const BackgroundKeeper keeper(pc.Dc());
    const int c = m_nCursor;
    if (c <= 1)
        pc.SelectionBox(112, RowTop(c), 132, RowTop(c) + 6);
    else if (c <= 3)
        pc.SelectionBox(132, RowTop(c - 2), 152, RowTop(c - 2) + 6);
    else if (c == 4)
        pc.SelectionBox(114, 60, 134, 66);
    else
        pc.SelectionBox(134, 60, 152, 66);
    // The history step has raised temperatures below 60 °C already.
    for (int k = 0; k < 2; ++k) {
        pc.Value(118, RowText(k), CellText(f::kHighWaterTemps.conversion, k), c == k);
        pc.Value(136, RowText(k), CellText(f::kHighWaterCoefficients.conversion, 2 + k),
                 c == 2 + k);
    }
    pc.Value(118, 61, CellText(f::kHighWaterLimits.conversion, 4), c == 4);
    pc.Value(138, 61, CellText(f::kHighWaterLimits.conversion, 5), c == 5);

    // Two coefficients decide the scale here; a highest byte of 128 gives 128 * 1200 / 1280 = 120.
    m_anGraphMax[0] = GraphScale((MaxOf(m_abSnapB, 2) * 1200) / 1280);
    const GraphGeometry g = Geometry(0);
    DrawScaleLabels(pc, g, 18, [&](int k) {
        return k == 0 ? std::string("0  ") : Hundredths(g.scale * k / 5);
    });
    DrawGraph(pc);
}

void CFuelView::DrawHighIntakeTempPage(PageCanvas& pc) {
    const CQVCOMDoc& doc = *GetDocument();
    platform::Canvas& dc = pc.Dc();
    pc.Outline(112, 36, 152, 60);
    pc.VLines({132}, 36, 60);
    pc.HLines({42, 48, 54}, 112, 152);
    pc.Outline(96, 76, 152, 82);
    // The load box's inner line stands at 28⅓ cells.
    const int third = m_cxCell / 3 + 28 * m_cxCell - pc.Offset().x;
    // The line is placed in pixels, since 28⅓ cells is no whole number of quarter cells; drawing
    // straight on the canvas is also why the offset was subtracted by hand.
    dc.MoveTo(third, pc.Y(76));
    dc.LineTo(third, pc.Y(82));
    pc.VLines({132}, 76, 82);
    pc.TextCentred(112, 132, kHeaderText, InCurrentLanguage(kTemperatureC));
    pc.TextCentred(132, 152, kHeaderText, InCurrentLanguage(kCoefficient));
    pc.TextCentred(96, 114, 77, InCurrentLanguage(LoadCaption(doc)));
    GraphFrame(pc, 80, 80, kTemperature, &kCoefficient);

    // The temperature axis fits the document's breakpoints.
    const int d = doc.m_abFuelSetting[79] - 90;
    // Rounds d down to a ten for the left end: 45 gives 40 - 10 = 30, and 40 stays 40. A negative
    // d works too, since the division truncates towards zero: -5 gives 0 - 10 = -10.
    const int lo = (d / 10) * 10 - (d % 10 != 0 ? 10 : 0);
    const int e = doc.m_abFuelSetting[77] - 70;
    // Moves the right end up to a full ten: 93 gives 90 + 10 = 100, and 100 stays 100.
    const int hi = (e / 10) * 10 + (e % 10 != 0 ? 10 : 0);
    const int step = (hi - lo) / 4;
    // The last tick takes hi itself, so what the integer step leaves over falls into the last
    // interval: 30 to 100 has step 17 and gives 30, 47, 64, 81, 100.
    m_anIntakeTicks = {lo, lo + step, lo + 2 * step, lo + 3 * step, hi};
    static constexpr int kTickX[] = {27, 40, 53, 65, 78};
    for (std::size_t k = 0; k < 5; ++k)
        pc.Text(kTickX[k], kTickText, platform::Format("%d  ", m_anIntakeTicks[k]));
    DrawGraphGrid(pc, {41, 54, 67, 80}, kGridLilac);
    pc.TextCentredIn(TitleFont(doc), 24, 168, kTitleY, InCurrentLanguage(kHighIntakeTempTitle));

    LimitCursor();
    const BackgroundKeeper keeper(dc);
    const int c = m_nCursor;
    if (c <= 2) {
        pc.SelectionBox(112, RowTop(c), 132, RowTop(c) + 6);
    } else if (c <= 5) {
        pc.SelectionBox(132, RowTop(c - 3), 152, RowTop(c - 3) + 6);
    } else if (c == 6) {
        // Uses the same pixel position as the inner line, so the box closes on it; the other sides
        // are converted by X and Y.
        settingpage::DrawSelectionBox(dc, {third, pc.Y(76), pc.X(132), pc.Y(82)});
    } else {
        pc.SelectionBox(132, 76, 152, 82);
    }
    for (int k = 0; k < 3; ++k) {
        pc.Value(118, RowText(k), CellText(f::kHighIntakeTemps.conversion, k), c == k);
        pc.Value(138, RowText(k), CellText(f::kHighIntakeCoefficients.conversion, 3 + k),
                 c == 3 + k);
    }
    pc.Value(118, 77, CellText(f::kHighIntakeLimits.conversion, 6), c == 6);
    pc.Value(138, 77, CellText(f::kHighIntakeLimits.conversion, 7), c == 7);

    m_anGraphMax[4] = GraphScale((MaxOf(m_abSnapB, 3) * 1200) / 1280);
    const GraphGeometry g = Geometry(4);
    DrawScaleLabels(pc, g, 18, [&](int k) { return Hundredths(g.scale * k / 5); });
    DrawGraph(pc);
}

void CFuelView::DrawIntakeTempPage(PageCanvas& pc) {
    const CQVCOMDoc& doc = *GetDocument();
    pc.Outline(100, 36, 140, 78);
    pc.VLines({120}, 36, 78);
    pc.HLines({42, 48, 54, 60, 66, 72}, 100, 140);
    pc.TextCentred(100, 120, kHeaderText, InCurrentLanguage(kTemperatureC));
    pc.TextCentred(120, 140, kHeaderText, InCurrentLanguage(kCoefficient));
    static constexpr const char* kRows[] = {" 70", " 50", " 30", " 10", "-10", "-30"};
    for (int k = 0; k < 6; ++k)
        pc.Text(106, RowText(k), kRows[k]);
    GraphFrame(pc, 84, 84, kTemperature, &kCoefficient);
    DrawGraphGrid(pc, {36, 44, 52, 60, 68, 76, 84}, kGridCyan);
    static constexpr Tick kTicks[] = {{32, "-30"}, {40, "-10"}, {50, "10"},
                                      {58, "30"},  {66, "50"},  {74, "70"}};
    Ticks(pc, kTicks);
    pc.TextIn(TitleFont(doc), 72, kTitleY, InCurrentLanguage(kIntakeTempTitle));

    LimitCursor();
    const BackgroundKeeper keeper(pc.Dc());
    pc.SelectionBox(120, RowTop(m_nCursor), 140, RowTop(m_nCursor) + 6);
    for (int k = 0; k < 6; ++k) {
        pc.Value(122, RowText(k), CellText(f::kIntakeCorrections.conversion, k), k == m_nCursor);
    }

    const int m = *std::max_element(m_awSnapA.begin(), m_awSnapA.begin() + 6);
    // The scale is in thousandths on this page: a highest word of 256 gives 256 * 375 / 80 = 1200.
    m_anGraphMax[2] = GraphScale((static_cast<std::int64_t>(m) * 375) / 80);
    const GraphGeometry g = Geometry(2);
    // Whole part and first decimal are cut out separately, without rounding: scale 1500 with k = 3
    // gives 900 / 1000 = 0 and 9 % 10 = 9, shown as 0.9.
    DrawScaleLabels(pc, g, 18, [&](int k) {
        return platform::Format("%2d.%d", g.scale * k / 5 / 1000, (g.scale * k / 500) % 10);
    });
    DrawGraph(pc);
}

void CFuelView::DrawThrottlePage(PageCanvas& pc) {
    const CQVCOMDoc& doc = *GetDocument();
    pc.Outline(100, 36, 140, 78);
    pc.VLines({120}, 36, 78);
    pc.HLines({42, 48, 54, 60, 66, 72}, 100, 140);
    pc.TextCentred(100, 120, kHeaderText, InCurrentLanguage(kVoltageV));
    pc.TextCentred(120, 140, kHeaderText, InCurrentLanguage(kCorrection));
    GraphFrame(pc, 84, 84, kVoltage, &kCorrection);
    // Five volts share 14 cells, 2.8 cells each, which quarter cells cannot express, so the lines
    // are worked out in pixels. With a cell width of 10 they stand at 98, 126, 154, 182 and 210.
    std::vector<int> grid;
    for (int k = 1; k <= 5; ++k)
        grid.push_back((k * m_cxCell * 14) / 5 + 7 * m_cxCell);
    DrawGraphGridAt(pc, grid, kGridCyan);
    static constexpr const char* kVolts[] = {"0", "1.0", "2.0", "3.0", "4.0", "5.0"};
    for (int k = 0; k <= 5; ++k) {
        // The labels start half a cell left of their grid lines, at 6.5 instead of 7 cells, and
        // subtract the offset because they go straight to the canvas.
        const int x = 13 * m_cxCell / 2 + (k * m_cxCell * 14) / 5 - pc.Offset().x;
        pc.Dc().TextOut(x, pc.Y(kTickText), kVolts[k]);
    }
    pc.TextCentredIn(TitleFont(doc), 32, 168, kTitleY, InCurrentLanguage(kThrottleTitle));

    LimitCursor();
    const BackgroundKeeper keeper(pc.Dc());
    const int c = m_nCursor;
    if (c <= 5)
        pc.SelectionBox(100, RowTop(c), 120, RowTop(c) + 6);
    else
        pc.SelectionBox(120, RowTop(c - 6), 140, RowTop(c - 6) + 6);
    for (int k = 0; k < 6; ++k) {
        pc.Value(104, RowText(k), CellText(f::kThrottleVoltages.conversion, k), c == k);
        pc.Value(126, RowText(k), CellText(f::kThrottleCoefficients.conversion, 6 + k), c == 6 + k);
    }

    // The voltages do not affect the scale, which comes from m_abSnapB alone. DrawLowWaterTempPage
    // fills slot 3 as well, so the value has to be set afresh before this page draws its graph.
    m_anGraphMax[3] = GraphScale((MaxOf(m_abSnapB, 6) * 1200) / 1280);
    const GraphGeometry g = Geometry(3);
    DrawScaleLabels(pc, g, 18, [&](int k) { return Hundredths(g.scale * k / 5); });
    DrawGraph(pc);
}
