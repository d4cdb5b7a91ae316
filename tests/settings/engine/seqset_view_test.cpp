// The sequential setting view: byte steps that keep the voltages falling and
// each row's low rev below its high rev, typed values with their checks,
// the frame sent after steps and after the entry dialog, keys and mouse.

#include "engine_setting_fixture.h"
#include "settings/engine/Seqset.h"
#include "settings/engine/SequentialRules.h"

namespace enginetest {
namespace {

using platform::key::kNext;
using platform::key::kPrior;

constexpr int kSequentialModel = 3;

// V0-V2, Lo0-Lo2, Hi0-Hi2.
constexpr SequentialBlock kBlock = {200, 150, 100, 50, 60, 70, 80, 90, 100};

// Cells are numbered down the columns: cell / 3 is the column (voltage, low rev, high rev) and
// cell % 3 the row. Cell 7 is therefore the high rev of row 1.
struct SeqsetStepCase {
    const char* name;
    SequentialBlock block;
    int cell;
    bool up;
    int expected;
};

class SequentialStepTest : public ::testing::TestWithParam<SeqsetStepCase> {};

TEST_P(SequentialStepTest, StepKeepsTheOrderAndTheByteRange) {
    const SeqsetStepCase& c = GetParam();
    // The step edits the block in place, so it works on a copy of the constant test case.
    SequentialBlock block = c.block;
    StepSequentialCell(block, c.cell, c.up);
    EXPECT_EQ(block[static_cast<std::size_t>(c.cell)], c.expected);
}

// The order is strict: with V0 at 200 and V1 at 199, neither may move onto the other. A step that
// would break the order or leave 0 to 255 does nothing, so the cell keeps its old value.
INSTANTIATE_TEST_SUITE_P(
    Table, SequentialStepTest,
    ::testing::Values(
        SeqsetStepCase{"V0DownToV1Stays", {200, 199, 100, 50, 60, 70, 80, 90, 100}, 0, false, 200},
        SeqsetStepCase{"V1UpToV0Stays", {200, 199, 100, 50, 60, 70, 80, 90, 100}, 1, true, 199},
        SeqsetStepCase{"V0At255Stays", {255, 150, 100, 50, 60, 70, 80, 90, 100}, 0, true, 255},
        SeqsetStepCase{"V2At0Stays", {200, 150, 0, 50, 60, 70, 80, 90, 100}, 2, false, 0},
        SeqsetStepCase{"V2Down", kBlock, 2, false, 99},
        SeqsetStepCase{"Lo0UpToHi0Stays", {200, 150, 100, 50, 60, 70, 51, 90, 100}, 3, true, 50},
        SeqsetStepCase{"Hi0DownToLo0Stays", {200, 150, 100, 50, 60, 70, 51, 90, 100}, 6, false, 51},
        SeqsetStepCase{"Lo1At0Stays", {200, 150, 100, 50, 0, 70, 80, 90, 100}, 4, false, 0},
        SeqsetStepCase{"Hi2At255Stays", {200, 150, 100, 50, 60, 70, 80, 90, 255}, 8, true, 255},
        SeqsetStepCase{"Hi2Up", kBlock, 8, true, 101}),
    [](const auto& info) { return std::string(info.param.name); });

// The typed value is in millivolts for cells 0 to 2 and in rpm for the rest, while stored is the
// resulting byte. For a refused case stored is not looked at.
struct SeqsetEntryCase {
    const char* name;
    int cell;
    float typed;
    bool accepted;
    int stored;
};

class SequentialEntryTest : public ::testing::TestWithParam<SeqsetEntryCase> {};

TEST_P(SequentialEntryTest, EntryIsConvertedAndChecked) {
    const SeqsetEntryCase& c = GetParam();
    SequentialBlock block = kBlock;
    // A refused entry must return false and also leave the cell as it was, so both are checked.
    EXPECT_EQ(EnterSequentialCell(block, c.cell, c.typed), c.accepted);
    EXPECT_EQ(block[static_cast<std::size_t>(c.cell)],
              c.accepted ? c.stored : kBlock[static_cast<std::size_t>(c.cell)]);
}

// Voltages convert as mV × 256 / 5000 and revs as rpm / 40, with the fraction cut off: 2039 / 40 =
// 50.975 is stored as 50. A result equal to its neighbour is refused, as in 3600 / 40 = 90 against
// Hi1 = 90.
INSTANTIATE_TEST_SUITE_P(
    Table, SequentialEntryTest,
    ::testing::Values(SeqsetEntryCase{"Volts1000Gives51", 2, 1000.0F, true, 51},      // 51.2
                      SeqsetEntryCase{"Rev3000Gives75", 7, 3000.0F, true, 75},        // 75.0
                      SeqsetEntryCase{"Rev2039Gives50", 3, 2039.0F, true, 50},        // 50.975
                      SeqsetEntryCase{"VoltsAbove255Refused", 0, 5000.0F, false, 0},  // 256
                      SeqsetEntryCase{"NegativeRefused", 2, -100.0F, false, 0},
                      SeqsetEntryCase{"V1AboveV0Refused", 1, 4000.0F, false, 0},     // 204.8
                      SeqsetEntryCase{"V2NotBelowV1Refused", 2, 2930.0F, false, 0},  // 150.016
                      SeqsetEntryCase{"LoAtHiRefused", 4, 3600.0F, false, 0},        // 90
                      SeqsetEntryCase{"HiAtLoRefused", 8, 2800.0F, false, 0}),       // 70
    [](const auto& info) { return std::string(info.param.name); });

TEST(SequentialRules, CellsShowMillivoltsAndRpm) {
    SequentialBlock block = kBlock;
    block[0] = 255;
    EXPECT_EQ(SequentialText(block, 0), "4980");  // 255 × 5000 / 256
    block[1] = 51;
    // 51 × 5000 / 256 is 996.09, so an entry of 1000 mV reads back as 996. Voltages are padded to
    // four characters and revs to five, and a text search has to include the leading spaces.
    EXPECT_EQ(SequentialText(block, 1), " 996");
    block[3] = 75;
    EXPECT_EQ(SequentialText(block, 3), " 3000");
}

class SeqsetViewTest : public EngineViewTest<Cseqset> {
protected:
    void UseSequentialUnit(int mode) {
        UseUnit(kSequentialModel, 0, false, mode);
        doc->m_abSequential = kBlock;
    }
    // The cell is set directly, without a key or a click, so a redraw is needed to bring the
    // recorded drawing up to date.
    void Select(int cell) {
        view->m_nSelCell = cell;
        Draw();
    }
    // The frame is built from the document as it stands now, so a test must call this after the
    // edit whose frame it expects.
    std::vector<std::uint8_t> Frame() const {
        std::vector<std::uint8_t> frame = {0x7D};
        frame.insert(frame.end(), doc->m_abSequential.begin(), doc->m_abSequential.end());
        return frame;
    }
};

TEST_F(SeqsetViewTest, StepsSendTheBlockWithoutMonitorRequestOrPollWord) {
    UseSequentialUnit(ModeOnline);
    Open();
    // The word is cleared first, so that the check at the end would notice if a step set it.
    doc->m_bPollAllowed = 0;
    ClearSent();
    Key(kPrior);  // V0 201
    Select(6);
    Key(kNext);  // Hi0 79
    EXPECT_EQ(doc->m_abSequential[0], 201);
    EXPECT_EQ(doc->m_abSequential[6], 79);
    // The first frame is written out by hand because the second step has changed the block since.
    // Frame() gives just the latest state, with Hi0 at 79.
    const std::vector<std::uint8_t> first = {0x7D, 201, 150, 100, 50, 60, 70, 80, 90, 100};
    EXPECT_EQ(Sent(), (std::vector<std::vector<std::uint8_t>>{first, Frame()}));
    EXPECT_EQ(log->monitorRequests, 0);
    EXPECT_EQ(doc->m_bPollAllowed, 0);
}

TEST_F(SeqsetViewTest, AnAcceptedEntryIsSentOnceAndShown) {
    UseSequentialUnit(ModeOnline);
    Open();
    Select(2);
    ClearSent();
    Enter("1000");
    EXPECT_EQ(doc->m_abSequential[2], 51);
    EXPECT_NE(FindText(" 996"), nullptr);
    // An accepted entry leads to one frame in all, not one for the new value and another for the
    // closing dialog.
    EXPECT_EQ(Sent(), std::vector<std::vector<std::uint8_t>>{Frame()});
    EXPECT_EQ(presets, std::vector<std::string>{"1953"});  // 100 × 5000 / 256
}

TEST_F(SeqsetViewTest, CancelSendsTheBlockButRefusedEntriesSendNothing) {
    UseSequentialUnit(ModeOnline);
    Open();
    ClearSent();
    // Cancelling leaves the block alone, but the frame goes out all the same. The refused entries
    // below behave differently and send nothing.
    toolkit.ExpectDialog(kValueDialog, [](platform::Dialog&) { return platform::kIdCancel; });
    Key(platform::key::kSpace);
    EXPECT_EQ(Sent(), std::vector<std::vector<std::uint8_t>>{Frame()});
    ClearSent();
    // Two texts that are not numbers, a voltage that converts to 256 and no longer fits a byte,
    // and a negative one.
    for (const char* text : {"", "abc", "5000", "-1"}) {
        EnterRefused(text);
        EXPECT_EQ(doc->m_abSequential, kBlock) << text;
    }
    EXPECT_TRUE(Sent().empty());
}

TEST_F(SeqsetViewTest, KeysMoveWithinTheGrid) {
    UseSequentialUnit(ModeSettingFile);
    Open();
    struct Case {
        int from, key, to;
    };
    using namespace platform::key;
    // Down and up move by 1, left and right by 3. The edges need their own check: cell 2 is the
    // bottom of the first column, and simply adding 1 would jump to the top of the next. Tab does
    // not move the cursor.
    for (const Case& c :
         {Case{2, kDown, 2}, Case{5, kDown, 5}, Case{8, kDown, 8}, Case{0, kUp, 0}, Case{3, kUp, 3},
          Case{6, kUp, 6}, Case{7, kRight, 7}, Case{1, kLeft, 1}, Case{4, kRight, 7},
          Case{4, kLeft, 1}, Case{4, kUp, 3}, Case{4, kDown, 5}, Case{4, kTab, 4}}) {
        // Each case sets its own starting cell, so it does not depend on where the one before
        // ended.
        view->m_nSelCell = c.from;
        Key(c.key);
        EXPECT_EQ(view->m_nSelCell, c.to) << c.from << " " << c.key;
    }
}

TEST_F(SeqsetViewTest, ClicksSelectCellsOfTheTable) {
    UseSequentialUnit(ModeSettingFile);
    Open();
    // The grid line at 37 cells belongs to column 0; rows are 2 cells from 12.
    view->OnLButtonDown(0, {37 * kCell, 15 * kCell});
    // A height of 15 cells is (15 − 12) / 2 = 1.5, which falls in row 1, and column 0 makes that
    // cell 1.
    EXPECT_EQ(view->m_nSelCell, 1);
    view->OnLButtonDown(0, {44 * kCell, 17 * kCell});
    // Column 2 and row 2 give 2 × 3 + 2 = 8.
    EXPECT_EQ(view->m_nSelCell, 8);
    // This press is to the right of the table and leaves the selection alone.
    view->OnLButtonDown(0, {50 * kCell, 17 * kCell});
    EXPECT_EQ(view->m_nSelCell, 8);
    // The text must be prepared before the double click, because the dialog runs inside that call.
    TypeIn("3000");
    view->OnLButtonDblClk(0, {38 * kCell, 13 * kCell});
    EXPECT_EQ(view->m_nSelCell, 3);
    // 3000 / 40 = 75 is accepted because it is still below Hi0, which is 80.
    EXPECT_EQ(doc->m_abSequential[3], 75);
}

TEST_F(SeqsetViewTest, TheViewKeepsItsFixedTitleAndLeavesCommandsToTheFrame) {
    UseSequentialUnit(ModeSettingFile);
    // The flag is checked before opening as well, to show that it is the view that sets it.
    EXPECT_EQ(app.m_bSeqsetOpen, 0);
    Open();
    EXPECT_EQ(app.m_bSeqsetOpen, 1);
    EXPECT_EQ(frame.GetWindowText(), "シーケンシャル設定");
    EXPECT_EQ(doc->m_nSaveKind, 1);
    // The view neither updates nor handles these commands. An undo handler here would take the
    // command away from the frame.
    for (int id : {cmdid::kSequentialSetting, cmdid::kUndo, cmdid::kInput}) {
        platform::CommandUi ui(id);
        EXPECT_FALSE(view->OnUpdateCommand(ui)) << id;
        EXPECT_FALSE(view->HasCommandHandler(id)) << id;
    }
    // Destroying the view is what clears the open flag.
    view.reset();
    EXPECT_EQ(app.m_bSeqsetOpen, 0);
}

}  // namespace
}  // namespace enginetest
