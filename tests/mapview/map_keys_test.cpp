/*
 * Sends key presses to the map view and checks what they leave behind: the selection, the indexes
 * kept in the document, the calls logged by document and view, and the drawing. The arrow cases
 * are rows of a table; each opens the view, overwrites its selection, sets the modifier keys,
 * presses one key and compares the whole selection state. Modifiers belong to the toolkit and not
 * to the key press, so they stay held until a test changes them. Tests that run online set the
 * operating mode before they open the view.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "selection_fixture.h"

namespace maptest {
namespace {

namespace key = platform::key;

constexpr int kTable = MapKindFuelTable;
// A table counts its rows downwards and a graph upwards, so the same key has opposite effects:
// from row 5, Up gives row 4 in a table and row 6 in a graph.
constexpr int kGraph = MapKindFuelGraph;

// The fields are the selection kind (0 cells, 1 rpm heading, 2 load heading), the cell's column
// and row, the block corner's column and row, the block flag and the active flag. Cell (5, 5) has
// neighbours on all sides of the 20 by 20 map, so no edge stops an arrow from here.
constexpr SelectionState kMiddle{0, 5, 5, 5, 5, 0, 0};

// ---- Arrows ------------------------------------------------------------------------

enum Modifiers { kNone, kShift, kCtrl, kShiftCtrl };

struct ArrowCase {
    const char* name;
    int kind;
    SelectionState before;
    Modifiers modifiers;
    int key;
    // Compared as a whole, so a corner or flag left over also fails the case: plain Left from cell
    // (5, 5) with its corner at (8, 9) must give (4, 5) for both and clear both flags.
    SelectionState after;
};

// GoogleTest finds this by argument lookup and prints the case's name in a failure, where it would
// otherwise dump the struct's bytes.
void PrintTo(const ArrowCase& c, std::ostream* out) {
    *out << c.name;
}

// clang-format off
const ArrowCase kArrows[] = {
    {"PlainRight",
     kTable, kMiddle, kNone, key::kRight, {0, 6, 5, 6, 5, 0, 0}},
    {"PlainRightStaysOnTheLastColumn",
     kTable, {0, 19, 5, 19, 5, 0, 0}, kNone, key::kRight, {0, 19, 5, 19, 5, 0, 0}},
    {"PlainLeftStaysOnTheFirstColumn",
     kTable, {0, 0, 5, 0, 5, 0, 0}, kNone, key::kLeft, {0, 0, 5, 0, 5, 0, 0}},
    {"PlainLeftDropsABlock",
     kTable, {0, 5, 5, 8, 9, 1, 1}, kNone, key::kLeft, {0, 4, 5, 4, 5, 0, 0}},
    {"PlainLeftFromAHeading",
     kTable, {2, 5, 5, 5, 5, 0, 1}, kNone, key::kLeft, {0, 4, 5, 4, 5, 0, 0}},
    {"PlainUpInATable",
     kTable, kMiddle, kNone, key::kUp, {0, 5, 4, 5, 4, 0, 0}},
    {"PlainDownStaysOnTheLastRow",
     kTable, {0, 5, 19, 5, 19, 0, 0}, kNone, key::kDown, {0, 5, 19, 5, 19, 0, 0}},
    {"PlainUpInAGraphGoesToTheNextRow",
     kGraph, kMiddle, kNone, key::kUp, {0, 5, 6, 5, 6, 0, 0}},
    {"PlainDownInAGraph",
     kGraph, kMiddle, kNone, key::kDown, {0, 5, 4, 5, 4, 0, 0}},
    {"PlainUpInAGraphStaysOnTheLastRow",
     kGraph, {0, 5, 19, 5, 19, 0, 0}, kNone, key::kUp, {0, 5, 19, 5, 19, 0, 0}},
    {"PlainDownInAGraphStaysOnTheFirstRow",
     kGraph, {0, 5, 0, 5, 0, 0, 0}, kNone, key::kDown, {0, 5, 0, 5, 0, 0, 0}},
    {"PlainRightInAGraph",
     kGraph, kMiddle, kNone, key::kRight, {0, 6, 5, 6, 5, 0, 0}},
    // The exhaust valve timing numbers its table before its graph.
    {"PlainUpInTheVvtExTable",
     MapKindVvtExTable, kMiddle, kNone, key::kUp, {0, 5, 4, 5, 4, 0, 0}},
    {"PlainUpInTheVvtExGraph",
     MapKindVvtExGraph, kMiddle, kNone, key::kUp, {0, 5, 6, 5, 6, 0, 0}},
    {"ShiftRightMovesTheCorner",
     kTable, kMiddle, kShift, key::kRight, {0, 5, 5, 6, 5, 1, 1}},
    {"ShiftRightStopsAtTheLastColumn",
     kTable, {0, 5, 5, 19, 5, 1, 1}, kShift, key::kRight, {0, 5, 5, 19, 5, 1, 1}},
    {"ShiftLeftStopsAtTheFirstColumn",
     kTable, {0, 5, 5, 0, 5, 1, 1}, kShift, key::kLeft, {0, 5, 5, 0, 5, 1, 1}},
    {"ShiftUpMovesTheCorner",
     kTable, {0, 5, 5, 7, 7, 1, 1}, kShift, key::kUp, {0, 5, 5, 7, 6, 1, 1}},
    {"ShiftDownFromAHeadingMarksCells",
     kTable, {1, 5, 5, 5, 5, 0, 0}, kShift, key::kDown, {0, 5, 5, 5, 6, 1, 1}},
    {"ShiftInAGraphMovesNothing",
     kGraph, kMiddle, kShift, key::kRight, {0, 5, 5, 5, 5, 1, 1}},
    {"ShiftUpInAGraphMovesNothing",
     kGraph, kMiddle, kShift, key::kUp, {0, 5, 5, 5, 5, 1, 1}},
    {"CtrlLeftSelectsTheRpmHeading",
     kTable, {0, 5, 5, 8, 9, 1, 1}, kCtrl, key::kLeft, {1, 4, 5, 4, 5, 0, 0}},
    {"CtrlRightStopsAtTheLastColumn",
     kTable, {0, 19, 5, 19, 5, 0, 1}, kCtrl, key::kRight, {1, 19, 5, 19, 5, 0, 0}},
    {"CtrlDownSelectsTheLoadHeading",
     kTable, kMiddle, kCtrl, key::kDown, {2, 5, 6, 5, 6, 0, 0}},
    {"CtrlUpStopsAtTheFirstRow",
     kTable, {0, 5, 0, 5, 0, 0, 0}, kCtrl, key::kUp, {2, 5, 0, 5, 0, 0, 0}},
    {"CtrlInAGraphOnlySelectsTheHeading",
     kGraph, kMiddle, kCtrl, key::kRight, {1, 5, 5, 5, 5, 0, 0}},
    {"CtrlUpInAGraphOnlySelectsTheHeading",
     kGraph, kMiddle, kCtrl, key::kUp, {2, 5, 5, 5, 5, 0, 0}},
    {"ShiftWinsOverCtrl",
     kTable, kMiddle, kShiftCtrl, key::kRight, {0, 5, 5, 6, 5, 1, 1}},
};
// clang-format on

class ArrowTest : public SelectionTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(ArrowTest, TheArrowMovesTheSelection) {
    const ArrowCase& c = GetParam();
    OpenLogged(c.kind);
    SetSelection(c.before);
    // Both modifiers are set for each case, so kNone means released and kShiftCtrl holds the two
    // together.
    toolkit.SetKeyHeld(key::kShift, c.modifiers == kShift || c.modifiers == kShiftCtrl);
    toolkit.SetKeyHeld(key::kControl, c.modifiers == kCtrl || c.modifiers == kShiftCtrl);

    Key(c.key);

    EXPECT_EQ(Selection(), c.after);
}

// The case name becomes part of the test's name, so names must be unique and hold only characters
// GoogleTest accepts there, such as letters and digits.
INSTANTIATE_TEST_SUITE_P(Keys, ArrowTest, ::testing::ValuesIn(kArrows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectionTest, PlainAndCtrlArrowsPublishTheMovedIndexShiftDoesNot) {
    OpenLogged();
    SetSelection(kMiddle);
    // Zero differs from the selected cell (5, 5), so an index that the key publishes can be told
    // from one it leaves alone.
    doc->m_nSelCol = 0;
    doc->m_nSelRow = 0;

    Key(key::kRight);
    EXPECT_EQ(doc->m_nSelCol, 6);
    // Only the index along the arrow's direction is written: the row is 5 in the view but still 0
    // here.
    EXPECT_EQ(doc->m_nSelRow, 0);
    toolkit.SetKeyHeld(key::kControl, true);
    Key(key::kDown);
    EXPECT_EQ(doc->m_nSelRow, 6);
    EXPECT_EQ(LogDoc().log, (Log{"ShowTargetAF 1", "ShowTargetAF 1"}));

    // Control is still held from the step above, so this press has both modifiers down and Shift
    // decides: the row stays 6 and the log gains no third entry.
    toolkit.SetKeyHeld(key::kShift, true);
    Key(key::kDown);
    EXPECT_EQ(doc->m_nSelRow, 6);
    EXPECT_EQ(LogDoc().log.size(), 2u);
}

struct RepaintCase {
    const char* name;
    SelectionState before;
    Modifiers modifiers;
    // The number of whole-view repaints the single key press must ask for.
    int repaints;
};

void PrintTo(const RepaintCase& c, std::ostream* out) {
    *out << c.name;
}

// Plain and Ctrl arrows repaint when a selection was active, Shift arrows
// when a heading was selected; otherwise only the selection is drawn.
const RepaintCase kRepaints[] = {
    {"PlainAfterAnActiveSelection", {0, 5, 5, 5, 5, 0, 1}, kNone, 1},
    {"PlainWithoutAnActiveSelection", kMiddle, kNone, 0},
    {"CtrlAfterAnActiveSelection", {0, 5, 5, 5, 5, 0, 1}, kCtrl, 1},
    {"ShiftFromAHeading", {2, 5, 5, 5, 5, 0, 1}, kShift, 1},
    {"ShiftFromCells", {0, 5, 5, 5, 5, 1, 1}, kShift, 0},
};

class ArrowRepaintTest : public SelectionTest, public ::testing::WithParamInterface<RepaintCase> {};

TEST_P(ArrowRepaintTest, TheWholeViewIsRepaintedOnlyWhenTheMarksChangeKind) {
    const RepaintCase& c = GetParam();
    OpenLogged();
    SetSelection(c.before);
    // Plain equality is enough because no row of this table uses kShiftCtrl.
    toolkit.SetKeyHeld(key::kShift, c.modifiers == kShift);
    toolkit.SetKeyHeld(key::kControl, c.modifiers == kCtrl);
    // Each row starts in column 5, so Right is never stopped by the edge and the count depends on
    // the marks alone.
    Key(key::kRight);
    EXPECT_EQ(RepaintsAsked(), c.repaints);
}

INSTANTIATE_TEST_SUITE_P(Keys, ArrowRepaintTest, ::testing::ValuesIn(kRepaints),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectionTest, AnArrowRedrawsTheSelectionAtOnceOnTheWindow) {
    OpenLogged();
    // Drops what opening the view drew, so the rectangle found below can only come from the key
    // press.
    Surface().Clear();
    Key(key::kRight);
    // The cell (1, 0) is painted in the selection blue without a draw pass.
    const DrawCall* fill = LastRectangle(Surface(), CellInsideAt(1, 0));
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->state.brush.color, platform::Rgb(0, 0, 255));
}

// ---- Page Up, Page Down, Space ----------------------------------------------------------

TEST_F(SelectionTest, PageKeysStepTheSelectionWhateverModifierIsHeld) {
    OpenLogged();
    Key(key::kPrior);
    Key(key::kNext);
    toolkit.SetKeyHeld(key::kShift, true);
    toolkit.SetKeyHeld(key::kControl, true);
    Key(key::kPrior);
    EXPECT_EQ(
        LogView().EntryNames(),
        (std::vector<std::string>{"StepSelectionUp", "StepSelectionDown", "StepSelectionUp"}));
}

TEST_F(SelectionTest, SpaceOpensTheEntryOfTheSelection) {
    // The map kind picks the entry for a cell, here the intake valve timing's; the headings'
    // entries follow from the selection kind set below.
    OpenLogged(MapKindVvtInTable);
    Key(key::kSpace);
    EXPECT_EQ(RepaintsAsked(), 1);
    view->m_nSelKind = 1;
    Key(key::kSpace);
    view->m_nSelKind = 2;
    Key(key::kSpace);
    EXPECT_EQ(LogView().EntryNames(),
              (std::vector<std::string>{"EditVvtInCell", "EditRpmAxisValue", "EditLoadAxisValue"}));
}

// ---- Tab -------------------------------------------------------------------------------------

TEST_F(SelectionTest, TabInSettingModeDoesNothing) {
    OpenLogged();
    // With the trace on, the operating mode is the only thing left that can keep Tab from pausing
    // it.
    app.m_bMapTrace = 1;
    Surface().Clear();
    Key(key::kTab);
    EXPECT_EQ(view->m_bTracePaused, 0);
    EXPECT_TRUE(CallsOf(Surface(), DrawKind::Text).empty());
}

TEST_F(SelectionTest, TabOnlineWithTheTraceOffOnlyBlanksThePauseText) {
    app.m_nOperatingMode = ModeOnline;
    OpenLogged();
    Surface().Clear();
    Key(key::kTab);
    EXPECT_EQ(view->m_bTracePaused, 0);
    // Five full-width spaces are as wide as either trace text, so they wipe whichever one stood
    // there.
    EXPECT_EQ(TextsAt(Surface(), {28 * kCx, kCy / 2}), std::vector<std::string>{"　　　　　"});
}

TEST_F(SelectionTest, TabOnlineWithTheTraceOnPausesAndResumesIt) {
    app.m_nOperatingMode = ModeOnline;
    OpenLogged();
    app.m_bMapTrace = 1;
    Surface().Clear();
    Key(key::kTab);
    EXPECT_EQ(view->m_bTracePaused, 1);
    Key(key::kTab);
    EXPECT_EQ(view->m_bTracePaused, 0);
    // Both texts are written at the same place and fill five full-width characters, the first with
    // a trailing space, so the later one covers the earlier completely.
    EXPECT_EQ(TextsAt(Surface(), {28 * kCx, kCy / 2}),
              (std::vector<std::string>{"一時停止　", "トレース中"}));
}

// ---- Every key -----------------------------------------------------------------------------

TEST_F(SelectionTest, OnlineTheInputIsFlushedBeforeTheKeyActs) {
    app.m_nOperatingMode = ModeOnline;
    OpenLogged();
    doc->m_bSendInhibit = 1;
    Key(key::kRight);
    // The log keeps the order of calls, which shows the flush coming before the arrow's own
    // update; the key also clears the send inhibit set above.
    EXPECT_EQ(LogDoc().log, (Log{"FlushInput", "ShowTargetAF 1"}));
    EXPECT_EQ(doc->m_bSendInhibit, 0);
}

TEST_F(SelectionTest, InSettingModeNothingIsFlushed) {
    OpenLogged();
    Key(key::kRight);
    EXPECT_EQ(LogDoc().log, Log{"ShowTargetAF 1"});
}

TEST_F(SelectionTest, EveryKeyRecordsAMapChangedSinceTheLastStep) {
    OpenLogged();
    // Graph and table of a map share one history, found by halving the kind: the fuel table is 1,
    // and 1 / 2 gives 0. The reference shows later changes without another lookup.
    const PageHistory& history = doc->m_mapHistory[MapKindFuelTable / 2];
    ASSERT_TRUE(history.Initialised());
    ASSERT_FALSE(history.CanUndo());
    // Written straight into the map, past any edit command, so only the check made on a key press
    // can record it.
    doc->m_mapFuel[0] = 77;
    // Tab in setting mode changes nothing itself.
    Key(key::kTab);
    EXPECT_TRUE(history.CanUndo());
}

TEST_F(SelectionTest, OnlineTheKeysLeaveTheHistoryAloneUntilTheUnitHasAnswered) {
    app.m_nOperatingMode = ModeOnline;
    OpenLogged();
    const PageHistory& history = doc->m_mapHistory[MapKindFuelTable / 2];
    Key(key::kTab);
    EXPECT_FALSE(history.Initialised());
    // Nothing but this flag changes between the two Tab presses, so it alone accounts for the
    // history being set up by the second.
    doc->m_bLiveDataSeen = 1;
    Key(key::kTab);
    EXPECT_TRUE(history.Initialised());
}

}  // namespace
}  // namespace maptest
