// The pressure reading timing view: steps and entries of revs and angles
// with their order and bounds, the angle axis, the frame it sends, the
// mouse, and the history.

#include "engine_setting_fixture.h"
#include "settings/engine/PRTmView.h"
#include "settings/engine/PressureTimingRules.h"

namespace enginetest {
namespace {

using platform::key::kNext;
using platform::key::kPrior;

constexpr int kTimingModel = 9;
constexpr int kTimingVariant = 1;

// Bytes 0 to 4 hold the five revs in units of 40 rpm. The angles follow as words from byte 5, so
// point k has its angle at 5 + 2k, and the last one at bytes 13 and 14. Nothing is checked, so a
// test can place values at or beyond a bound.
void SetPoints(SetupImages& images, std::array<int, 5> revs, std::array<int, 5> angles) {
    for (std::size_t k = 0; k < 5; ++k) {
        images.m_abPressureReadTiming[k] = static_cast<std::uint8_t>(revs[k]);
        SetWordOf(images.m_abPressureReadTiming, static_cast<int>(5 + 2 * k), angles[k]);
    }
}

// Cells count along the rows, rev first and then angle: cell 4 is the rev of point 2 and cell 5
// its angle.
int CellValue(const SetupImages& images, int cell) {
    return cell % 2 == 0 ? TimingRev(images, cell / 2) : TimingAngle(images, cell / 2);
}

struct PrtmStepCase {
    const char* name;
    std::array<int, 5> revs;
    int cell;
    bool up, shift;
    int expected;
};

class TimingStepTest : public ::testing::TestWithParam<PrtmStepCase> {};

TEST_P(TimingStepTest, StepKeepsTheRevsFallingAndTheAnglesWithinRange) {
    const PrtmStepCase& c = GetParam();
    SetupImages images;
    // The same angles serve all cases: they lie at and next to both bounds, with 100 in the middle
    // for a free step.
    SetPoints(images, c.revs, {0, 1, 100, 249, 250});
    StepTimingCell(images, c.cell, c.up, c.shift);
    EXPECT_EQ(CellValue(images, c.cell), c.expected);
}

// Revs must fall strictly from point to point, and a step that would reach a neighbour is dropped,
// not shortened. With Shift the step is 2: 140 becomes 142, but 148 + 2 = 150 equals point 1, so
// 148 stays. Angles have no order and are held at their bounds instead: 249 + 2 = 251 becomes 250,
// and 1 - 2 becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Table, TimingStepTest,
    ::testing::Values(
        PrtmStepCase{"Point0At255Stays", {255, 100, 80, 40, 20}, 0, true, false, 255},
        PrtmStepCase{"Point4At0Stays", {255, 100, 80, 40, 0}, 8, false, false, 0},
        PrtmStepCase{"Point2BelowPoint1Stays", {200, 150, 149, 100, 50}, 4, true, false, 149},
        PrtmStepCase{"Point2ShiftUp", {200, 150, 140, 100, 50}, 4, true, true, 142},
        PrtmStepCase{
            "Point2ShiftReachingPoint1Stays", {200, 150, 148, 100, 50}, 4, true, true, 148},
        PrtmStepCase{"Point1DownToPoint2Stays", {200, 150, 149, 100, 50}, 2, false, false, 150},
        PrtmStepCase{"Point3HeldAtItsFloor", {200, 150, 100, 1, 0}, 6, false, false, 1},
        PrtmStepCase{"AngleShiftUp", {200, 150, 100, 50, 0}, 5, true, true, 102},
        PrtmStepCase{"AngleStopsAt250", {200, 150, 100, 50, 0}, 7, true, true, 250},
        PrtmStepCase{"AngleShiftDownStopsAt0", {200, 150, 100, 50, 0}, 3, false, true, 0},
        PrtmStepCase{"AngleDown", {200, 150, 100, 50, 0}, 1, false, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct PrtmEntryCase {
    const char* name;
    int cell;
    float typed;
    bool accepted;
    int stored;
};

class TimingEntryTest : public ::testing::TestWithParam<PrtmEntryCase> {};

TEST_P(TimingEntryTest, EntryIsStoredOrRefused) {
    const PrtmEntryCase& c = GetParam();
    SetupImages images;
    SetPoints(images, {200, 150, 125, 100, 50}, {10, 20, 30, 40, 50});
    // A copy of the whole block, so that a refused entry is shown to leave the other cells alone
    // too.
    const auto before = images.m_abPressureReadTiming;
    EXPECT_EQ(EnterTimingCell(images, c.cell, c.typed), c.accepted);
    if (c.accepted)
        EXPECT_EQ(CellValue(images, c.cell), c.stored);
    else
        EXPECT_EQ(images.m_abPressureReadTiming, before);
}

// The order is checked on the stored units, after the division by 40. 8000 / 40 = 200 equals point
// 0 and 5000 / 40 = 125 equals point 2, so both are refused. 6039 / 40 is cut to 150, equal to
// point 1, and is refused for point 0. Point 0 has no upper neighbour: 20000 / 40 = 500 is held at
// 255. An angle above 250 is refused rather than held, and 12.9 is cut to 12.
INSTANTIATE_TEST_SUITE_P(
    Table, TimingEntryTest,
    ::testing::Values(PrtmEntryCase{"Rev6000On1Stores150", 2, 6000.0F, true, 150},
                      PrtmEntryCase{"RevOfPoint0On1Refused", 2, 8000.0F, false, 0},
                      PrtmEntryCase{"RevOfPoint2On1Refused", 2, 5000.0F, false, 0},
                      PrtmEntryCase{"Point0AboveAllHeldAt255", 0, 20000.0F, true, 255},
                      PrtmEntryCase{"Point0NotAbovePoint1Refused", 0, 6039.0F, false, 0},
                      PrtmEntryCase{"Point4Zero", 8, 0.0F, true, 0},
                      PrtmEntryCase{"NegativeRefused", 8, -40.0F, false, 0},
                      PrtmEntryCase{"Angle12_9Stores12", 3, 12.9F, true, 12},
                      PrtmEntryCase{"Angle300Refused", 3, 300.0F, false, 0},
                      PrtmEntryCase{"Angle250", 9, 250.0F, true, 250}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PressureTimingRules, AngleAxisRunsToTheFirstScaleNotBelowTwelveTenthsOfTheLargest) {
    EXPECT_EQ(TimingAngleScale(0), 5);
    EXPECT_EQ(TimingAngleScale(200), 250);  // T = 240
    // 250 × 1.2 = 300 is itself a scale, and an exact match is enough.
    EXPECT_EQ(TimingAngleScale(250), 300);
    // 54612 × 1.2 = 65534.4 still fits under the last step, while 54614 × 1.2 = 65536.8 no longer
    // does.
    EXPECT_EQ(TimingAngleScale(54612), 65535);
    // Beyond the last step (a file may hold any word) the last step serves.
    EXPECT_EQ(TimingAngleScale(54614), 65535);
    EXPECT_EQ(TimingAngleScale(65535), 65535);
}

class TimingViewTest : public EngineViewTest<CPRTmView> {
protected:
    void Select(int cell) {
        view->m_nSelCell = cell;
        Draw();
    }
};

TEST_F(TimingViewTest, TypedRevIsShownInFivePlacesAndRefusalsSendNothing) {
    UseUnit(kTimingModel, kTimingVariant, false, ModeOnline);
    SetPoints(*doc, {200, 150, 125, 100, 50}, {10, 20, 30, 40, 50});
    Open();
    Select(2);
    ClearSent();
    // 6040 / 40 = 151 lies between the neighbours 200 and 125, so the order allows it.
    Enter("6040");  // 151
    EXPECT_EQ(TimingRev(*doc, 1), 151);
    EXPECT_NE(FindText(" 6040"), nullptr);
    // 0x5F with five groups [rev][angle low][angle high].
    const std::vector<std::uint8_t> frame = {0x5F, 200, 10,  0,  151, 20, 0,  125,
                                             30,   0,   100, 40, 0,   50, 50, 0};
    // The document keeps all the revs together and then the angles, but the frame takes them point
    // by point. Comparing the whole frame checks this regrouping.
    EXPECT_EQ(Sent(), std::vector<std::vector<std::uint8_t>>{frame});
    ClearSent();
    // 8000 rpm is 200, the rev of point 0, so point 1 may not take it.
    EnterRefused("8000");
    Select(3);
    EnterRefused("300");
    EnterRefused("");
    EXPECT_EQ(TimingAngle(*doc, 1), 20);
    EXPECT_TRUE(Sent().empty());
    // The state on opening and the one accepted entry; the three refusals add nothing.
    EXPECT_EQ(doc->m_pressureReadTimingHistory.Position(), 2);
    // The second dialog offers 6040, the value just stored. The last two both offer 20, since the
    // refusal between them changed nothing.
    EXPECT_EQ(presets, (std::vector<std::string>{"6000", "6040", "20", "20"}));
}

TEST_F(TimingViewTest, EveryStepIsSentEvenWhenTheOrderKeepsTheValue) {
    UseUnit(kTimingModel, kTimingVariant, false, ModeOnline);
    // Point 0 starts at the top of its byte, so the step up cannot change it.
    SetPoints(*doc, {255, 150, 125, 100, 50}, {10, 20, 30, 40, 50});
    Open();
    ClearSent();
    Key(kPrior);
    EXPECT_EQ(TimingRev(*doc, 0), 255);
    EXPECT_EQ(SentCommands(), std::vector<int>{0x5F});
    EXPECT_EQ(doc->m_bPollAllowed, 1);
    // One request for the one key press, even though the value stayed the same.
    EXPECT_EQ(log->monitorRequests, 1);
}

TEST_F(TimingViewTest, AngleLabelsFollowTheCapturedAngles) {
    UseUnit(kTimingModel, kTimingVariant);
    SetPoints(*doc, {200, 150, 125, 100, 50}, {10, 200, 30, 40, 50});
    Open();
    // The largest angle is 200, and 200 × 1.2 = 240 needs the scale 250, which gives labels 50
    // apart.
    EXPECT_EQ(view->m_nGraphScale, 250);
    // Five labels k = 0..4 at x 5 cells, y = 41h/2 − (S/5)·13h·k/S.
    const char* labels[] = {"  0", " 50", "100", "150", "200"};
    for (int k = 0; k <= 4; ++k) {
        // The base line is at 41 × 12 / 2 = 246 pixels and the full axis is 13 × 12 = 156 high.
        // For k = 1, 7800 / 250 is cut to 31, so the label stands at y = 215.
        const platform::Point at{5 * kCell, 41 * kCell / 2 - 50 * 13 * kCell * k / 250};
        EXPECT_EQ(TextsAt(at), std::vector<std::string>{labels[k]}) << k;
    }
    Select(3);
    // 200 - 2 = 198, and 198 × 1.2 = 237.6 still needs 250. The captured angle follows the step
    // while the axis stays.
    Key(kNext, true);  // angle 198: the scale stays
    EXPECT_EQ(view->m_awGraphAngle[1], 198);
    EXPECT_EQ(view->m_nGraphScale, 250);
}

// Angles from a settings file can run the axis to 65535: a label of more
// than three digits starts half a cell earlier for each further digit, so
// that it ends where a three-digit one does (6½ cells), clear of the axis
// line at 7 cells.
TEST_F(TimingViewTest, FiveDigitAngleLabelsStandClearOfTheAxis) {
    UseUnit(kTimingModel, kTimingVariant);
    SetPoints(*doc, {200, 150, 125, 100, 50}, {10, 60000, 30, 40, 50});
    Open();
    ASSERT_EQ(view->m_nGraphScale, 65535);
    // 65535 / 5 = 13107 a level; y = 41h/2 − 13107·13h·k/65535.
    const struct {
        const char* text;
        int x;
    } labels[] = {{"  0", 5 * kCell},
                  {"13107", 4 * kCell},
                  {"26214", 4 * kCell},
                  {"39321", 4 * kCell},
                  {"52428", 4 * kCell}};
    for (int k = 0; k <= 4; ++k) {
        // Multiplying before dividing keeps the fraction until the last step: for k = 1, 2044692 /
        // 65535 is cut to 31. Dividing 13107 by 65535 first would give 0 and put all the labels on
        // the base line.
        const platform::Point at{labels[k].x, 41 * kCell / 2 - 13107 * 13 * kCell * k / 65535};
        EXPECT_EQ(TextsAt(at), std::vector<std::string>{labels[k].text}) << k;
    }
}

TEST_F(TimingViewTest, MouseFindsCellsAndADoubleClickBelowTheTableOpensNothing) {
    UseUnit(kTimingModel, kTimingVariant);
    SetPoints(*doc, {200, 150, 125, 100, 50}, {10, 20, 30, 40, 50});
    Open();
    // Row 3 spans 15 to 16½ cells; the angle column begins right of 30 cells.
    view->OnLButtonDown(0, {30 * kCell, 15 * kCell + 3});
    EXPECT_EQ(view->m_nSelCell, 6);
    view->OnLButtonDown(0, {30 * kCell + 1, 15 * kCell + 3});
    EXPECT_EQ(view->m_nSelCell, 7);
    // On the bound of rows 0 and 1 (12 cells) the lower row wins.
    view->OnLButtonDown(0, {26 * kCell, 12 * kCell});
    EXPECT_EQ(view->m_nSelCell, 2);
    // Rows are 1½ cells high and the fifth ends at 18 cells, so a point at 19 cells is below the
    // table. Neither the selection nor a dialog may follow from it.
    view->OnLButtonDblClk(0, {31 * kCell, 19 * kCell});
    EXPECT_EQ(view->m_nSelCell, 2);
    EXPECT_TRUE(toolkit.DialogRuns().empty());
    // Queued only now, after the check that the double click below the table opened no dialog.
    TypeIn("33");
    view->OnLButtonDblClk(0, {31 * kCell, 11 * kCell});
    EXPECT_EQ(TimingAngle(*doc, 0), 33);
}

TEST_F(TimingViewTest, CursorMovesWithinTheTable) {
    UseUnit(kTimingModel, kTimingVariant);
    Open();
    std::vector<int> cells;
    for (int key : {platform::key::kUp, platform::key::kRight, platform::key::kRight,
                    platform::key::kDown, platform::key::kLeft, platform::key::kLeft}) {
        Key(key);
        cells.push_back(view->m_nSelCell);
    }
    // Up from the first row and a second Right or Left at the edge leave the cell as it is. Down
    // adds 2, one row, so 1 becomes 3.
    EXPECT_EQ(cells, (std::vector<int>{0, 1, 1, 3, 2, 2}));
    // Cell 8 is the rev of the last point, so Down has no row to go to.
    view->m_nSelCell = 8;
    Key(platform::key::kDown);
    EXPECT_EQ(view->m_nSelCell, 8);
}

TEST_F(TimingViewTest, UndoRestoresRevsAndAnglesAndSendsThem) {
    UseUnit(kTimingModel, kTimingVariant, false, ModeOnline);
    SetPoints(*doc, {200, 150, 125, 100, 50}, {10, 20, 30, 40, 50});
    Open();
    Key(kNext);  // rev 0: 199
    Select(1);
    Key(kPrior);  // angle 0: 11
    ClearSent();
    Command(cmdid::kUndo);
    EXPECT_EQ(TimingAngle(*doc, 0), 10);
    // One undo takes back the angle alone; the earlier rev step to 199 stays.
    EXPECT_EQ(TimingRev(*doc, 0), 199);
    // The angles captured for the graph must be restored with the document, or the curve would
    // still show 11.
    EXPECT_EQ(view->m_awGraphAngle[0], 10);
    EXPECT_EQ(SentCommands(), std::vector<int>{0x5F});
    Command(cmdid::kReset);
    EXPECT_EQ(TimingRev(*doc, 0), 200);
    EXPECT_FALSE(Enabled(cmdid::kReset));
    // The reset can be undone, so Undo stays enabled although the opening values are back.
    EXPECT_TRUE(Enabled(cmdid::kUndo));
}

TEST_F(TimingViewTest, ClosingSetsTheSaveKindAndClearsItsFlags) {
    UseUnit(kTimingModel, kTimingVariant);
    Open();
    EXPECT_EQ(app.m_bPRTmViewOpen, 1);
    // Destroying the view is what closes it, so the flags are read from the application and the
    // document, which outlive it.
    view.reset();
    EXPECT_EQ(app.m_bPRTmViewOpen, 0);
    EXPECT_EQ(doc->m_aViewBufLoaded[4], 0);
    EXPECT_EQ(doc->m_nSaveKind, 1);
}

}  // namespace
}  // namespace enginetest
