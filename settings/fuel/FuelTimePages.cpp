// The dead time, acceleration enrichment and acceleration correction pages.

#include <algorithm>
#include <string>

#include "document/blocks/FuelBlockFields.h"
#include "resources/FuelTexts.h"
#include "settings/fuel/FuelPainting.h"
#include "settings/fuel/FuelView.h"

namespace {

using namespace fuelpaint;
using namespace fueltext;

namespace f = fuelfield;

}  // namespace

// Draws the table and graph frame first, then the cells, and the graph last, because its scale has
// to be worked out from the values before DrawGraph runs.
void CFuelView::DrawDeadTimePage(PageCanvas& pc) {
    const CQVCOMDoc& doc = *GetDocument();
    // Page set 1 is the one FuelPageSetOf gives for layout 30, the only layout with secondary
    // times. The flag settles the table's width, the number of cells and the values that count for
    // the graph's scale.
    const bool both = m_nPageSet == 1;
    const int right = both ? 168 : 144;
    pc.Outline(100, 36, right, 78);
    if (both)
        pc.VLines({120, 144}, 36, 78);
    else
        pc.VLines({120}, 36, 78);
    pc.HLines({42, 48, 54, 60, 66, 72}, 100, right);
    const int header = pc.Y(kHeaderText) + 1;
    settingpage::DrawTextCentred(pc.Dc(), pc.X(100), pc.X(120), header,
                                 InCurrentLanguage(kVoltageV));
    if (both) {
        settingpage::DrawTextCentred(pc.Dc(), pc.X(120), pc.X(144), header,
                                     InCurrentLanguage(kPrimaryTimeMs));
        settingpage::DrawTextCentred(pc.Dc(), pc.X(144), pc.X(168), header,
                                     InCurrentLanguage(kSecondaryTimeMs));
    } else {
        settingpage::DrawTextCentred(pc.Dc(), pc.X(120), pc.X(148), header,
                                     InCurrentLanguage(kTimeMs));
    }
    // The blank before 8 and 6 keeps the digits lined up with the two-digit rows.
    static constexpr const char* kRows[] = {"16", "14", "12", "10", " 8", " 6"};
    for (int k = 0; k < 6; ++k)
        pc.Text(107, RowText(k), kRows[k]);

    GraphFrame(pc, 84, 84, kVoltage, &kTime);
    DrawGraphGrid(pc, {36, 44, 52, 60, 68, 76, 84}, kGridCyan);
    static constexpr Tick kTicks[] = {{35, "6"},  {43, "8"},  {50, "10"},
                                      {58, "12"}, {66, "14"}, {74, "16"}};
    Ticks(pc, kTicks);
    pc.TextCentredIn(TitleFont(doc), 24, 168, kTitleY, InCurrentLanguage(kDeadTimeTitle));

    // Comes before any cell is drawn, so that the highlights follow the limited cursor.
    LimitCursor();
    const BackgroundKeeper keeper(pc.Dc());
    const int cells = both ? 12 : 6;
    // All boxes are painted before any value, so a box can't cover a neighbour's number. Cell 8
    // shows the mapping: row 8 % 6 = 2, in the right column starting at 144.
    for (int cell = 0; cell < cells; ++cell) {
        const int row = cell % 6;
        const int left = cell < 6 ? 120 : 144;
        if (InRange(cell))
            pc.SelectionBox(left, RowTop(row), left + 24, RowTop(row) + 6);
    }
    for (int cell = 0; cell < cells; ++cell)
        pc.Value(cell < 6 ? 128 : 152, RowText(cell % 6), CellText(f::kDeadTimes.conversion, cell),
                 InRange(cell));

    // The secondary values join the maximum only when their column is shown; otherwise they could
    // stretch the scale for a curve nobody sees. Six entries are always searched, so the iterator
    // can be dereferenced.
    int m = *std::max_element(m_awSnapA.begin(), m_awSnapA.begin() + 6);
    if (both)
        m = std::max<int>(m, *std::max_element(m_awSnapB.begin(), m_awSnapB.begin() + 6));
    // Multiplying before dividing keeps the remainder: for m = 625, 48 * 625 / 100 is 300, whereas
    // dividing first would give 288. The maximum has to be stored before Geometry is asked for the
    // same graph, 1.
    m_anGraphMax[1] = GraphScale(48 * m / 100);
    const GraphGeometry g = Geometry(1);
    // The scale is in hundredths and is divided into fifths: with a scale of 300 each part is 60,
    // and k = 3 gives 180, printed as 1.80.
    DrawScaleLabels(pc, g, 18, [&](int k) { return Hundredths(g.scale / 5 * k); });
    DrawGraph(pc);
}

// Works like the dead time page, but with three columns and a highlight on the cursor's cell alone
// instead of a range.
void CFuelView::DrawAccelEnrichmentPage(PageCanvas& pc) {
    const CQVCOMDoc& doc = *GetDocument();
    pc.Outline(100, 30, 160, 72);
    pc.VLines({120, 140}, 30, 72);
    pc.HLines({42, 48, 54, 60, 66}, 100, 160);
    pc.TextCentred(100, 120, 31, InCurrentLanguage(kEngineSpeed));
    pc.TextCentred(100, 120, kHeaderText, InCurrentLanguage(kRpmUnit));
    pc.TextCentred(120, 140, 31, InCurrentLanguage(kEnrichment));
    pc.TextCentred(120, 140, kHeaderText, InCurrentLanguage(kMsUnit));
    pc.TextCentred(140, 160, 31, InCurrentLanguage(kSubtraction));
    pc.TextCentred(140, 160, kHeaderText, InCurrentLanguage(kMsUnit));

    GraphFrame(pc, 88, 84, kEngineSpeed, nullptr);
    DrawGraphGrid(pc, {38, 48, 58, 68, 78, 88}, kGridCyan);
    static constexpr Tick kTicks[] = {{28, "0"},  {36, "20"},  {46, "40"}, {56, "60"},
                                      {66, "80"}, {76, "100"}, {86, "120"}};
    Ticks(pc, kTicks);
    pc.Text(92, 85, InCurrentLanguage(kHundredRpm));
    pc.TextCentredIn(TitleFont(doc), 24, 168, kTitleY, InCurrentLanguage(kAccelEnrichmentTitle));

    LimitCursor();
    const BackgroundKeeper keeper(pc.Dc());
    const int c = m_nCursor;
    // Follows the cell numbers of kAccelEnrichment, in which the leftmost column comes last.
    // Cursor 7 gives column 140 and row 7 % 5 = 2; cursor 12 gives column 100 and again row 2.
    const int column = c <= 4 ? 120 : c <= 9 ? 140 : 100;
    pc.SelectionBox(column, RowTop(c % 5), column + 20, RowTop(c % 5) + 6);
    for (int k = 0; k < 5; ++k) {
        pc.Value(104, RowText(k), CellText(f::kAccelSpeeds.conversion, 10 + k), c == 10 + k);
        pc.Value(124, RowText(k), CellText(f::kAccelEnrichment.conversion, k), c == k);
        pc.Value(144, RowText(k), CellText(f::kAccelDecrement.conversion, 5 + k), c == 5 + k);
    }

    // Both curves share one axis, so the larger of the two maxima decides.
    int m = std::max<int>(*std::max_element(m_awSnapA.begin(), m_awSnapA.begin() + 5),
                          *std::max_element(m_awSnapB.begin(), m_awSnapB.begin() + 5));
    // Cell 0 is counted as well, so the axis also covers its value when that is above the largest
    // of the snapshot.
    m = std::max(m, CellRaw(0));
    // Divided by 1000 and not by 100 as for dead time, since this axis is labelled in tenths: m =
    // 12500 gives 600.
    m_anGraphMax[5] = GraphScale(48 * m / 1000);
    const GraphGeometry g = Geometry(5);
    // With a scale of 300 each fifth is 60, so k = 2 gives 120, printed as 12.0.
    DrawScaleLabels(pc, g, 18, [&](int k) {
        const int v = g.scale / 5 * k;
        return platform::Format("%2d.%d", v / 10, v % 10);
    });
    DrawGraph(pc);
}

// The acceleration correction page and, with its own title, data and graph
// ends, the deceleration reduction page.
void CFuelView::DrawAccelCorrectionPage(PageCanvas& pc) {
    const CQVCOMDoc& doc = *GetDocument();
    // The page is recognised by what is current, not by a parameter, so this painter has to run
    // while the page it draws is the selected one.
    const bool decel = CurrentPage() == FuelPage::DecelReduction;
    const int right = decel ? 80 : 84;
    pc.Outline(112, 36, 152, 60);
    pc.VLines({132}, 36, 60);
    pc.HLines({42, 48, 54}, 112, 152);
    pc.TextCentred(112, 132, kHeaderText, InCurrentLanguage(kVoltageV));
    pc.TextCentred(132, 152, kHeaderText, InCurrentLanguage(kCorrectionCoefficient));

    GraphFrame(pc, right, right, kThrottleChange, &kCoefficient);
    if (decel)
        DrawGraphGrid(pc, {36, 44, 52, 60, 68, 76}, kGridCyan);
    else
        DrawGraphGrid(pc, {36, 44, 52, 60, 68, 76, 84}, kGridCyan);
    static constexpr const char* kFractions[] = {"0", "2", "4", "6", "8"};
    // Labels below one stand 8 units apart from 26 to 58; 1.0 and 1.2 carry on at 66 and 74 but
    // have a whole part, so they are written separately.
    for (int k = 0; k < 5; ++k)
        pc.Text(26 + 8 * k, kTickText, platform::Format(decel ? ".%s" : " .%s", kFractions[k]));
    pc.Text(66, kTickText, "1.0");
    pc.Text(74, kTickText, "1.2");
    const int h = m_cyCell;
    // These labels go straight to the device context, so the scroll offset is subtracted by hand.
    // Zero sits at 20.5 cell heights, and each half is 6.5 higher: with h = 16 the steps are 104
    // and 208 pixels. Working in hundredths allows the half cell without floating point.
    const int y0 = 41 * h / 2 - pc.Offset().y;
    pc.Dc().TextOut(pc.X(20), y0, "0");
    pc.Dc().TextOut(pc.X(20), y0 - 650 * h / 100, "0.5");
    pc.Dc().TextOut(pc.X(20), y0 - 1300 * h / 100, "1.0");
    pc.TextCentredIn(TitleFont(doc), 24, 168, kTitleY,
                     InCurrentLanguage(decel ? kDecelTitle : kAccelCorrectionTitle));

    LimitCursor();
    const BackgroundKeeper keeper(pc.Dc());
    const int c = m_nCursor;
    // Three cells to a column: cursor 4 gives column 4 / 3 = 1, so the box runs from 132 to 152,
    // in row 4 % 3 = 1.
    pc.SelectionBox(112 + 20 * (c / 3), RowTop(c % 3), 132 + 20 * (c / 3), RowTop(c % 3) + 6);
    for (int k = 0; k < 3; ++k) {
        // The deceleration reduction's points and coefficients read the same way.
        pc.Value(118, RowText(k), CellText(f::kAccelVoltages.conversion, k), c == k);
        pc.Value(138, RowText(k), CellText(f::kAccelCoefficients.conversion, 3 + k), c == 3 + k);
    }
    // A fixed scale, unlike the time graphs: coefficients are limited to 256 on both pages, and
    // the axis labels above are fixed text. A scale taken from the data would no longer match
    // them.
    m_anGraphMax[6] = 100;
    DrawGraph(pc);
}

// The shared painter finds out for itself that this page is current and switches title, tick
// labels and graph ends.
void CFuelView::DrawDecelReductionPage(PageCanvas& pc) {
    DrawAccelCorrectionPage(pc);
}
