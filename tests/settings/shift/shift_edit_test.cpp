// Stepping and typing the shift map view's values: the limits of throttle
// and speed, truncation of typed numbers, refused texts, what is sent
// online, and the page of all lines on which nothing can be changed.

#include "shift_fixture.h"

namespace shifttest {
namespace {

using namespace platform::key;

// The cursor is also the byte index into the up block on page 0, whose bytes alternate throttle
// and speed.
struct StepCase {
    const char* name;
    int cursor;  // on page 0: 0 throttle, 1 speed of point 0
    int start;
    int key;
    bool shift;
    int expected;
    // GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
    // instead of the struct's raw bytes.
    friend void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }
};

// A plain step moves by 1 and a step with Shift by 2, cut off at the range's end: speed 254 + 2
// gives 255 and 1 - 2 gives 0, so the byte must not wrap round. Throttle stops at 100 and speed at
// 255.
const StepCase kSteps[] = {
    {"SpeedUpAtTop", 1, 255, kPrior, false, 255},
    {"SpeedShiftUpNearTop", 1, 254, kPrior, true, 255},
    {"SpeedUp", 1, 100, kPrior, false, 101},
    {"SpeedShiftDown", 1, 10, kNext, true, 8},
    {"ThrottleShiftUpNearTop", 0, 99, kPrior, true, 100},
    {"ThrottleUpAtTop", 0, 100, kPrior, false, 100},
    {"ThrottleDownAtZero", 0, 0, kNext, false, 0},
    {"ThrottleShiftDownFromOne", 0, 1, kNext, true, 0},
    {"SpeedDownAtZero", 1, 0, kNext, false, 0},
    {"SpeedShiftDownFromOne", 1, 1, kNext, true, 0},
};

class ShiftStepTest : public ShiftViewTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(ShiftStepTest, PageUpAndPageDownStepWithinTheRange) {
    const StepCase& c = GetParam();
    UseUnit();
    // Set before Open, so that the view starts from this value.
    doc->m_abShiftMapUp[static_cast<std::size_t>(c.cursor)] = static_cast<std::uint8_t>(c.start);
    Open();
    view->m_nCursor = c.cursor;
    Key(c.key, c.shift);
    EXPECT_EQ(doc->m_abShiftMapUp[static_cast<std::size_t>(c.cursor)], c.expected);
    EXPECT_TRUE(Messages().empty());
}

// The row names become part of the test names, so they must be unique and hold just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Steps, ShiftStepTest, ::testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.name); });

struct EntryCase {
    const char* name;
    int cursor;
    const char* text;
    // A refused row expects 50 here, the value it started with.
    int expected;  // the byte after the entry (it was 50)
    bool refused;  // with the message
    friend void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }
};

// The number is judged first and limited afterwards. 1999999 is accepted and cut to 255, while
// 2000000 is refused with the message. Leading blanks and text after the digits are ignored, but
// "0x20" is refused rather than read as 0 or 32.
const EntryCase kEntries[] = {
    {"FractionTruncated", 1, "12.9", 12, false},
    {"SpeedAboveRange", 1, "300", 255, false},
    {"ThrottleAboveRange", 0, "150", 100, false},
    {"Negative", 1, "-5", 0, false},
    {"NegativeFraction", 0, "-0.9", 0, false},
    {"TrailingText", 0, "  42km", 42, false},
    {"LargeButFinite", 1, "1999999", 255, false},
    {"LargeNegative", 1, "-1999999", 0, false},
    {"NotANumber", 1, "abc", 50, true},
    {"Empty", 1, "", 50, true},
    {"Nan", 1, "nan", 50, true},
    {"Infinity", 0, "inf", 50, true},
    {"Hexadecimal", 0, "0x20", 50, true},
    {"TwoMillion", 1, "2000000", 50, true},
    {"MinusTwoMillion", 1, "-2000000", 50, true},
};

class ShiftEntryTest : public ShiftViewTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(ShiftEntryTest, ATypedNumberIsTruncatedAndLimitedWithoutAMessage) {
    const EntryCase& c = GetParam();
    UseUnit(ModeOnline);
    // Page 2 edits the third line of the up block; at eight bytes a line it starts at byte 16.
    doc->m_abShiftMapUp[16 + static_cast<std::size_t>(c.cursor)] = 50;
    Open();
    ShowPage(2);  // 3→4: up block bytes 16-23
    view->m_nCursor = c.cursor;
    // The dialog runs inside Key, so its answer, and that of the message box, must be queued
    // before the key is pressed.
    TypeIn(c.text);
    if (c.refused)
        toolkit.ExpectMessageBox(platform::kIdOk, kInvalidText);
    Key(kSpace);
    // A single preset shows that the dialog opened once: a refusal does not open it again.
    EXPECT_EQ(presets, std::vector<std::string>{"50"});
    EXPECT_EQ(doc->m_abShiftMapUp[16 + static_cast<std::size_t>(c.cursor)], c.expected);
    if (c.refused) {
        EXPECT_EQ(Messages(), std::vector<std::string>{kInvalidText});
        // SentFrames leaves out frames of three bytes or fewer, so such traffic does not disturb
        // the count.
        EXPECT_TRUE(SentFrames().empty());
    } else {
        EXPECT_TRUE(Messages().empty());
        ASSERT_EQ(SentFrames().size(), 1u);
        EXPECT_EQ(SentFrames().front()[0], 0x40);
        // The data starts at index 2 and holds the block from its first byte, so the speed at
        // cursor 1 is at 2 + 16 + 1 = 19.
        EXPECT_EQ(SentFrames().front()[2 + 16 + c.cursor], c.expected);
        // The view holds its own copy of the line, which must follow the document.
        EXPECT_EQ(view->m_abLines[2][static_cast<std::size_t>(c.cursor)], c.expected);
    }
    // Polling must be allowed again after a refusal as well as after an accepted entry.
    EXPECT_EQ(doc->m_bPollAllowed, 1);
}

INSTANTIATE_TEST_SUITE_P(Entries, ShiftEntryTest, ::testing::ValuesIn(kEntries),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShiftViewTest, TheUnitIsPolledNeitherDuringAnEntryNorDuringAStep) {
    UseUnit(ModeOnline);
    Open();
    // Neither flag value, so the check for 0 also fails if the dialog callback does not run.
    int pollAllowed = -1;
    toolkit.ExpectDialog(kValueDialog, [&](platform::Dialog& dialog) {
        pollAllowed = doc->m_bPollAllowed;
        dialog.SetItemText(kValueEdit, "7");
        dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
        return platform::kIdOk;
    });
    view->OnCommand(cmdid::kInput);
    EXPECT_EQ(pollAllowed, 0);
    // The cursor was not set: a new view starts on byte 1, the speed of point 0.
    EXPECT_EQ(doc->m_abShiftMapUp[1], 7);
    EXPECT_EQ(doc->m_bPollAllowed, 1);
}

TEST_F(ShiftViewTest, ACancelledEntryChangesAndSendsNothing) {
    UseUnit(ModeOnline);
    // Byte 1 of the flex block is the value under cursor 1 on page 6.
    doc->m_abLockUpFlex[1] = 9;
    Open();
    ShowPage(6);
    view->m_nCursor = 1;
    toolkit.ExpectDialog(kValueDialog, [](platform::Dialog&) { return platform::kIdCancel; });
    Key(kSpace);
    EXPECT_EQ(doc->m_abLockUpFlex[1], 9);
    EXPECT_TRUE(SentFrames().empty());
}

TEST_F(ShiftViewTest, ALineMayCrossAnotherLineAndItsOwnPoints) {
    UseUnit();
    // 1→2 runs at 100 km/h; 2→3 at 50 km/h; no order is kept between them.
    doc->m_abShiftMapUp[1] = 100;
    doc->m_abShiftMapUp[3] = 100;
    // The 2→3 line starts at byte 8, so this is the speed of its first point.
    doc->m_abShiftMapUp[8 + 1] = 50;
    Open();
    view->m_nCursor = 3;
    TypeIn("20");
    Key(kSpace);
    EXPECT_EQ(doc->m_abShiftMapUp[3], 20);  // below its own first point
    view->m_nCursor = 1;
    TypeIn("10");
    Key(kSpace);
    EXPECT_EQ(doc->m_abShiftMapUp[1], 10);  // below the 2→3 line
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ShiftViewTest, StepsAndEntriesAreSentEvenWhenSendingWasHeldBack) {
    UseUnit(ModeOnline);
    Open();
    doc->m_bSendInhibit = 1;
    Key(kPrior);
    // Set again, so that the entry too meets a raised flag, whatever the step left in it.
    doc->m_bSendInhibit = 1;
    TypeIn("3");
    Key(kSpace);
    ASSERT_EQ(SentFrames().size(), 2u);
    // The step took the speed from 0 to 1; the entry then made it 3, in a frame of its own.
    EXPECT_EQ(SentFrames()[0][2 + 1], 1);
    EXPECT_EQ(SentFrames()[1][2 + 1], 3);
}

TEST_F(ShiftViewTest, EditingPageFourSendsTheWholeDownBlockAndPageEightTheWholeFullBlock) {
    UseUnit(ModeOnline);
    // The values rise by one through a block, so a frame that began at the edited line, byte 8 on
    // page 4, would not match the block.
    FillDistinct();
    Open();
    ShowPage(4);
    Key(kNext);
    ASSERT_EQ(SentFrames().size(), 1u);
    EXPECT_EQ(SentFrames()[0][0], 0x41);
    EXPECT_EQ(SentFrames()[0][1], 0x1A);
    EXPECT_TRUE(std::equal(doc->m_abShiftMapDown.begin(), doc->m_abShiftMapDown.end(),
                           SentFrames()[0].begin() + 2));
    ShowPage(8);
    Key(kNext);
    ASSERT_EQ(SentFrames().size(), 2u);
    EXPECT_EQ(SentFrames()[1][0], 0x42);
    EXPECT_EQ(SentFrames()[1][1], 0x0E);
    EXPECT_TRUE(std::equal(doc->m_abLockUpFull.begin(), doc->m_abLockUpFull.end(),
                           SentFrames()[1].begin() + 2));
}

TEST_F(ShiftViewTest, NothingOnThePageOfAllLinesChangesOrSendsAnything) {
    UseUnit(ModeOnline);
    FillDistinct();
    Open();
    Key(kPrior);  // a change on page 0, so that its history has steps
    ShowPage(10);
    // Copies taken after the step on page 0, so that just the input on page 10 is measured.
    const auto up = doc->m_abShiftMapUp;
    const auto down = doc->m_abShiftMapDown;
    const auto flex = doc->m_abLockUpFlex;
    const auto full = doc->m_abLockUpFull;
    const std::size_t sent = SentFrames().size();
    const int cursor = view->m_nCursor;
    // No dialog is expected: the toolkit reports an unexpected one as a failure.
    for (int key : {kPrior, kNext, kSpace, kLeft, kRight, kUp, kDown}) {
        Key(key);
        Key(key, true);
    }
    // Called directly, because the command must be harmless here even though it stays enabled, as
    // checked below.
    view->OnCommand(cmdid::kInput);
    EXPECT_EQ(doc->m_abShiftMapUp, up);
    EXPECT_EQ(doc->m_abShiftMapDown, down);
    EXPECT_EQ(doc->m_abLockUpFlex, flex);
    EXPECT_EQ(doc->m_abLockUpFull, full);
    EXPECT_EQ(SentFrames().size(), sent);
    EXPECT_EQ(view->m_nCursor, cursor);
    EXPECT_TRUE(presets.empty());
    EXPECT_TRUE(Messages().empty());
    // Page 0 has a step to undo, yet the three commands are disabled: they go by the page on show.
    for (int command : {cmdid::kUndo, cmdid::kRedo, cmdid::kReset})
        EXPECT_FALSE(Enabled(command)) << command;
    EXPECT_TRUE(Enabled(cmdid::kInput));
}

}  // namespace
}  // namespace shifttest
