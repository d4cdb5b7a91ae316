// The throttle, intake, coil and fuel-cut pages.

#include <array>

#include "resources/IgnitionTexts.h"
#include "settings/ignition/IgniteView.h"
#include "settings/ignition/IgnitionPainting.h"

namespace {

using namespace ignitionpaint;
using namespace ignitiontext;

// A timing 128 stands for 0 degrees: " %3d" from there up, "-%3d" below.
std::string SignedTiming(int degrees) {
    // The sign has a column of its own, so the digits line up in both cases: 5 gives "   5" and -5
    // gives "-  5".
    return degrees >= 0 ? Shown(" %3d", degrees) : Shown("-%3d", -degrees);
}

// The volts of a millivolt value, "%2d.%03d".
std::string Volts(int millivolts) {
    // The fraction is padded with zeros, so 2050 gives " 2.050" and not " 2.50".
    return platform::Format("%2d.%03d", millivolts / 1000, millivolts % 1000);
}

// The four-row table of both throttle pages, its graph frame and volt axis.
void ThrottleFrame(PageCanvas& pc, const CQVCOMDoc& doc, const LocalText& title) {
    pc.Outline(112, 36, 152, 66);
    pc.VLines({132}, 36, 66);
    pc.HLines({42, 48, 54, 60}, 112, 152);
    pc.TextCentred(112, 132, kHeaderText, InCurrentLanguage(kVoltsV));
    pc.TextCentred(132, 152, kHeaderText, InCurrentLanguage(kTiming));
    Title(pc, doc, title);
    GraphFrame(pc, 80, 84, kVolts);
    pc.TextCentred(8, 40, kTitleY, InCurrentLanguage(kTiming));
    // 0-5 V over 13 cells: a label and a grid line every 2.6 cells.
    constexpr std::array<int, 6> kLabelMilli = {6750, 9350, 11950, 14550, 17150, 19750};
    for (int k = 0; k < 6; ++k)
        TextAtMilli(pc, kLabelMilli[static_cast<std::size_t>(k)], kTickText, Shown("%d", k));
    // The lines stand at 9.6, 12.2 and so on up to 20 cells, which are not whole quarter cells.
    // They are therefore worked out in thousandths of a cell and divided only after multiplying by
    // the cell width, to keep the fraction. The loop starts at 1 because 0 V falls on the axis at
    // cell 7.
    std::vector<int> grid;
    for (int k = 1; k <= 5; ++k)
        grid.push_back((7000 + 2600 * k) * pc.W() / 1000);
    DrawGraphGridAt(pc, grid, kGridCyan);
}

// The six-row table of both coil pages with its headers and graph frame.
void SixRowFrame(PageCanvas& pc, const CQVCOMDoc& doc, const LocalText& title,
                 const LocalText& left, const LocalText& right, const LocalText& xCaption) {
    // One header row from 36 to 42 and six rows of 6 down to 78; the row lines and the outline
    // have to change together.
    pc.Outline(100, 36, 140, 78);
    pc.VLines({120}, 36, 78);
    pc.HLines({42, 48, 54, 60, 66, 72}, 100, 140);
    pc.TextCentred(100, 120, kHeaderText, InCurrentLanguage(left));
    pc.TextCentred(120, 140, kHeaderText, InCurrentLanguage(right));
    Title(pc, doc, title);
    GraphFrame(pc, 84, 84, xCaption);
    DrawGraphGrid(pc, {36, 44, 52, 60, 68, 76, 84}, kGridCyan);
}

}  // namespace

void CIgniteView::DrawThrottleRetardPage(PageCanvas& pc) {
    const CQVCOMDoc& doc = *GetDocument();
    // The cursor is brought into range first, since the selection box below is placed from it
    // without a further check.
    LimitCursor();
    ThrottleFrame(pc, doc, kThrottleRetardTitle);
    const BackgroundKeeper keeper(pc.Dc());
    const int c = m_nCursor;
    // Cells are numbered down each column of four, so the quotient is the column and the remainder
    // the row: cell 6 is the third row of the right column. The box comes before the values, which
    // are then drawn over it.
    pc.SelectionBox(112 + 20 * (c / 4), RowTop(c % 4), 132 + 20 * (c / 4), RowTop(c % 4) + 6);
    for (int k = 0; k < 4; ++k) {
        // The byte counts fiftieths of a volt: 123 gives 123 / 50 = 2 and 2460 % 1000 = 460, shown
        // as " 2.460".
        const int raw = CellRaw(k);
        pc.Value(116, RowText(k),
                 CellText(k, platform::Format("%2d.%03d", raw / 50, raw * 20 % 1000)), c == k);
        pc.Value(140, RowText(k), CellText(4 + k, Shown("%3d", CellRaw(4 + k))), c == 4 + k);
    }
    // Must come before the scale is read for the labels and before DrawGraph, which draws no curve
    // while the stored scale is not positive. Both throttle pages use slot 3, so the value left
    // there may belong to the other page.
    TakeGraphScale();
    const GraphGeometry g{{m_cxCell, m_cyCell}, m_anGraphScale[3]};
    DrawScaleLabels(pc, g, 21, [&](int k) { return Shown("%3d", g.scale / 5 * k); });
    DrawGraph(pc);
}

void CIgniteView::DrawThrottleCorrectionPage(PageCanvas& pc) {
    const CQVCOMDoc& doc = *GetDocument();
    LimitCursor();
    ThrottleFrame(pc, doc, kThrottleCorrectionTitle);
    const BackgroundKeeper keeper(pc.Dc());
    const int c = m_nCursor;
    pc.SelectionBox(112 + 20 * (c / 4), RowTop(c % 4), 132 + 20 * (c / 4), RowTop(c % 4) + 6);
    for (int k = 0; k < 4; ++k) {
        // Here the byte divides 5 V into 256 parts, unlike the fiftieths of the throttle retard
        // page: 128 gives 2500 mV, shown as " 2.500", and 255 gives 4980 mV.
        pc.Value(116, RowText(k), CellText(k, Volts(CellRaw(k) * 5000 / 256)), c == k);
        pc.Value(140, RowText(k), CellText(4 + k, SignedTiming(CellRaw(4 + k) - 128)), c == 4 + k);
    }
    // Sets m_nGraphMin as well as the full scale, so the lower end may be read only after this
    // call.
    TakeGraphScale();
    // The signed axis from m_nGraphMin to the full scale.
    const int low = m_nGraphMin;
    // The geometry takes the whole span, not the top value: from -10 to 25 the span is 35, the
    // label step is 7 and label 2 reads -10 + 14 = 4.
    const GraphGeometry g{{m_cxCell, m_cyCell}, m_anGraphScale[3] - low};
    DrawScaleLabels(pc, g, 19, [&](int k) { return SignedTiming(low + g.scale / 5 * k); });
    DrawGraph(pc);
}

void CIgniteView::DrawIntakeTempPage(PageCanvas& pc) {
    const CQVCOMDoc& doc = *GetDocument();
    LimitCursor();
    pc.Outline(112, 36, 152, 60);
    pc.VLines({132}, 36, 60);
    pc.HLines({42, 48, 54}, 112, 152);
    pc.TextCentred(112, 132, kHeaderText, InCurrentLanguage(kTemperatureC));
    pc.TextCentred(132, 152, kHeaderText, InCurrentLanguage(kTiming));
    Title(pc, doc, kIntakeTempTitle);
    GraphFrame(pc, 76, 84, kTemperature);
    pc.TextCentred(8, 40, kTitleY, InCurrentLanguage(kTiming));
    // A label every 3 cells for 25 degrees, each starting one cell left of its mark. BuildGraph
    // places the points on the same measure, 100 degrees over 12 cells from cell 7.
    for (int k = 0; k < 5; ++k)
        pc.Text(24 + 12 * k, kTickText, Shown("%d", 40 + 25 * k));
    DrawGraphGrid(pc, {40, 52, 64, 76}, kGridCyan);

    const BackgroundKeeper keeper(pc.Dc());
    const int c = m_nCursor;
    pc.SelectionBox(112 + 20 * (c / 3), RowTop(c % 3), 132 + 20 * (c / 3), RowTop(c % 3) + 6);
    for (int k = 0; k < 3; ++k) {
        // Temperatures are stored 80 above their Celsius value, so byte 120 shows as 40.
        pc.Value(119, RowText(k), CellText(k, Shown("%3d", CellRaw(k) - 80)), c == k);
        pc.Value(141, RowText(k), CellText(3 + k, Shown("%3d", CellRaw(3 + k))), c == 3 + k);
    }
    TakeGraphScale();
    const GraphGeometry g{{m_cxCell, m_cyCell}, m_anGraphScale[4]};
    DrawScaleLabels(pc, g, 21, [&](int k) { return Shown("%3d", g.scale / 5 * k); });
    DrawGraph(pc);
}

void CIgniteView::DrawCoilDwellPage(PageCanvas& pc) {
    const CQVCOMDoc& doc = *GetDocument();
    LimitCursor();
    // Layout 30 splits coil dwell over two pages with titles of their own; the other layouts have
    // a single page and title.
    const bool points = doc.m_aVariant[kIgnitionLayout] == kIgnitionPointLayout;
    const LocalText& title = !points                                      ? kCoilDwellTitle
                             : CurrentPage() == IgnitionPage::CoilDwellTr ? kCoilDwellTrTitle
                                                                          : kCoilDwellLdTitle;
    SixRowFrame(pc, doc, title, kEngineSpeed, kAngle, kSpeed);
    // The speed axis is not proportional: 400 to 1000 rpm takes two cells, as does 8000 to 10000.
    // The marks have to agree with the x cells that BuildGraph gives the coil dwell points.
    static constexpr Tick kTicks[] = {{27, "0"},  {35, "4"},  {42, "10"}, {50, "20"},
                                      {58, "40"}, {66, "60"}, {74, "80"}, {82, "100 (*100rpm)"}};
    Ticks(pc, kTicks);
    // The speeds are fixed captions and not cells. Row 0 is the highest speed, which matches
    // BuildGraph placing cell 0 at the right end.
    static constexpr const char* kRows[] = {"10000", " 8000", " 4000", " 2000", " 1000", "  400"};
    for (int k = 0; k < 6; ++k)
        pc.Text(105, RowText(k), kRows[k]);

    const BackgroundKeeper keeper(pc.Dc());
    const int c = m_nCursor;
    pc.SelectionBox(120, RowTop(c), 140, RowTop(c) + 6);
    for (int k = 0; k < 6; ++k)
        pc.Value(126, RowText(k), CellText(k, Shown("%3d", CellRaw(k))), c == k);
    TakeGraphScale();
    const GraphGeometry g{{m_cxCell, m_cyCell}, m_anGraphScale[5]};
    DrawScaleLabels(pc, g, 20, [&](int k) { return Shown("%3d", g.scale / 5 * k); });
    DrawGraph(pc);
}

void CIgniteView::DrawCoilDwellCorrectionPage(PageCanvas& pc) {
    const CQVCOMDoc& doc = *GetDocument();
    LimitCursor();
    SixRowFrame(pc, doc, kCoilCorrectionTitle, kVoltsV, kCoefficient, kVolts);
    // One-digit labels start an eighth of a cell left of their line, which whole quarter cells
    // cannot give. One volt takes one cell here, with 8 V at cell 11.
    TextAtMilli(pc, 8875, kTickText, "6");
    TextAtMilli(pc, 10875, kTickText, "8");
    static constexpr Tick kTicks[] = {{50, "10"}, {58, "12"}, {66, "14"}, {74, "16"}};
    Ticks(pc, kTicks);
    // The steps are uneven, 2 V down to 10 and then 1 V, just as BuildGraph spaces the points at
    // cells 19, 17, 15, 13, 12 and 11.
    static constexpr const char* kRows[] = {"16", "14", "12", "10", " 9", " 8"};
    for (int k = 0; k < 6; ++k)
        pc.TextCentred(100, 120, RowText(k), kRows[k]);

    const BackgroundKeeper keeper(pc.Dc());
    const int c = m_nCursor;
    pc.SelectionBox(120, RowTop(c), 140, RowTop(c) + 6);
    for (int k = 0; k < 6; ++k) {
        // Byte 64 stands for a coefficient of 1: 80 gives 1250, shown as "1.250", and 255 gives
        // 3984.
        const int thousandths = CellRaw(k) * 1000 / 64;
        pc.Value(124, RowText(k),
                 CellText(k, platform::Format("%d.%03d", thousandths / 1000, thousandths % 1000)),
                 c == k);
    }
    TakeGraphScale();
    const GraphGeometry g{{m_cxCell, m_cyCell}, m_anGraphScale[6]};
    // This page's full scale is in hundredths, so a scale of 200 has a step of 40 and label 1
    // reads "0.40".
    DrawScaleLabels(pc, g, 18, [&](int k) {
        const int v = g.scale / 5 * k;
        return platform::Format("%d.%02d", v / 100, v % 100);
    });
    DrawGraph(pc);
}

void CIgniteView::DrawFuelCutRetardPage(PageCanvas& pc) {
    const CQVCOMDoc& doc = *GetDocument();
    // This page has no graph slot, so it neither takes a scale nor draws a curve.
    LimitCursor();
    Title(pc, doc, kFuelCutRetardTitle);
    pc.TextRight(88, 55, InCurrentLanguage(kMaxRetard));
    pc.TextRight(88, 67, InCurrentLanguage(kRetardTdcs));
    pc.Outline(92, 54, 112, 60);
    pc.Outline(92, 66, 112, 72);
    pc.Text(114, 55, InCurrentLanguage(kDegreeUnit));
    pc.Text(114, 67, InCurrentLanguage(kTdcUnit));

    const BackgroundKeeper keeper(pc.Dc());
    const int c = m_nCursor;
    // The two fields stand 12 apart, which puts cell 1 at 66-72, the same place as its outline and
    // its hit box.
    pc.SelectionBox(92, 54 + 12 * c, 112, 60 + 12 * c);
    for (int k = 0; k < 2; ++k) {
        pc.Dc().SetTextColor(c == k ? settingpage::kWhite : settingpage::kBlack);
        pc.TextCentred(92, 112, 55 + 12 * k, CellText(k, Shown("%4d", CellRaw(k))));
    }
    // With the cursor on the second field the loop ends in white, which would otherwise carry over
    // to later text.
    pc.Dc().SetTextColor(settingpage::kBlack);
}
