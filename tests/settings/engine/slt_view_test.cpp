// The SLT duty view: steps and entries of openings and duties with their
// order and bounds, what a refused entry does, the frame it sends, the
// history and a unit without an SLT block.

#include "engine_setting_fixture.h"
#include "settings/engine/SLTView.h"
#include "settings/engine/SltRules.h"

namespace enginetest {
namespace {

using platform::key::kNext;
using platform::key::kPrior;

constexpr int kSltModel = 10;

// The image holds the three openings in bytes 0 to 2 and then the three duties as words at bytes
// 3, 5 and 7. The last opening is fixed at 0, so it is not a parameter.
void SetTable(SetupImages& images, int t0, int t1, int d0 = 0, int d1 = 0, int d2 = 0) {
    images.m_abSltDuty[0] = static_cast<std::uint8_t>(t0);
    images.m_abSltDuty[1] = static_cast<std::uint8_t>(t1);
    images.m_abSltDuty[2] = 0;
    SetWordOf(images.m_abSltDuty, 3, d0);
    SetWordOf(images.m_abSltDuty, 5, d1);
    SetWordOf(images.m_abSltDuty, 7, d2);
}

// Cells run row by row in two columns: cell / 2 is the row, an even cell is an opening and an odd
// one a duty. Cell 3 is the duty of row 1.
struct SltStepCase {
    const char* name;
    int t0, t1;
    int cell;
    bool up, shift;
    int expected;  // the cell's value afterwards
};

class SltStepTest : public ::testing::TestWithParam<SltStepCase> {};

TEST_P(SltStepTest, StepKeepsTheOpeningsFallingAndWithinTheirRange) {
    const SltStepCase& c = GetParam();
    SetupImages images;
    // The duties are chosen for the limits: row 0 is at the bottom, row 1 at the top of 1750, and
    // row 2 has room to move both ways.
    SetTable(images, c.t0, c.t1, 0, 1750, 5);
    StepSltCell(images, c.cell, c.up, c.shift);
    const int row = c.cell / 2;
    EXPECT_EQ(c.cell % 2 == 0 ? SltThrottle(images, row) : SltDuty(images, row), c.expected);
}

// A plain step is 1 and a shifted one 2, as in 50 to 48. Row 1 at 98 with shift would reach 100,
// equal to row 0, and is held at 99 instead. A step whose neighbour leaves no room changes
// nothing, and row 1 cannot fall to the 0 of the last row.
INSTANTIATE_TEST_SUITE_P(
    Table, SltStepTest,
    ::testing::Values(SltStepCase{"Row0At100Stays", 100, 50, 0, true, false, 100},
                      SltStepCase{"Row1ShiftUpClampedTo99", 100, 98, 2, true, true, 99},
                      SltStepCase{"Row1UpToRow0Stays", 99, 98, 2, true, false, 98},
                      SltStepCase{"Row1AtFloorStays", 50, 1, 2, false, false, 1},
                      SltStepCase{"Row0DownToRow1Stays", 2, 1, 0, false, false, 2},
                      SltStepCase{"Row0ShiftDown", 50, 10, 0, false, true, 48},
                      SltStepCase{"Row2OpeningIsZero", 50, 10, 4, true, false, 0},
                      SltStepCase{"DutyStopsAt0", 50, 10, 1, false, false, 0},
                      SltStepCase{"DutyStopsAt1750", 50, 10, 3, true, true, 1750},
                      SltStepCase{"DutyShiftUp", 50, 10, 5, true, true, 7}),
    [](const auto& info) { return std::string(info.param.name); });

struct SltEntryCase {
    const char* name;
    int cell;
    float typed;
    bool accepted;
    int stored;
};

class SltEntryTest : public ::testing::TestWithParam<SltEntryCase> {};

TEST_P(SltEntryTest, EntryIsStoredOrRefused) {
    const SltEntryCase& c = GetParam();
    SetupImages images;
    SetTable(images, 80, 40, 100, 200, 300);
    // The copy allows the whole table to be compared after a refusal, not just the cell that was
    // typed into.
    const SetupImages before = images;
    EXPECT_EQ(EnterSltCell(images, c.cell, c.typed), c.accepted);
    const int row = c.cell / 2;
    if (c.accepted)
        EXPECT_EQ(c.cell % 2 == 0 ? SltThrottle(images, row) : SltDuty(images, row), c.stored);
    else
        EXPECT_EQ(images.m_abSltDuty, before.m_abSltDuty);
}

// A duty is typed in percent and stored as percent × 1750 / 100 with the fraction cut off, so
// 100.01 gives 1750.175 and is stored as 1750. The two kinds treat excess differently: a duty of
// 101 is refused, but an opening of 150 is held at 100. An opening equal to its neighbour is
// refused.
INSTANTIATE_TEST_SUITE_P(
    Table, SltEntryTest,
    ::testing::Values(SltEntryCase{"Duty50Percent", 1, 50.0F, true, 875},
                      SltEntryCase{"Duty100_01Truncated", 3, 100.01F, true, 1750},
                      SltEntryCase{"Duty101Refused", 5, 101.0F, false, 0},
                      SltEntryCase{"DutyMinus1Refused", 1, -1.0F, false, 0},
                      SltEntryCase{"OpeningAbove100Held", 0, 150.0F, true, 100},
                      SltEntryCase{"OpeningWhole", 0, 60.9F, true, 60},
                      SltEntryCase{"Row0NotAboveRow1Refused", 0, 40.0F, false, 0},
                      SltEntryCase{"Row1NotBelowRow0Refused", 2, 80.0F, false, 0},
                      SltEntryCase{"Row1ZeroRefused", 2, 0.0F, false, 0},
                      SltEntryCase{"Row1Between", 2, 79.0F, true, 79}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SltRules, DutyTextIsAPercentageWithTwoDecimals) {
    EXPECT_EQ(SltDutyText(875), "50.00");
    // 1 × 100 / 1750 is 0.057, so the text is rounded, while a typed duty is truncated.
    EXPECT_EQ(SltDutyText(1), "0.06");
    EXPECT_EQ(SltDutyText(1750), "100.00");
    EXPECT_EQ(SltDutyText(0), "0.00");
}

class SltViewTest : public EngineViewTest<CSLTView> {
protected:
    void Select(int cell) {
        view->m_nSelCell = cell;
        Draw();
    }
};

TEST_F(SltViewTest, AStepSendsTheWholeTableRowByRow) {
    UseUnit(kSltModel, 0, false, ModeOnline);
    SetTable(*doc, 80, 40, 100, 1000, 1750);
    Open();
    ClearSent();
    Select(3);
    Key(kPrior);  // duty 1: 1001
    // 0x44 with [throttle][duty low][duty high] per row, the last throttle 0.
    const std::vector<std::uint8_t> frame = {0x44,        80,        100, 0,           40,
                                             1001 & 0xFF, 1001 >> 8, 0,   1750 & 0xFF, 1750 >> 8};
    // The frame mixes openings and duties row by row, whereas the image keeps them in separate
    // groups, so the block cannot be sent as it lies in memory. 1001 goes out as 0xE9 0x03.
    EXPECT_EQ(Sent(), std::vector<std::vector<std::uint8_t>>{frame});
    EXPECT_NE(FindText("57.20"), nullptr);  // 1001 × 100 / 1750
    // After a step the poll word is set and one monitor request has been made, unlike in the
    // sequential view.
    EXPECT_EQ(doc->m_bPollAllowed, 1);
    EXPECT_EQ(log->monitorRequests, 1);
}

TEST_F(SltViewTest, EnteredDutyIsShownAndRefusedEntriesShowTheMessageAndSendNothing) {
    UseUnit(kSltModel, 0, false, ModeOnline);
    SetTable(*doc, 80, 40);
    Open();
    Select(1);
    ClearSent();
    Enter("50");
    // 50 × 1750 / 100 = 875.
    EXPECT_EQ(SltDuty(*doc, 0), 875);
    EXPECT_NE(FindText("50.00"), nullptr);
    EXPECT_EQ(SentCommands(), std::vector<int>{0x44});
    ClearSent();
    for (const char* text : {"101", "-1", "abc"}) {
        EnterRefused(text);
        EXPECT_EQ(SltDuty(*doc, 0), 875) << text;
    }
    Select(2);
    // 90 is a valid opening by itself, but row 1 has to stay below the 80 of row 0.
    EnterRefused("90");
    EXPECT_EQ(SltThrottle(*doc, 1), 40);
    EXPECT_TRUE(Sent().empty());
    // The one accepted entry accounts for position 2, so the four refused ones added no step.
    EXPECT_EQ(doc->m_sltDutyHistory.Position(), 2);
    // There is one preset for each dialog, including those whose entry was refused. Duties are
    // offered as a percentage with two decimals, openings as whole numbers.
    EXPECT_EQ(presets, (std::vector<std::string>{"0.00", "50.00", "50.00", "50.00", "40"}));
}

TEST_F(SltViewTest, LastOpeningIsSetToZeroWithoutADialog) {
    UseUnit(kSltModel, 0, false, ModeOnline);
    SetTable(*doc, 80, 40);
    // The 7 is planted so that the 0 expected below has to come from the view.
    doc->m_abSltDuty[2] = 7;
    Open();
    Select(4);
    ClearSent();
    Key(platform::key::kSpace);
    EXPECT_EQ(doc->m_abSltDuty[2], 0);
    EXPECT_TRUE(toolkit.DialogRuns().empty());
    // Even without a dialog, the entry key sends the table.
    EXPECT_EQ(SentCommands(), std::vector<int>{0x44});
}

TEST_F(SltViewTest, CursorMovesWithinTwoColumnsAndThreeRows) {
    UseUnit(kSltModel);
    Open();
    std::vector<int> cells;
    for (int key :
         {platform::key::kLeft, platform::key::kRight, platform::key::kRight, platform::key::kDown,
          platform::key::kDown, platform::key::kDown, platform::key::kUp}) {
        Key(key);
        cells.push_back(view->m_nSelCell);
    }
    // Down and up move by 2, which keeps the column. The repeated 1 and 5 are the right and lower
    // edges, where the cursor stays put.
    EXPECT_EQ(cells, (std::vector<int>{0, 1, 1, 3, 5, 5, 3}));
}

TEST_F(SltViewTest, PressesAndDoubleClicksFindTheirCell) {
    UseUnit(kSltModel);
    SetTable(*doc, 80, 40);
    Open();
    // Row 1 spans 12 to 13½ cells, the duty column 30 to 35 cells.
    view->OnLButtonDown(0, {31 * kCell, 12 * kCell + 3});
    EXPECT_EQ(view->m_nSelCell, 3);
    // On the border of rows 1 and 2 the lower row wins.
    view->OnLButtonDown(0, {26 * kCell, 13 * kCell + 6});
    // The rows meet at 13½ cells, which is where this press lands. Row 2 with the opening column
    // is cell 4.
    EXPECT_EQ(view->m_nSelCell, 4);
    // Outside the table nothing changes.
    view->OnLButtonDown(0, {36 * kCell, 11 * kCell});
    EXPECT_EQ(view->m_nSelCell, 4);
    // The typed text has to be waiting before the double click opens the dialog. 70 is accepted
    // since it lies above row 1's 40.
    TypeIn("70");
    view->OnLButtonDblClk(0, {26 * kCell, 11 * kCell});
    EXPECT_EQ(view->m_nSelCell, 0);
    EXPECT_EQ(SltThrottle(*doc, 0), 70);
}

TEST_F(SltViewTest, UndoRedoAndResetWorkOnTheWholeTable) {
    UseUnit(kSltModel);
    SetTable(*doc, 80, 40, 100);
    Open();
    Key(kNext);  // opening 79
    Select(1);
    Key(kPrior);  // duty 101
    // One undo takes back the duty step alone, so the opening keeps its earlier change to 79.
    Command(cmdid::kUndo);
    EXPECT_EQ(SltDuty(*doc, 0), 100);
    EXPECT_EQ(SltThrottle(*doc, 0), 79);
    // The graph has its own copy of the duties, and undo must refresh it too.
    EXPECT_EQ(view->m_awGraphDuty[0], 100);
    // Reset returns to the table as it was when the view opened, with the opening at 80.
    Command(cmdid::kReset);
    EXPECT_EQ(SltThrottle(*doc, 0), 80);
    // Once the table matches the opening state there is nothing left to reset.
    EXPECT_FALSE(Enabled(cmdid::kReset));
    // Reset is itself a step in the history, so undo brings back the state just before it.
    Command(cmdid::kUndo);
    EXPECT_EQ(SltThrottle(*doc, 0), 79);
}

TEST_F(SltViewTest, WithoutAnSltBlockEditsChangeNothing) {
    // Model 0 has no SLT block, so the table filled in below must stay untouched and undrawn.
    UseUnit(0);
    SetTable(*doc, 80, 40);
    Open();
    EXPECT_NE(FindText("ＳＬＴ　ＳＥＴＴＩＮＧ"), nullptr);
    EXPECT_EQ(FindText("SLT DUTY"), nullptr);
    const auto before = doc->m_abSltDuty;
    Key(kPrior);
    Key(platform::key::kSpace);
    EXPECT_EQ(doc->m_abSltDuty, before);
}

TEST_F(SltViewTest, ClosingSetsTheSaveKindAndClearsItsFlags) {
    UseUnit(kSltModel);
    Open();
    EXPECT_EQ(app.m_bSLTViewOpen, 1);
    EXPECT_EQ(doc->m_aViewBufLoaded[5], 1);
    // The flags are checked after the view is destroyed, because that is what clears them. The
    // document outlives the view and can still be read.
    view.reset();
    EXPECT_EQ(app.m_bSLTViewOpen, 0);
    EXPECT_EQ(doc->m_aViewBufLoaded[5], 0);
    EXPECT_EQ(doc->m_nSaveKind, 1);
}

}  // namespace
}  // namespace enginetest
