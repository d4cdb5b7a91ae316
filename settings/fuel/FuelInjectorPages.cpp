// The injector correction pages (both forms) and the start injection page.

#include <algorithm>
#include <string>

#include "document/blocks/FuelBlockFields.h"
#include "resources/FuelTexts.h"
#include "settings/fuel/FuelPainting.h"
#include "settings/fuel/FuelView.h"

namespace {

using namespace fuelpaint;
using namespace fueltext;

using enum FuelConversion;
namespace f = fuelfield;

// How each cell of the primary/secondary form reads, by cell.
constexpr FuelConversion kInjector30Texts[] = {f::kFrontRearCoefficients.conversion,
                                               f::kFrontRearCoefficients.conversion,
                                               f::kFrontRearTimes.conversion,
                                               f::kFrontRearTimes.conversion,
                                               f::kFrontRearTimes.conversion,
                                               f::kFrontRearTimes.conversion,
                                               f::kInjectorFlows.conversion,
                                               f::kInjectorFlows.conversion,
                                               f::kSecondaryMinTime.conversion,
                                               f::kPrimaryOpenRatio.conversion,
                                               f::kReductionWaitLoads.conversion,
                                               f::kReductionWaitLoads.conversion,
                                               f::kReductionWaitLoads.conversion,
                                               f::kReductionWaitCounts.conversion,
                                               f::kReductionWaitCounts.conversion,
                                               f::kReductionWaitCounts.conversion,
                                               f::kPrimaryInjMinTime};

}  // namespace

// The cursor's cell counts as selected even without a selection, so a painter can use this one
// test for both.
bool CFuelView::InRange(int cell) const {
    if (cell == m_nCursor)
        return true;
    // An end of -1 means there is no selection, whichever end it is.
    if (m_nSelFirst == -1 || m_nSelLast == -1)
        return false;
    // The two ends may be stored in either order: 7 and 3 cover cells 3 to 7 just as 3 and 7 do.
    return cell >= std::min(m_nSelFirst, m_nSelLast) && cell <= std::max(m_nSelFirst, m_nSelLast);
}

// Zero is also the answer when there is no document or no rule covers the cell, so a caller cannot
// tell that from a stored zero.
int CFuelView::CellRaw(int cell) const {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return 0;
    const FuelCellRule* rule = FindCellRule(FuelCellRules(CurrentPage(), *doc), cell);
    return rule ? FuelCellValue(*doc, *rule, cell).Get() : 0;
}

// Lowers the cursor to the page's last cell and leaves a smaller one alone: with last cell 5,
// cursor 9 becomes 5 and cursor 2 stays. The last cell depends on the document as well as the
// page, so painters call this on each draw, before they test or box the cursor.
void CFuelView::LimitCursor() {
    if (const CQVCOMDoc* doc = GetDocument())
        m_nCursor = std::min(m_nCursor, FuelLastCell(CurrentPage(), *doc));
}

void CFuelView::DrawInjectorPage(PageCanvas& pc) {
    const CQVCOMDoc& doc = *GetDocument();
    platform::Canvas& dc = pc.Dc();
    // This variant adds the conversion coefficient as cell 0, which moves the numbers of the table
    // cells below by one.
    const bool extra = doc.m_aVariant[16] != -1;
    pc.TextCentredIn(TitleFont(doc), 8, 168, kTitleY, InCurrentLanguage(kInjectorTitle));
    // The conversion coefficient's box, 2 pixels larger than its row.
    const platform::Rect box{pc.X(80), pc.Y(36) - 2, pc.X(120), pc.Y(40) + 2};
    if (extra) {
        pc.TextRight(76, 36, InCurrentLanguage(kConversionFactor));
        const std::vector<platform::Point> outline = {{box.left, box.top},
                                                      {box.left, box.bottom},
                                                      {box.right, box.bottom},
                                                      {box.right, box.top},
                                                      {box.left, box.top}};
        dc.Polyline(outline);
    }
    pc.Outline(68, 48, 116, 90);
    pc.VLines({96, 76}, 48, 90);
    // The header takes 48 to 54, and row k starts at 54 + 6 * k. The boxes and texts below repeat
    // that arithmetic, so a change of row height must reach them too.
    pc.HLines({54, 60, 66, 72, 78, 84}, 68, 116);
    for (int k = 0; k < 6; ++k)
        pc.Text(71, 55 + 6 * k, platform::Format("%d", k + 1));
    pc.TextCentred(76, 96, 49, InCurrentLanguage(kCoefficient));
    pc.TextCentred(96, 116, 49, InCurrentLanguage(kTimeMs));

    // InRange compares with the cursor, so the limit has to come before the first test below.
    LimitCursor();
    const BackgroundKeeper keeper(dc);
    // Without the conversion coefficient, the table holds coefficients in cells 0 to 5 and times
    // in 6 to 11. With it they become 1 to 6 and 7 to 12. These numbers must agree with the cell
    // rules, which CellText and the editing code look up by cell.
    const int first = extra ? 1 : 0;
    if (extra) {
        const bool selected = InRange(0);
        // The box is drawn before the value, so the text lies on top of it.
        if (selected)
            settingpage::DrawSelectionBox(dc, box);
        pc.Value(90, 36, CellText(f::kConversionFactor.conversion, 0), selected);
    }
    for (int k = 0; k < 6; ++k) {
        const int coefficient = first + k;
        // Row 2 with the conversion coefficient present gives coefficient cell 3 and time cell 9.
        const int offset = first + 6 + k;
        // The two columns are tested separately, so a selection may cover one cell of a row and
        // not the other.
        if (InRange(coefficient))
            pc.SelectionBox(76, 54 + 6 * k, 96, 60 + 6 * k);
        pc.Value(79, 55 + 6 * k, CellText(f::kInjectorCoefficients.conversion, coefficient),
                 InRange(coefficient));
        if (InRange(offset))
            pc.SelectionBox(96, 54 + 6 * k, 116, 60 + 6 * k);
        pc.Value(99, 55 + 6 * k, CellText(f::kInjectorTimes.conversion, offset), InRange(offset));
    }
}

// Cells are numbered across several small tables, and the cursor box, the text conversions and the
// text positions all depend on that one numbering.
void CFuelView::DrawInjectorPage30(PageCanvas& pc) {
    const CQVCOMDoc& doc = *GetDocument();
    platform::Canvas& dc = pc.Dc();
    // Governs the title, box and unit of the last value. The value itself is drawn by the cell
    // loop, whose count must therefore include cell 16 in the same case.
    const bool minTime = doc.m_aExtVariant[6] != -1;
    const platform::Font title = TitleFont(doc);
    pc.TextCentredIn(title, 16, 120, 28, InCurrentLanguage(kInjectorTitle));
    pc.TextIn(title, 136, 28, InCurrentLanguage(kInjectorFlowTitle));
    pc.TextIn(title, 80, 72, InCurrentLanguage(kReductionWaitTitle));
    pc.TextIn(title, 16, 72, InCurrentLanguage(kSecondaryMinTimeTitle));
    pc.TextIn(title, 16, 88, InCurrentLanguage(kSecondaryStartTitle));
    pc.TextIn(title, 40, 93, InCurrentLanguage(kPrimaryOpenRatioTitle));
    if (minTime)
        pc.TextIn(title, 136, 72, InCurrentLanguage(kPrimaryMinTimeTitle));

    // Coefficients and times.
    pc.Outline(16, 36, 120, 66);
    pc.VLines({40, 64, 92}, 36, 66);
    pc.HLines({42, 54}, 16, 120);
    // These lines start at 64, so front and rear are split into primary and secondary rows while
    // the coefficient column keeps one tall cell for both.
    pc.HLines({48, 60}, 64, 120);
    pc.TextCentred(40, 64, 37, InCurrentLanguage(kCoefficient));
    pc.TextCentred(92, 120, 37, InCurrentLanguage(kTimeMs));
    pc.TextCentred(16, 40, 46, InCurrentLanguage(kFront));
    pc.TextCentred(16, 40, 58, InCurrentLanguage(kRear));
    pc.TextCentred(64, 92, 43, InCurrentLanguage(kPrimary));
    pc.TextCentred(64, 92, 55, InCurrentLanguage(kPrimary));
    pc.TextCentred(64, 92, 49, InCurrentLanguage(kSecondary));
    pc.TextCentred(64, 92, 61, InCurrentLanguage(kSecondary));
    // Injector flows.
    pc.Outline(136, 36, 184, 54);
    pc.HLines({42, 48}, 136, 184);
    pc.VLines({160}, 36, 54);
    pc.TextCentred(160, 184, 37, InCurrentLanguage(kCcPerMin));
    pc.TextCentred(136, 160, 43, InCurrentLanguage(kPrimary));
    pc.TextCentred(136, 160, 49, InCurrentLanguage(kSecondary));
    // Reduction wait.
    pc.Outline(80, 80, 128, 104);
    pc.HLines({86, 92, 98}, 80, 128);
    pc.VLines({104}, 80, 104);
    pc.TextCentred(80, 104, 81, InCurrentLanguage(kLoad));
    pc.TextCentred(104, 128, 81, InCurrentLanguage(kCount));
    // Single values.
    pc.Outline(24, 80, 44, 86);
    pc.Text(48, 81, InCurrentLanguage(kMsec));
    pc.Text(48, 101, InCurrentLanguage(kOpenRatioRange));
    pc.Outline(24, 100, 44, 106);
    if (minTime) {
        pc.Outline(144, 80, 164, 86);
        pc.Text(168, 81, InCurrentLanguage(kUsec));
    }

    const platform::Rect cursorBox = CellRectInjector30(m_nCursor);
    // This box goes straight to the device canvas rather than through pc, so the page offset is
    // taken off by hand. It is drawn ahead of the texts to stay beneath them.
    settingpage::DrawSelectionBox(dc, cursorBox.Offset(-pc.Offset().x, -pc.Offset().y));
    const BackgroundKeeper keeper(dc);
    struct Shown {
        int x, y;
    };
    // Indexed by cell, in the same order as kInjector30Texts; both hold 17 entries. Cells 0 to 5
    // are coefficients and times, 6 and 7 flows, 8 and 9 single values, 10 to 12 loads, 13 to 15
    // counts, and 16 the optional minimum time. A new cell needs an entry in both.
    static constexpr Shown kAt[] = {{46, 46},  {46, 58},  {98, 43},  {98, 49},  {98, 55}, {98, 61},
                                    {166, 43}, {166, 49}, {28, 81},  {28, 101}, {88, 87}, {88, 93},
                                    {88, 99},  {114, 87}, {114, 93}, {114, 99}, {148, 81}};
    // The count comes from the document, so a form without the last value stops before its entry.
    // It must not exceed the 17 entries of the two tables.
    for (int cell = 0; cell < CountInjectorCells(FuelPage::Injector30, doc); ++cell) {
        const std::string text = CellText(kInjector30Texts[cell], cell);
        // Just the cursor's cell is shown as selected here; a wider selection is not marked as it
        // is on the other injector form.
        pc.Value(kAt[cell].x, kAt[cell].y, text, cell == m_nCursor);
    }
}

void CFuelView::DrawStartInjectionPage(PageCanvas& pc) {
    const CQVCOMDoc& doc = *GetDocument();
    pc.Outline(100, 36, 140, 78);
    pc.VLines({120}, 36, 78);
    pc.HLines({42, 48, 54, 60, 66, 72}, 100, 140);
    pc.TextCentred(100, 120, kHeaderText, InCurrentLanguage(kTemperatureC));
    pc.TextCentred(120, 140, kHeaderText, InCurrentLanguage(kTimeMs));
    // The row temperatures are fixed text, hottest first, while the graph's ticks rise from left
    // to right. That is why the curve builder puts row 5, -30, at the left and row 0, 80, at the
    // right.
    static constexpr const char* kRows[] = {" 80", " 50", " 30", " 10", "-10", "-30"};
    for (int k = 0; k < 6; ++k)
        pc.Text(106, RowText(k), kRows[k]);

    GraphFrame(pc, 84, 84, kTemperature, &kTime);
    static constexpr Tick kTicks[] = {{32, "-30"}, {40, "-10"}, {50, "10"},
                                      {58, "30"},  {66, "50"},  {74, "80"}};
    Ticks(pc, kTicks);
    DrawGraphGrid(pc, {36, 44, 52, 60, 68, 76, 84}, kGridCyan);
    pc.TextCentredIn(TitleFont(doc), 16, 168, kTitleY, InCurrentLanguage(kStartInjectionTitle));

    LimitCursor();
    const BackgroundKeeper keeper(pc.Dc());
    pc.SelectionBox(120, RowTop(m_nCursor), 140, RowTop(m_nCursor) + 6);
    for (int k = 0; k < 6; ++k) {
        pc.Value(124, RowText(k), CellText(f::kStartInjection.conversion, k), k == m_nCursor);
    }

    // Six rows are searched, the same six that the curve draws, so no point is left out of the
    // scale.
    const int m = *std::max_element(m_awSnapA.begin(), m_awSnapA.begin() + 6);
    // Uses the curve's own unit plus a fifth for headroom: raw 5000 gives 20, the height
    // BuildGraph gets from 5000 / 250, and so a target of 24. The slot is shared with the intake
    // temperature page, so it is refilled on each draw, before Geometry and DrawGraph read it.
    m_anGraphMax[2] = GraphScale(((m * 4) / 1000 * 12) / 10);
    const GraphGeometry g = Geometry(2);
    // Multiplying before dividing keeps the labels close to their true heights: for scale 24 and k
    // 4 it gives 19, where 24 / 5 * 4 would give 16.
    DrawScaleLabels(pc, g, 20, [&](int k) { return platform::Format("%3d", g.scale * k / 5); });
    DrawGraph(pc);
}
