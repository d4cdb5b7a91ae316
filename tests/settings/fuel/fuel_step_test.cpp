// Page Up and Page Down on the fuel pages: steps, Shift steps, limits, the
// order of breakpoint series, the selection range, and what goes to the unit.

#include "fuel_fixture.h"

namespace fueltest {
namespace {

using platform::key::kNext;
using platform::key::kPrior;

// A plain step on a coefficient is 400 counts. Cell 4 goes from 100 to 500, while cell 3 would
// reach 65700 and stops at the limit of 65503, where cell 5 already stands. One cell at its limit
// must not hold back the others in the range.
TEST_F(FuelViewTest, AStepReachesEveryCellOfTheRangeEachHeldByItself) {
    UseUnit(kLayout10);
    Open();
    SetWord(pos::kCoefficients + 6, 65300);
    SetWord(pos::kCoefficients + 8, 100);
    SetWord(pos::kCoefficients + 10, 65503);
    view->m_nCursor = view->m_nSelFirst = view->m_nSelLast = 5;
    ShiftPress();
    Key(platform::key::kUp, true);
    Key(platform::key::kUp, true);
    ASSERT_EQ(view->m_nCursor, 3);
    Key(kPrior);
    EXPECT_EQ(Word(pos::kCoefficients + 6), 65503);
    EXPECT_EQ(Word(pos::kCoefficients + 8), 500);
    EXPECT_EQ(Word(pos::kCoefficients + 10), 65503);
    EXPECT_EQ(Word(pos::kCoefficients + 4), 0);  // cell 2 is outside the range
}

// The drag leaves the first end at 4 and the last at 1, and the step has to cover cells 1 to 4 all
// the same. Cell 1 goes from 400 exactly to 0, cell 4 from 700 to 300, and cells 0 and 5 on either
// side keep their values.
TEST_F(FuelViewTest, ARangeDraggedUpwardsStepsDownToZero) {
    UseUnit(kLayout10);
    Open();
    for (int cell = 0; cell < 6; ++cell)
        SetWord(pos::kCoefficients + 2 * cell, 300 + 100 * cell);
    // Cell k of the left column: x 19-24 cells, y from 13.5 + 1.5 k cells.
    const auto cellY = [](int k) { return (27 + 3 * k) * kCell / 2 + 2; };
    Press(20 * kCell, cellY(4));
    ASSERT_EQ(view->m_nCursor, 4);
    DragTo(20 * kCell, cellY(1));
    ASSERT_EQ(view->m_nSelLast, 1);
    Key(kNext);
    const int expected[] = {300, 0, 100, 200, 300, 800};
    for (int cell = 0; cell < 6; ++cell)
        EXPECT_EQ(Word(pos::kCoefficients + 2 * cell), expected[cell]) << cell;
}

TEST_F(FuelViewTest, ARefusedStepShowsItsMessageAndTheFrameStillGoes) {
    UseUnit(kLayout10, 0, false, ModeOnline);
    Open();
    ShowTab(3);
    // The two breakpoints are one count apart, so a step down would make them equal, which this
    // page refuses. Both lie above 140, so the raising of low temperatures does not interfere.
    SetByte(pos::kHighWaterTemp, 150);
    SetByte(pos::kHighWaterTemp + 1, 149);
    // The message box has to be announced before the key, because the step opens it while handling
    // that key.
    toolkit.ExpectMessageBox(platform::kIdOk, kWrongText);
    Key(kNext);
    EXPECT_EQ(Byte(pos::kHighWaterTemp), 150);
    EXPECT_EQ(Messages(), std::vector<std::string>{kWrongText});
    // The page's frame goes out although nothing changed, and polling is allowed again afterwards.
    // A refusal must not leave the exchange with the unit halted.
    EXPECT_EQ(SentCommands(), std::vector<int>{0x90});
    EXPECT_EQ(doc->m_bPollAllowed, 1);
}

// One step from a value close to a limit. The position is a byte position in the document, and the
// word flag says whether one or two bytes are written and read there. PrintTo makes a failing case
// print its name and not its raw bytes.
struct LimitCase {
    const char* name;
    int model;
    int tab;
    int cursor;
    int position;
    bool word;
    int start;
    int key;
    bool shift;
    int expected;
    friend void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }
};

class StepLimitTest : public FuelViewTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(StepLimitTest, AStepStopsAtTheLimit) {
    const LimitCase& c = GetParam();
    UseUnit(c.model);
    // Breakpoints in order above the high intake page's lowest one.
    SetByte(pos::kHighIntakeTemp, 200);
    SetByte(pos::kHighIntakeTemp + 1, 150);
    Open();
    ShowTab(c.tab);
    view->m_nCursor = view->m_nSelFirst = view->m_nSelLast = c.cursor;
    if (c.word)
        SetWord(c.position, c.start);
    else
        SetByte(c.position, c.start);
    // The step works on the document's current value, so the start value can be written after the
    // page is shown without a new snapshot.
    Key(c.key, c.shift);
    EXPECT_EQ(c.word ? Word(c.position) : Byte(c.position), c.expected);
}

// Most cases start less than a step from a limit and must land exactly on it: 62480 stops at
// 62500, and the offset 30270 stops at 30268, which is 2500 counts or 10 ms below the centre.
// Starts at 65535 and 254 show that the value does not wrap to 0. Three cases far from any limit
// fix the step size instead: 25 counts on start injection, and 10 with Shift on the offset and
// acceleration cells. Test names are made from the first field, so each must be unique.
INSTANTIATE_TEST_SUITE_P(
    Pages, StepLimitTest,
    ::testing::Values(
        // Breakpoints of the high intake page: down to 30 on unit model 6, to 100 elsewhere.
        LimitCase{"HighIntakeModel6", 6, 4, 2, pos::kHighIntakeTemp + 2, false, 31, kNext, true,
                  30},
        LimitCase{"HighIntakeOthers", kLayout10, 4, 2, pos::kHighIntakeTemp + 2, false, 101, kNext,
                  true, 100},
        LimitCase{"StartInjectionShift", kLayout10, 1, 0, pos::kStart, true, 62480, kPrior, true,
                  62500},
        LimitCase{"StartInjection", kLayout10, 1, 3, pos::kStart + 6, true, 1000, kNext, false,
                  975},
        LimitCase{"LowWaterNeverBelow64", kLayout10, 2, 7, pos::kLowWater + 7, false, 65, kNext,
                  true, 64},
        LimitCase{"DeadTimeAt1250", kLayout10, 7, 2, pos::kDeadTime + 4, true, 1249, kPrior, true,
                  1250},
        LimitCase{"InjectorOffsetShift", kLayout10, 0, 8, pos::kOffsets + 4, true, 32768, kPrior,
                  true, 32778},
        LimitCase{"InjectorOffsetFloor", kLayout10, 0, 8, pos::kOffsets + 4, true, 30270, kNext,
                  true, 30268},
        LimitCase{"AccelEnrichmentShift", kLayout10, 8, 6, pos::kAccelSubtract + 2, true, 100,
                  kPrior, true, 110},
        LimitCase{"ExtraCell", kLayout0, 0, 0, pos::kExtraCell, true, 65535, kPrior, false, 65535},
        LimitCase{"ThrottleCorrectionByte", kLayout10, 6, 11, pos::kThrottleCorrection + 5, false,
                  254, kPrior, true, 255}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FuelViewTest, PrimaryMinimumInjectionTimeStepsBy250WithShift) {
    UseUnit(kLayout30, 0, true);
    Open();
    view->m_nCursor = 16;
    struct Case {
        int start;
        int key;
        int expected;
    };
    // The field is an unsigned 16-bit value, so 200 - 250 would wrap to a huge time if the step
    // did not stop at 0. A Shift step of 250 counts is 1000 µs on the display.
    for (const Case& c : {Case{1000, kPrior, 1250}, Case{1000, kNext, 750}, Case{200, kNext, 0}}) {
        doc->m_wPrimaryInjMinTime = static_cast<std::uint16_t>(c.start);
        Key(c.key, true);
        EXPECT_EQ(doc->m_wPrimaryInjMinTime, c.expected) << c.start;
    }
}

TEST_F(FuelViewTest, OfflineAStepChangesTheDocumentAndSendsNothing) {
    // Both file modes are run, since neither has a unit to talk to. The document still has to take
    // the plain step of 25.
    for (int mode : {ModeLogFile, ModeSettingFile}) {
        UseUnit(kLayout10, 0, false, mode);
        Open();
        ShowTab(1);
        SetWord(pos::kStart, 100);
        Key(kPrior);
        EXPECT_EQ(Word(pos::kStart), 125);
        EXPECT_TRUE(SentCommands().empty());
    }
}

TEST_F(FuelViewTest, OnlineAStepSendsThePartOfThePageThatHoldsTheCursor) {
    UseUnit(kLayout30, 0, false, ModeOnline);
    Open();
    ShowTab(7);
    // Cell 8 is row 2 of the secondary curve, two words into the second table. Only that table's
    // command may go out; the primary row shares the page but is not sent.
    view->m_nCursor = view->m_nSelFirst = view->m_nSelLast = 8;
    doc->m_bSendInhibit = 1;  // the step clears it
    Key(kPrior);
    EXPECT_EQ(Word(pos::kDeadTime2 + 4), 1);
    EXPECT_EQ(SentCommands(), std::vector<int>{0x9F});
}

TEST_F(FuelViewTest, AStepErasesTheOldCurveAtTheOldScale) {
    UseUnit(kLayout10);
    Open();
    ShowTab(7);
    SetWord(pos::kDeadTime, 314);  // 1.256 ms: target 150, full scale 150
    // The eraser redraws the curve from the snapshot and the scale of the last paint, so both have
    // to hold the old value before the key is pressed.
    view->SnapshotPage();
    Draw();
    ASSERT_EQ(view->m_anGraphMax[1], 150);
    // 315 counts: target 151, full scale 200 after the step.
    view->m_nCursor = view->m_nSelFirst = view->m_nSelLast = 0;
    Key(kPrior);
    EXPECT_EQ(view->m_anGraphMax[1], 200);
    const std::vector<const DrawCall*> polylines = CallsOf(DrawKind::Polyline);
    // The white polyline retraces row 0 (x 19 cells) at the old value and scale.
    const int oldLevel = 21 * kCell - (314 * 4 / 10) * 13 * kCell / 150;
    bool erasedAtOldLevel = false;
    for (const DrawCall* call : polylines) {
        if (call->state.pen.color == platform::Rgb(255, 255, 255)) {
            for (const platform::Point& p : call->points)
                erasedAtOldLevel = erasedAtOldLevel || p == platform::Point{19 * kCell, oldLevel};
        }
    }
    EXPECT_TRUE(erasedAtOldLevel);
}

TEST_F(FuelViewTest, AStepBeforeThePageWasPaintedErasesNothing) {
    UseUnit(kLayout10);
    Open();
    // Tab to the dead time page without a repaint: its scale slot is unset.
    view->m_nPage = 7;
    Key(kPrior);
    for (const DrawCall* call : CallsOf(DrawKind::Polyline))
        EXPECT_NE(call->state.pen.color, platform::Rgb(255, 255, 255));
    EXPECT_EQ(Word(pos::kDeadTime), 1);
}

}  // namespace
}  // namespace fueltest

namespace fueltest {
namespace {

// A polyline in the background colour is an old curve being wiped out, so this count tells how
// many curves a step erased.
int WhitePolylines(const std::vector<const DrawCall*>& polylines) {
    int count = 0;
    for (const DrawCall* call : polylines) {
        if (call->state.pen.color == platform::Rgb(255, 255, 255))
            ++count;
    }
    return count;
}

TEST_F(FuelViewTest, ASecondaryDeadTimeStepErasesBothOldCurves) {
    UseUnit(kLayout30);
    Open();
    ShowTab(7);
    view->m_nCursor = view->m_nSelFirst = view->m_nSelLast = 8;
    Key(platform::key::kPrior);
    // Both curves share one scale, so a change in the secondary row can move the primary curve
    // too. Erasing only the edited one could leave a stale line behind.
    EXPECT_EQ(WhitePolylines(CallsOf(DrawKind::Polyline)), 2);
}

// These pages have no curve, so a step must not draw white lines across their tables. The last
// check shows that the key did reach the value, so the zero count does not come from an ignored
// key.
TEST_F(FuelViewTest, PagesWithoutAGraphEraseNothing) {
    UseUnit(kLayout10, 0, true);
    Open();
    Key(platform::key::kPrior);  // injector page
    EXPECT_EQ(WhitePolylines(CallsOf(DrawKind::Polyline)), 0);
    ShowTab(1, true);  // fuel-cut recovery
    Key(platform::key::kPrior);
    EXPECT_EQ(WhitePolylines(CallsOf(DrawKind::Polyline)), 0);
    EXPECT_EQ(doc->m_wFuelCutRecovery, 1);
}

}  // namespace
}  // namespace fueltest
