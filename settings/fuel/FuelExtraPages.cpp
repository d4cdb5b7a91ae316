// The fuel temperature and MOP high water temperature correction pages, and
// the fuel-cut recovery increase page.

#include <algorithm>
#include <string>

#include "document/blocks/FuelBlockFields.h"
#include "resources/FuelTexts.h"
#include "settings/fuel/FuelPainting.h"
#include "settings/fuel/FuelView.h"

namespace {

using namespace fuelpaint;
using namespace fueltext;

constexpr int kFuelCutRecoveryExt = 4;  // m_aExtVariant index

}  // namespace

// The two temperature pages differ in title, coefficient divisor and scale.
void CFuelView::DrawFuelTempCorrectionPage(PageCanvas& pc) {
    // The document is dereferenced without a test, so a painter may run only while the view has
    // one.
    const CQVCOMDoc& doc = *GetDocument();
    const bool mop = CurrentPage() == FuelPage::MopHighWaterTemp;
    pc.TextCentredIn(TitleFont(doc), 32, 168, kTitleY,
                     InCurrentLanguage(mop ? kMopTitle : kFuelTempTitle));
    pc.Outline(112, 36, 152, 60);
    pc.VLines({132}, 36, 60);
    pc.HLines({42, 48, 54}, 112, 152);
    pc.TextCentred(112, 132, kHeaderText, InCurrentLanguage(kTemperatureC));
    pc.TextCentred(132, 152, kHeaderText, InCurrentLanguage(kCoefficient));
    GraphFrame(pc, 80, 80, kTemperature, &kCoefficient);
    // These labels are fixed text, while BuildGraph spreads 120 raw steps over 13 cells; change
    // the two together.
    static constexpr Tick kTicks[] = {{27, "20"}, {40, "50"}, {53, "80"}, {65, "110"}, {78, "140"}};
    Ticks(pc, kTicks);
    DrawGraphGrid(pc, {41, 54, 67, 80}, kGridLilac);

    // The limit comes before the cursor is used for the box, since a cursor left from a longer
    // page could point below this table.
    LimitCursor();
    const BackgroundKeeper keeper(pc.Dc());
    const int c = m_nCursor;
    // Cells run down the first column, then the second: cell 4 is column 1, row 1, so its box
    // spans x 132 to 152.
    pc.SelectionBox(112 + 20 * (c / 3), RowTop(c % 3), 132 + 20 * (c / 3), RowTop(c % 3) + 6);
    const FuelField& temps = mop ? fuelfield::kMopTemps : fuelfield::kFuelTemps;
    const FuelField& coefficients =
        mop ? fuelfield::kMopCoefficients : fuelfield::kFuelTempCoefficients;
    for (int k = 0; k < 3; ++k) {
        pc.Value(118, RowText(k), CellText(temps.conversion, k), c == k);
        pc.Value(138, RowText(k), CellText(coefficients.conversion, 3 + k), c == 3 + k);
    }

    // The highest of the three coefficients in hundredths, plus a fifth for headroom. Byte 128 or
    // word 256 stands for 100 and gives 120.
    const int target =
        mop ? (1200 * *std::max_element(m_abSnapB.begin(), m_abSnapB.begin() + 3) / 10) / 128
            : 1200 * *std::max_element(m_awSnapA.begin(), m_awSnapA.begin() + 3) / 2560;
    // Slot 4 must be filled before Geometry reads it for the labels and DrawGraph reads it for the
    // curve.
    m_anGraphMax[4] = GraphScale(target);
    const GraphGeometry g = Geometry(4);
    DrawScaleLabels(pc, g, 18, [&](int k) { return Hundredths(g.scale / 5 * k); });
    DrawGraph(pc);
}

// The shared painter picks its form from CurrentPage(), not from this call, so this must be the
// current page.
void CFuelView::DrawMopHighWaterTempPage(PageCanvas& pc) {
    DrawFuelTempCorrectionPage(pc);
}

void CFuelView::DrawFuelCutRecoveryPage(PageCanvas& pc) {
    const CQVCOMDoc& doc = *GetDocument();
    platform::Canvas& dc = pc.Dc();
    pc.TextCentredIn(TitleFont(doc), 8, 168, kTitleY, InCurrentLanguage(kFuelCutRecoveryTitle));
    // The page has a single cell, so the cursor is reset even when the value is not shown.
    m_nCursor = 0;
    if (doc.m_aExtVariant[kFuelCutRecoveryExt] == -1)
        return;
    const BackgroundKeeper keeper(dc);
    pc.TextRight(76, 64, InCurrentLanguage(kFuelCutRecoveryTitle));
    pc.Text(132, 64, InCurrentLanguage(kMicroSec));
    const platform::Rect box{pc.X(88), pc.Y(64) - 2, pc.X(128), pc.Y(68) + 2};
    // The first corner is repeated to close the polyline.
    const std::vector<platform::Point> outline = {{box.left, box.top},
                                                  {box.left, box.bottom},
                                                  {box.right, box.bottom},
                                                  {box.right, box.top},
                                                  {box.left, box.top}};
    dc.Polyline(outline);
    settingpage::DrawSelectionBox(dc, box);
    dc.SetTextColor(settingpage::kWhite);
    // The shown number is four times the raw word: raw 250 reads 1000.
    pc.TextCentred(
        88, 128, 64,
        ValueOrUnread(CellUnread(0), platform::Format("%5d", 4 * doc.m_wFuelCutRecovery)));
    // Black is put back so that later text on this canvas does not come out white.
    dc.SetTextColor(settingpage::kBlack);
}
