// Changing the IDLE-D points: Page Up / Page Down within their limits, typed
// pressures and loads with the words they go out as, the entries the view
// refuses, what is sent online, and undo, redo and reset on the document's
// history.

#include "idl_fixture.h"
#include "settings/idle/IDLDView.h"

namespace idltest {
namespace {

using namespace platform::key;

// Gives the edit tests a look at what the simulated unit holds after a send, so a test can compare
// the transmitted words and not only the document's values.
class IdleDEditTest : public IdleViewTest<CIDLDView> {
protected:
    // The four points the unit keeps: pressure word and load word each.
    std::vector<int> UnitWords() {
        // Point n has its pressure word at index 2(n-1) and its load word right after it, so point
        // 2 is at 2 and 3 and point 3's load at 5. The block storage exists only after UseUnit has
        // gone online.
        std::vector<int> words;
        const std::span<std::uint8_t> data = blocks->Data(UnitBlock::IdleD);
        // The low byte comes first: 0x02, 0x27 gives 0x2702, which is 9986. The k + 1 bound keeps
        // the pair inside the data, also when it is empty.
        for (std::size_t k = 0; k + 1 < data.size(); k += 2)
            words.push_back(data[k] | data[k + 1] << 8);
        return words;
    }
};

// One key press on one cell. Both values of the point are given before and after, so a step that
// touches the neighbouring column fails too.
struct StepCase {
    const char* name;
    // Even cursors are pressures and odd ones loads, two per point from point 2 on; cursor 3 is
    // point 3's load.
    int cursor;
    float pressure;  // of the cursor's point
    int load;
    int key;
    bool shift;
    float pressureAfter;
    int loadAfter;
    friend void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }
};

class IdleDStepTest : public IdleDEditTest, public ::testing::WithParamInterface<StepCase> {};

// Like every other setting view, the view sends its block after each step,
// also after one held at a limit.
TEST_P(IdleDStepTest, AStepIsHeldWithinItsLimitsAndTheBlockIsSentAfterEveryStep) {
    const StepCase& c = GetParam();
    UseUnit(true, ModeOnline);
    Open();
    // The document's arrays start at point 1, so cursor 0 maps to index 1.
    const std::size_t point = CIDLDView::PointOfCell(c.cursor);
    // The values are set after the view has opened, so the snapshot checks below hold only if the
    // key press itself refreshes the snapshot.
    doc->m_IdleD.afPressure[point] = c.pressure;
    doc->m_IdleD.awValue[point] = static_cast<std::uint16_t>(c.load);
    view->m_nCursor = c.cursor;
    Key(c.key, c.shift);
    EXPECT_EQ(doc->m_IdleD.afPressure[point], c.pressureAfter);
    EXPECT_EQ(doc->m_IdleD.awValue[point], c.loadAfter);
    // Exactly one block is expected, also in the cases where the limit leaves the value as it was.
    EXPECT_EQ(SentCommands(), std::vector<int>{0x32});
    // The graph follows the step.
    EXPECT_EQ(view->m_afSnap[point], c.pressureAfter);
    EXPECT_EQ(view->m_awSnap[point], c.loadAfter);
    EXPECT_EQ(log->monitorRequests, 1);
    EXPECT_EQ(doc->m_bPollAllowed, 1);
}

// Pressures stay within -760 to 0 and loads within 0 to 15000. A Shift step that would overshoot
// lands on the limit: 14950 + 100 becomes 15000. Loads are unsigned 16-bit, so 40 - 100 has to be
// limited before it is stored or it would wrap to a large value.
INSTANTIATE_TEST_SUITE_P(
    Limits, IdleDStepTest,
    ::testing::Values(
        StepCase{"PressureAtZeroStays", 0, 0.0f, 10, kPrior, false, 0.0f, 10},
        StepCase{"PressureUpByOne", 2, -5.0f, 10, kPrior, false, -4.0f, 10},
        StepCase{"PressureShiftDownToTheFloor", 4, -755.0f, 10, kNext, true, -760.0f, 10},
        StepCase{"PressureAtTheFloorStays", 0, -760.0f, 10, kNext, false, -760.0f, 10},
        StepCase{"PressureShiftUpToZero", 0, -4.0f, 10, kPrior, true, 0.0f, 10},
        StepCase{"LoadShiftUpToTheCeiling", 1, -5.0f, 14950, kPrior, true, -5.0f, 15000},
        StepCase{"LoadAtTheCeilingStays", 3, -5.0f, 15000, kPrior, false, -5.0f, 15000},
        StepCase{"LoadShiftDownToZero", 5, -5.0f, 40, kNext, true, -5.0f, 0},
        StepCase{"LoadAtZeroStays", 5, -5.0f, 0, kNext, false, -5.0f, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct TypedPressure {
    const char* typed;
    // For -1 this is 759 / 0.076 = 9986.8, sent as 9986; rounding to nearest would give 9987.
    int word;  // (p + 760) / 0.076, truncated
};

TEST_F(IdleDEditTest, ATypedPressureGoesToTheUnitAsItsWord) {
    UseUnit(true, ModeOnline);
    Open();
    const TypedPressure cases[] = {
        {"-1", 9986}, {"-500", 3421}, {"0", 10000}, {"-760", 0}, {"-0.5", 9993}};
    // The cursor is left where the view starts, on point 2's pressure. The dialog answer is queued
    // before the key because Space opens the dialog at once.
    for (const TypedPressure& c : cases) {
        TypeIn(c.typed);
        Key(kSpace);
        EXPECT_EQ(UnitWords()[2], c.word) << c.typed;  // point 2's pressure
    }
    EXPECT_EQ(SentCommands().size(), std::size(cases));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(IdleDEditTest, AReadBackPressureIsPresetTruncatedAndKeptWhenConfirmed) {
    UseUnit(true, ModeOnline);
    const std::vector<std::uint8_t> block = {0x02, 0x27, 0x10, 0x00,   // 9986, 16
                                             0x5D, 0x0D, 0x20, 0x00,   // 3421, 32
                                             0x10, 0x27, 0x30, 0x00,   // 10000, 48
                                             0x00, 0x00, 0x40, 0x00};  // 0, 64
    blocks->SetData(UnitBlock::IdleD, block);
    doc->ReadIdleD();
    Open();
    // 3421 × 0.076 - 760 gives -500.004, while the dialog offers the truncated -500.
    view->m_nCursor = 0;  // point 2: -500.004 mmHg
    ConfirmPreset();
    Key(kSpace);
    EXPECT_EQ(presets, std::vector<std::string>{"-500"});
    // Confirming the untouched preset must not store -500 over the finer value, and nothing is
    // sent.
    EXPECT_NEAR(doc->m_IdleD.afPressure[1], -500.004, 1e-4);
    EXPECT_TRUE(SentCommands().empty());
}

struct RefusedCase {
    const char* name;
    int cursor;
    const char* typed;
};

// The limits apply to the number as typed, before truncation: 15000.5 and -0.5 would otherwise be
// cut to the valid loads 15000 and 0.
class IdleDRefusedTest : public IdleDEditTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(IdleDRefusedTest, AnEntryOutsideItsRangeChangesAndSendsNothing) {
    const RefusedCase& c = GetParam();
    UseUnit(true, ModeOnline);
    doc->m_IdleD.afPressure = {-760.0f, -100.0f, -200.0f, -300.0f, -760.0f};
    doc->m_IdleD.awValue = {0, 100, 200, 300, 0};
    // A copy taken before the view opens, so every point is compared and not just the one under
    // the cursor.
    const IdleD before = doc->m_IdleD;
    Open();
    view->m_nCursor = c.cursor;
    TypeIn(c.typed);
    toolkit.ExpectMessageBox(platform::kIdOk, kInvalidText);
    Key(kSpace);
    EXPECT_EQ(doc->m_IdleD.afPressure, before.afPressure);
    EXPECT_EQ(doc->m_IdleD.awValue, before.awValue);
    EXPECT_TRUE(SentCommands().empty());
    EXPECT_EQ(Messages(), std::vector<std::string>{kInvalidText});
}

INSTANTIATE_TEST_SUITE_P(Entries, IdleDRefusedTest,
                         ::testing::Values(RefusedCase{"PressureAboveZero", 0, "0.5"},
                                           RefusedCase{"PressureBelowFloor", 2, "-760.5"},
                                           RefusedCase{"PressureNoNumber", 4, "mm"},
                                           RefusedCase{"LoadAboveCeiling", 1, "15000.5"},
                                           RefusedCase{"LoadNegative", 3, "-0.5"},
                                           RefusedCase{"LoadNoNumber", 5, "x1"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IdleDEditTest, ATypedLoadIsTruncatedAndTheTypedPressureKeptAsTyped) {
    Open();
    view->m_nCursor = 3;
    TypeIn("14999.9");
    Key(kSpace);
    // Loads are whole numbers and lose their fraction; the pressure below keeps its own, and only
    // the drawn text is cut to -123.
    EXPECT_EQ(doc->m_IdleD.awValue[2], 14999);
    view->m_nCursor = 4;
    TypeIn("-123.5");
    Key(kSpace);
    EXPECT_EQ(doc->m_IdleD.afPressure[3], -123.5f);
    Draw();
    EXPECT_NE(FindText("-123"), nullptr);
}

TEST_F(IdleDEditTest, AnUneditedBlockGoesBackToTheUnitAsItCame) {
    UseUnit(true, ModeOnline);
    // The last load, 65535, lies above the limit for edits and must still survive, as sending does
    // not clamp points nobody edited.
    const std::vector<int> words = {9986, 16, 3421, 15000, 10000, 0, 1, 65535};
    std::vector<std::uint8_t> block;
    for (int word : words) {
        block.push_back(static_cast<std::uint8_t>(word & 0xFF));
        block.push_back(static_cast<std::uint8_t>(word >> 8));
    }
    blocks->SetData(UnitBlock::IdleD, block);
    doc->ReadIdleD();
    Open();
    // Point 2's pressure up and down again: the same word goes out.
    Key(kPrior);
    // One up and one down bring -500.004 back, and its conversion must again give 3421 and not
    // 3420.
    Key(kNext);
    EXPECT_EQ(UnitWords(), words);
    // A load changed, then reset: the first-shown points go out.
    view->m_nCursor = 3;
    Key(kPrior, true);
    EXPECT_EQ(UnitWords()[5], 100);
    Command(cmdid::kReset);
    EXPECT_EQ(UnitWords(), words);
    // One block each for the step up, the step down, the Shift step and the reset.
    EXPECT_EQ(SentCommands(), (std::vector<int>{0x32, 0x32, 0x32, 0x32}));
}

TEST_F(IdleDEditTest, AFullHistoryKeepsThreeUndoStepsAndResetRestoresTheFirstShowing) {
    doc->m_IdleD.awValue = {0, 100, 200, 300, 0};
    Open();
    EXPECT_EQ(HistoryButtons(), (std::vector<bool>{false, false, false}));
    view->m_nCursor = 1;  // point 2's load
    // Without the drawing inside the loop the five presses would not be recorded as separate
    // steps.
    for (int change = 1; change <= 5; ++change) {
        Key(kPrior);
        Draw();  // each drawing records the change
    }
    EXPECT_EQ(doc->m_idleDHistory.Position(), 4);
    EXPECT_EQ(HistoryButtons(), (std::vector<bool>{true, false, true}));
    // One undo more than the history can take: 105 goes to 104, 103 and 102, and the fourth
    // changes nothing.
    for (int undo = 0; undo < 4; ++undo)
        Command(cmdid::kUndo);
    // Three steps back from 105: the state after the second change.
    EXPECT_EQ(doc->m_IdleD.awValue[1], 102);
    EXPECT_EQ(view->m_awSnap[1], 102);
    EXPECT_EQ(HistoryButtons(), (std::vector<bool>{false, true, true}));
    Command(cmdid::kReset);
    // Undo can no longer reach 100, yet reset restores it, so the first-shown points do not depend
    // on the remaining undo steps.
    EXPECT_EQ(doc->m_IdleD.awValue[1], 100);
    EXPECT_FALSE(Enabled(cmdid::kReset));
    // The reset is a step of its own.
    Command(cmdid::kUndo);
    EXPECT_EQ(doc->m_IdleD.awValue[1], 102);
}

TEST_F(IdleDEditTest, AnUndoOnlineSendsTheRestoredPoints) {
    UseUnit(true, ModeOnline);
    Open();
    view->m_nCursor = 1;
    const int first = doc->m_IdleD.awValue[1];
    Key(kPrior);
    // Records the change; the undo needs it as a step to go back from.
    Draw();
    Command(cmdid::kUndo);
    EXPECT_EQ(doc->m_IdleD.awValue[1], first);
    EXPECT_EQ(UnitWords()[3], first);
    EXPECT_EQ(SentCommands(), (std::vector<int>{0x32, 0x32}));
}

TEST_F(IdleDEditTest, TheHistoryLivesInTheDocumentBeyondTheView) {
    doc->m_IdleD.awValue = {0, 100, 200, 300, 0};
    Open();
    view->m_nCursor = 1;
    Key(kPrior);
    Draw();
    // Destroys the first view; the document and its recorded steps stay, and opening a second view
    // must not clear them.
    view.reset();
    Open();
    EXPECT_TRUE(Enabled(cmdid::kUndo));
    Command(cmdid::kUndo);
    EXPECT_EQ(doc->m_IdleD.awValue[1], 100);
}

}  // namespace
}  // namespace idltest
