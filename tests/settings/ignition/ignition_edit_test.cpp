// Stepping and typing values on the ignition pages: conversions, limits,
// order rules with their messages, OK on an unchanged preset, and the frame
// each change sends online.

#include "ignition_fixture.h"

namespace ignitiontest {
namespace {

using platform::key::kNext;
using platform::key::kPrior;

class IgnitionEditTest : public IgnitionViewTest {
protected:
    // The unit is chosen before the view opens, and the cursor is set last, once the tab is on
    // show. Bytes a case needs are written after this call. The default mode sends nothing, so
    // tests about frames pass ModeOnline.
    void OpenOn(int model, int tab, int cell, int mode = ModeSettingFile) {
        UseUnit(model, 0, false, mode);
        Open();
        ShowTab(tab);
        view->m_nCursor = cell;
    }
};

struct EntryCase {
    const char* name;
    int model;
    int tab;
    int cell;
    std::vector<std::pair<int, int>> bytes;  // position, value before
    const char* typed;
    // Cell and byte numbers differ: on tab 2 of layout 0, cell 5 stands for byte 16.
    int position;  // the byte the cell stands for
    // For a refused entry this is the value the byte had before.
    int stored;
    const char* message;  // nullptr: none
};

// Expected values worked from the conversions: the number is converted and
// truncated, then limited, then checked against its series.
const EntryCase kEntries[] = {
    // 655 × 0.1 = 65.5 → 65; 900 → 90, limited to 80; -20 → -2, limited to 0.
    {"SpeedTruncates", kLayout0, 0, 0, {{0, 50}, {1, 10}}, "655", 0, 65, nullptr},
    {"SpeedLimited", kLayout0, 0, 0, {{0, 50}, {1, 10}}, "900", 0, 80, nullptr},
    {"SpeedBelowZero", kLayout0, 0, 1, {{0, 50}, {1, 10}}, "-20", 1, 0, nullptr},
    // 60 is not below point 0's 50: refused, byte unchanged.
    {"SpeedOrderRefused",
     kLayout0,
     0,
     1,
     {{0, 50}, {1, 10}},
     "600",
     1,
     10,
     "正しい数値を入力して下さい。"},
    // -100 + 80 = -20 and 30 + 80 = 110 both limited to 160; 150 + 80 → 220.
    {"HighWaterLow", kLayout0, 2, 1, {{9, 220}, {10, 180}}, "-100", 10, 160, nullptr},
    {"HighWater30", kLayout0, 2, 1, {{9, 220}, {10, 180}}, "30", 10, 160, nullptr},
    {"HighWaterHigh", kLayout0, 2, 0, {{9, 200}, {10, 180}}, "150", 9, 220, nullptr},
    // (2.5 + 0.01) × 1000 / 20 = 125.
    {"ThrottleRetardVolts",
     kLayout0,
     3,
     1,
     {{17, 200}, {18, 100}, {19, 50}},
     "2.5",
     18,
     125,
     nullptr},
    // 2500 × 256 / 5000 = 128; -5 + 128 = 123.
    {"ThrottleCorrectionVolts",
     kLayout10,
     2,
     1,
     {{25, 200}, {26, 100}, {27, 50}},
     "2.5",
     26,
     128,
     nullptr},
    {"ThrottleCorrectionTiming", kLayout10, 2, 4, {}, "-5", 29, 123, nullptr},
    // 1500 × 64 / 1000 = 96; 4000 × 64 / 1000 = 256, limited to 255.
    {"CoilCorrection", kLayout0, 6, 0, {}, "1.5", 55, 96, nullptr},
    {"CoilCorrectionLimited", kLayout0, 6, 0, {}, "4", 55, 255, nullptr},
    {"CoilDwellLimited", kLayout0, 5, 2, {}, "251", 43, 250, nullptr},
    // 0 °C = 80 is not above point 1's 90: pushed to 91. 50 °C = 130 is not
    // below point 0's 100: pushed to 99.
    {"LowWaterPushedUp", kLayout30, 1, 0, {{4, 100}, {6, 90}}, "0", 4, 91, nullptr},
    {"LowWaterPushedDown", kLayout30, 1, 1, {{4, 100}, {6, 90}}, "50", 6, 99, nullptr},
    // Pushing past 255 or below 0 is refused.
    {"LowWaterPushPast255",
     kLayout30,
     1,
     0,
     {{4, 100}, {6, 255}},
     "0",
     4,
     100,
     "正しい数値を入力して下さい。"},
    {"LowWaterPushBelow0",
     kLayout30,
     1,
     1,
     {{4, 0}, {6, 90}},
     "50",
     6,
     90,
     "正しい数値を入力して下さい。"},
    {"LowWaterAdvanceLimited", kLayout10, 0, 3, {}, "120", 7, 100, nullptr},
    // 1020 / 4 = 255; 65280 / 256 = 255.
    {"ColdIdleSpeed", kLayout30, 0, 0, {}, "1100", 62, 255, nullptr},
    {"ColdIdlePressure", kLayout30, 0, 3, {}, "512", 65, 2, nullptr},
    // Load row: 65535 / 256 = 255 is not below 10: refused with the second message.
    {"LoadRowRefused",
     kLayout0,
     2,
     5,
     {{15, 10}, {16, 5}},
     "65535",
     16,
     5,
     "不正な入力がされました。入力し直してください。"},
    // Not finite, or 2,000,000 or more: refused.
    {"TooLarge",
     kLayout0,
     5,
     0,
     {{41, 7}},
     "2000000",
     41,
     7,
     "不正な入力がされました。入力し直してください。"},
    {"NotFinite",
     kLayout0,
     5,
     0,
     {{41, 7}},
     "inf",
     41,
     7,
     "不正な入力がされました。入力し直してください。"},
};

class IgnitionEntryTest : public IgnitionEditTest,
                          public ::testing::WithParamInterface<EntryCase> {};

TEST_P(IgnitionEntryTest, StoresTheConvertedLimitedValue) {
    const EntryCase& c = GetParam();
    OpenOn(c.model, c.tab, c.cell);
    // Neighbouring points are set along with the edited one, because the order rules compare
    // against them.
    for (auto [position, value] : c.bytes)
        SetByte(position, value);
    // The typed text and the expected message are queued first, since InputCell runs both dialogs
    // before it returns.
    TypeIn(c.typed);
    if (c.message)
        toolkit.ExpectMessageBox(platform::kIdOk, c.message);
    view->InputCell();
    EXPECT_EQ(Byte(c.position), c.stored);
    // Limiting a value is silent; a message belongs to refused entries alone. So 900 becomes 80
    // without a word, while 600, which breaks the order, is reported.
    if (c.message)
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
    else
        EXPECT_TRUE(Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, IgnitionEntryTest, ::testing::ValuesIn(kEntries),
                         [](const auto& info) { return std::string(info.param.name); });

struct PresetCase {
    const char* name;
    // raw is the byte before and after, at the given position; preset is the text the dialog must
    // offer for it.
    int model, tab, cell, position, raw;
    const char* preset;
};

// Converting these presets back would give another byte: 0, 254 and 0.
const PresetCase kPresets[] = {
    {"ThrottleVolts1", kLayout10, 2, 1, 26, 1, " 0.019"},
    {"ThrottleVolts255", kLayout10, 2, 0, 25, 255, " 4.980"},
    {"CoilCorrection1", kLayout10, 5, 0, 55, 1, "0.015"},
};

class IgnitionPresetTest : public IgnitionEditTest,
                           public ::testing::WithParamInterface<PresetCase> {};

TEST_P(IgnitionPresetTest, OkOnTheUnchangedPresetStoresAndSendsNothing) {
    const PresetCase& c = GetParam();
    OpenOn(c.model, c.tab, c.cell, ModeOnline);
    SetByte(c.position, c.raw);
    ConfirmPreset();
    // 0 reports that nothing was entered, in contrast to the 1 after a stored value.
    EXPECT_EQ(view->InputCell(), 0);
    EXPECT_EQ(presets.back(), c.preset);
    EXPECT_EQ(Byte(c.position), c.raw);
    EXPECT_TRUE(SentCommands().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, IgnitionPresetTest, ::testing::ValuesIn(kPresets),
                         [](const auto& info) { return std::string(info.param.name); });

struct FrameCase {
    const char* name;
    int model, tab, cell;
    const char* typed;
    int command;
};

// The command depends on the cell and not just on the page: on the high water tab the points go
// out with 0x98 and the load row with 0x97. The two coil dwell tabs of layout 30 have a command
// each, 0x9B and 0x9E.
const FrameCase kFrames[] = {
    {"StartTiming", kLayout0, 0, 2, "5", 0x95},
    {"HighWaterPoints", kLayout0, 2, 0, "130", 0x98},
    {"HighWaterLoadRow", kLayout0, 2, 4, "512", 0x97},
    {"ThrottleRetard", kLayout0, 3, 4, "5", 0x99},
    {"IntakeTemp", kLayout0, 4, 3, "5", 0x9A},
    {"CoilCorrection", kLayout0, 6, 0, "1", 0x9C},
    {"ColdIdleTarget", kLayout30, 0, 0, "8", 0x9D},
    {"CoilDwellLd", kLayout30, 5, 0, "5", 0x9B},
    {"CoilDwellTr", kLayout30, 6, 0, "5", 0x9E},
    {"LowWater", kLayout10, 0, 0, "5", 0x96},
    {"ThrottleCorrection", kLayout10, 2, 4, "5", 0xBB},
};

class IgnitionFrameTest : public IgnitionEditTest,
                          public ::testing::WithParamInterface<FrameCase> {};

TEST_P(IgnitionFrameTest, AStoredEntrySendsTheCellsFrameOnline) {
    const FrameCase& c = GetParam();
    OpenOn(c.model, c.tab, c.cell, ModeOnline);
    TypeIn(c.typed);
    EXPECT_EQ(view->InputCell(), 1);
    // Comparing the whole list also checks that no second frame goes out with the entry.
    EXPECT_EQ(SentCommands(), std::vector<int>{c.command});
}

INSTANTIATE_TEST_SUITE_P(Table, IgnitionFrameTest, ::testing::ValuesIn(kFrames),
                         [](const auto& info) { return std::string(info.param.name); });

// 65535 / 256 = 255 is not below the 10 in byte 15, so byte 16 stays 5. InputCell still returns 1
// and the row's frame is sent with the old value, unlike OK on an unchanged preset.
TEST_F(IgnitionEditTest, TheLoadRowsRefusedEntryStillCountsAsDone) {
    OpenOn(kLayout0, 2, 5, ModeOnline);
    SetByte(15, 10);
    SetByte(16, 5);
    TypeIn("65535");
    toolkit.ExpectMessageBox(platform::kIdOk, "不正な入力がされました。入力し直してください。");
    EXPECT_EQ(view->InputCell(), 1);
    EXPECT_EQ(Byte(16), 5);
    EXPECT_EQ(SentCommands(), std::vector<int>{0x97});
}

TEST_F(IgnitionEditTest, TheFuelCutRetardEntryGoesToTheExtension) {
    // OpenOn is not used here because it passes false for the extension, which this page needs.
    UseUnit(kLayout0, 0, true, ModeOnline);
    Open();
    ShowTab(0, true);
    view->m_nCursor = 1;
    TypeIn("300");
    EXPECT_EQ(view->InputCell(), 1);
    // 300 is limited to 255 and stored in the extension's own array, not in the bytes that Byte
    // and SetByte reach.
    EXPECT_EQ(doc->m_abIgnitionExt[1], 255);
    EXPECT_EQ(SentCommands(), std::vector<int>{0x35});
}

struct StepCase {
    const char* name;
    int model, tab, cell;
    std::vector<std::pair<int, int>> bytes;
    int key;
    // With shift a key press takes two steps, each checked by itself.
    bool shift;
    int position, after;
    const char* message;
};

// Cases with a message break an order rule: 49 + 1 = 50 is no longer below point 0's 50. Cases
// without one stop silently at a limit. Shift from 49 takes one step to 50 and drops the second.
// Low water point 0 goes from 92 to 91 and stops there, because 90 would equal point 1. Typing can
// reach further than stepping: byte 62 takes 255 from an entry.
const StepCase kSteps[] = {
    {"SpeedUpToPoint0Refused",
     kLayout0,
     0,
     1,
     {{0, 50}, {1, 49}},
     kPrior,
     false,
     1,
     49,
     "正しい数値を入力して下さい。"},
    {"SpeedAtLimit", kLayout0, 0, 0, {{0, 80}}, kPrior, false, 0, 80, nullptr},
    {"TimingShiftStepsTwice", kLayout0, 0, 2, {{2, 10}}, kPrior, true, 2, 12, nullptr},
    {"TimingShiftStopsAtLimit", kLayout0, 0, 2, {{2, 49}}, kPrior, true, 2, 50, nullptr},
    {"ColdIdleTop", kLayout30, 0, 2, {{64, 254}}, kPrior, false, 64, 254, nullptr},
    {"ColdIdleBottom", kLayout30, 0, 0, {{62, 1}}, kNext, false, 62, 1, nullptr},
    // The second of the two steps would reach point 1: it is not taken.
    {"LowWaterStopsShort", kLayout30, 1, 0, {{4, 92}, {6, 90}}, kNext, true, 4, 91, nullptr},
    {"LowWaterPoint0Top", kLayout30, 1, 0, {{4, 180}, {6, 90}}, kPrior, false, 4, 180, nullptr},
    {"LowWaterPoint1Top", kLayout30, 1, 1, {{4, 200}, {6, 179}}, kPrior, false, 6, 179, nullptr},
    {"HighWaterFloor", kLayout0, 2, 1, {{9, 200}, {10, 160}}, kNext, false, 10, 160, nullptr},
    {"LoadRowRefused",
     kLayout0,
     2,
     5,
     {{15, 10}, {16, 9}},
     kPrior,
     false,
     16,
     9,
     "不正な入力がされました。入力し直してください。"},
    {"ThrottleOrderRefused",
     kLayout0,
     3,
     2,
     {{17, 9}, {18, 8}, {19, 7}},
     kPrior,
     false,
     19,
     7,
     "正しい数値を入力して下さい。"},
    {"IntakeFloor",
     kLayout0,
     4,
     2,
     {{33, 200}, {34, 150}, {35, 120}},
     kNext,
     false,
     35,
     120,
     nullptr},
    {"CoilDwellTop", kLayout0, 5, 0, {{41, 250}}, kPrior, false, 41, 250, nullptr},
};

class IgnitionStepTest : public IgnitionEditTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(IgnitionStepTest, StepsWithinLimitsAndOrder) {
    const StepCase& c = GetParam();
    OpenOn(c.model, c.tab, c.cell);
    for (auto [position, value] : c.bytes)
        SetByte(position, value);
    // The bytes were written after ShowTab had filled the page buffer, so it is loaded again to
    // hold the case's values.
    view->LoadPageBuffer();
    if (c.message)
        toolkit.ExpectMessageBox(platform::kIdOk, c.message);
    Key(c.key, c.shift);
    EXPECT_EQ(Byte(c.position), c.after);
    if (c.message)
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
    else
        EXPECT_TRUE(Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, IgnitionStepTest, ::testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.name); });

// 49 + 1 = 50 equals point 0 and is refused, yet the page's frame goes out once, carrying the
// unchanged 49.
TEST_F(IgnitionEditTest, ARefusedStepIsStillSentOnline) {
    OpenOn(kLayout0, 0, 1, ModeOnline);
    SetByte(0, 50);
    SetByte(1, 49);
    toolkit.ExpectMessageBox(platform::kIdOk, "正しい数値を入力して下さい。");
    Key(kPrior);
    EXPECT_EQ(Byte(1), 49);
    EXPECT_EQ(SentCommands(), std::vector<int>{0x95});
}

}  // namespace
}  // namespace ignitiontest
