// What every setup command shares: its enabling, the pause of polling and
// sampling around its dialog, and its block going to the unit online only.

#include <gtest/gtest.h>

#include <functional>

#include "resources/CommandIds.h"
#include "tests/mapview/setup_fixture.h"

namespace setuptest {
namespace {

using namespace cmdid;
using Setup = std::function<void(CQVCOMDoc&, CQVCOMApp&)>;

// The index and value are captured by copy, so the returned function can sit in the static case
// tables and run long after this call has ended.
Setup Code(int index, int value) {
    return [=](CQVCOMDoc& doc, CQVCOMApp&) {
        doc.m_aVariant[static_cast<std::size_t>(index)] = value;
    };
}
Setup Ext(int index, int value) {
    return [=](CQVCOMDoc& doc, CQVCOMApp&) {
        doc.m_aExtVariant[static_cast<std::size_t>(index)] = value;
    };
}
// Runs a, then b, so b wins if both write the same entry. Both must hold a function, since calling
// an empty std::function throws.
Setup Both(Setup a, Setup b) {
    return [=](CQVCOMDoc& doc, CQVCOMApp& app) {
        a(doc, app);
        b(doc, app);
    };
}
// Takes a pointer to an int member, so one helper can raise whichever open-view flag a row names.
Setup Flag(int AppState::*flag) {
    return [=](CQVCOMDoc&, CQVCOMApp& app) { app.*flag = 1; };
}
// Already has the signature of a Setup, so rows pass it by name, without the call that Code and
// Ext need.
void SensorPolls(CQVCOMDoc& doc, CQVCOMApp&) {
    doc.m_bSensorPolling = 1;
}

// ---- Enabling ------------------------------------------------------------------------

struct EnableCase {
    const char* name;
    int command;
    int mode;
    // May be null, which leaves the document and the app as the fixture and Open set them up.
    Setup setup;
    bool enabled;  // with the trace off; with it on, every one is off
};

// Most conditional commands have a row on each side of their rule. For lock-up a nonzero code is
// not enough: entry 31 at 10 leaves it off, at 100 turns it on. The fan has two independent ways
// in, entry 21 of the variant or entry 10 of the extended one. The "Open" and "WhileSensorPolls"
// rows add one blocking condition to a state that otherwise enables the command.
const EnableCase kEnableCases[] = {
    {"Rev", kRevSetting, ModeOnline, nullptr, true},
    {"Warning", kWarningSetting, ModeOnline, nullptr, true},
    {"O2", kO2Feedback, ModeOnline, nullptr, true},
    {"Kerrol", kKerrolSetting, ModeSettingFile, nullptr, true},
    {"BoostWithout", kBoostSetting, ModeOnline, nullptr, false},
    {"Boost", kBoostSetting, ModeOnline, Code(18, 18), true},
    {"IdleIgWithout", kIdleIgSetting, ModeOnline, nullptr, false},
    {"IdleIg", kIdleIgSetting, ModeOnline, Code(13, 13), true},
    {"PressureWithout", kPressureSensor, ModeOnline, nullptr, false},
    {"Pressure", kPressureSensor, ModeOnline, Code(11, 11), true},
    {"FanWithout", kFanSetting, ModeOnline, nullptr, false},
    {"FanCode", kFanSetting, ModeOnline, Code(21, 30), true},
    {"FanTemperatures", kFanSetting, ModeOnline, Ext(10, 10), true},
    {"LockUpWithout", kLockUpSetting, ModeOnline, Code(31, 10), false},
    {"LockUp", kLockUpSetting, ModeOnline, Code(31, 100), true},
    {"SequentialWithout", kSequentialSetting, ModeOnline, nullptr, false},
    {"Sequential", kSequentialSetting, ModeOnline, Code(19, 10), true},
    {"SequentialWhileSensorPolls", kSequentialSetting, ModeOnline, Both(Code(19, 10), SensorPolls),
     false},
    {"ShiftMap", kShiftMapSetting, ModeOnline, Code(30, 10), true},
    {"ShiftMapOpen", kShiftMapSetting, ModeOnline,
     Both(Code(30, 10), Flag(&AppState::m_bATViewOpen)), false},
    {"Slt", kSltDutySetting, ModeOnline, Code(32, 10), true},
    {"SltOpen", kSltDutySetting, ModeOnline, Both(Code(32, 10), Flag(&AppState::m_bSLTViewOpen)),
     false},
    {"AirFlowWithout", kAirFlowSetting, ModeOnline, nullptr, false},
    {"AirFlow", kAirFlowSetting, ModeOnline, Code(10, 10), true},
    {"AirFlowOpen", kAirFlowSetting, ModeOnline,
     Both(Code(10, 10), Flag(&AppState::m_bAirViewOpen)), false},
    {"Password", kPasswordSetting, ModeOnline, nullptr, true},
    {"PasswordOffline", kPasswordSetting, ModeSettingFile, nullptr, false},
    {"PasswordWhileSensorPolls", kPasswordSetting, ModeOnline, SensorPolls, false},
    {"Initialization", kInitialization, ModeSettingFile, nullptr, true},
    {"InitializationWhileSensorPolls", kInitialization, ModeOnline, SensorPolls, false},
    {"Fuel", kFuelSetting, ModeOnline, nullptr, true},
    {"FuelOpen", kFuelSetting, ModeOnline, Flag(&AppState::m_bFuelViewOpen), false},
    {"Ignition", kIgnitionSetting, ModeOnline, nullptr, true},
    {"IgnitionOpen", kIgnitionSetting, ModeOnline, Flag(&AppState::m_bIgniteViewOpen), false},
    {"Sensor", kSensorDisplay, ModeOnline, nullptr, true},
    {"SensorOffline", kSensorDisplay, ModeSettingFile, nullptr, false},
    {"SensorOpen", kSensorDisplay, ModeOnline, Flag(&AppState::m_bSensViewOpen), false},
};

class EnableTest : public SetupTest, public ::testing::WithParamInterface<EnableCase> {};

TEST_P(EnableTest, TheRuleHoldsAndTheTraceTurnsItOff) {
    const EnableCase& c = GetParam();
    Open(c.mode);
    // A null in the table becomes an empty std::function, which must not be called.
    if (c.setup)
        c.setup(doc, app);
    // Each query gets its own CommandUi, so a result can't carry over from an earlier one. The
    // assertion that the view handled the command comes first, because Enabled() says nothing
    // about the rule otherwise.
    platform::CommandUi ui(c.command);
    ASSERT_TRUE(view->OnUpdateCommand(ui));
    EXPECT_EQ(ui.Enabled(), c.enabled);

    // Nothing but the trace changes between the two queries, so for a row that was enabled the
    // trace alone must account for the change.
    app.m_bMapTrace = 1;
    platform::CommandUi tracing(c.command);
    ASSERT_TRUE(view->OnUpdateCommand(tracing));
    EXPECT_FALSE(tracing.Enabled());
}

// The row's name becomes the end of the test's name, so names must be unique within the table and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Commands, EnableTest, ::testing::ValuesIn(kEnableCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SetupTest, GhostMapTraceIsOffInTheSettingModeAndWhilePaused) {
    Open(ModeSettingFile);
    platform::CommandUi offline(kGhostMapTrace);
    ASSERT_TRUE(view->OnUpdateCommand(offline));
    EXPECT_FALSE(offline.Enabled());

    // The mode changes under the open view, so the handler has to read it at each query and not
    // remember it from opening.
    app.m_nOperatingMode = ModeOnline;
    platform::CommandUi online(kGhostMapTrace);
    ASSERT_TRUE(view->OnUpdateCommand(online));
    EXPECT_TRUE(online.Enabled());

    view->m_bTracePaused = 1;
    platform::CommandUi paused(kGhostMapTrace);
    ASSERT_TRUE(view->OnUpdateCommand(paused));
    EXPECT_FALSE(paused.Enabled());
}

// ---- Each command, online and offline ---------------------------------------------------

struct CommandCase {
    const char* name;
    int command;
    // Also decides which dialog appears where one command has several: boost opens 141 with entry
    // 18 at 0, but 298 with it at 30.
    Setup setup;
    int dialog;
    // Texts by control id, then choices by control id, then the button that closes the dialog when
    // it is given.
    Answer answer;      // a valid entry
    std::uint8_t sent;  // a block command the unit receives
};

const CommandCase kCommandCases[] = {
    {"Rev", kRevSetting, Code(17, 0), 258, {{{1004, "7000"}}}, 0x8B},
    {"Warning", kWarningSetting, Code(22, 10), 260, {{{1004, "50.0"}}}, 0xA8},
    {"Kerrol", kKerrolSetting, Code(23, 0), 489, {{}, {{1277, 1}}}, 0xAC},
    {"O2", kO2Feedback, Code(20, 0), 138, {{{1004, "1.000"}}}, 0xAA},
    {"Boost", kBoostSetting, Code(18, 0), 141, {{{1028, "40"}}}, 0xAB},
    {"BoostControl", kBoostSetting, Code(18, 30), 298, {{{1005, "40"}}}, 0xAB},
    {"IdleIg", kIdleIgSetting, Code(13, 10), 214, {{}, {{1013, 1}}}, 0xBE},
    {"Pressure", kPressureSensor, Code(11, 10), 262, {{{1004, "30"}}}, 0xBC},
    {"Fan", kFanSetting, Code(21, 30), 297, {{{1004, "90"}, {1005, "95"}, {1007, "100"}}}, 0x7F},
    {"FanTemperatures", kFanSetting, Ext(10, 10), 415, {{{1004, "98"}, {1005, "93"}}}, 0x3F},
    {"LockUp", kLockUpSetting, Code(31, 100), 398, {{}, {{1188, 1}}}, 0x4E},
};

class CommandTest : public SetupTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(CommandTest, OnlineTheBlockGoesToTheUnit) {
    const CommandCase& c = GetParam();
    c.setup(doc, app);
    // Both fan rows run the same command, so the dialog number is needed to pick out the one that
    // works on these temperatures.
    if (c.command == kFanSetting && c.dialog == 415)
        doc.m_abFanTemperatures = {170, 165, 0xFF, 0xFF};
    Open(ModeOnline);
    // The answer has to be in place before Run, because the dialog opens and closes inside that
    // call.
    Expect(c.dialog, c.answer);
    Run(c.command);
    // Comparing the whole list checks two things at once: the right dialog opened, and no second
    // one followed it.
    EXPECT_EQ(toolkit.DialogIds(), std::vector<int>{c.dialog});
    // A lower bound, so a command may send its block more than once or send other frames as well.
    EXPECT_GE(WritesOf(c.sent), 1);
    EXPECT_TRUE(Messages().empty());
}

// A unit fallen silent: the command's send is one run under the progress
// dialog; its first frame is tried three times and nothing goes after it,
// and one message names the cause.
TEST_P(CommandTest, ASilentUnitGetsTheFirstFrameAloneAndOneMessage) {
    const CommandCase& c = GetParam();
    c.setup(doc, app);
    if (c.command == kFanSetting && c.dialog == 415)
        doc.m_abFanTemperatures = {170, 165, 0xFF, 0xFF};
    Open(ModeOnline);
    // Injected after Open, so the silence meets the command's own traffic and not the opening of
    // the view.
    unit.InjectAlways(unitsim::Fault::Silence());
    Expect(c.dialog, c.answer);
    Run(c.command);
    std::vector<std::vector<std::uint8_t>> written;
    for (const unitsim::ReceivedFrame& frame : unit.FramesReceived()) {
        // Frames of three bytes or fewer are left out, so that they can't upset the count of
        // tries.
        if (frame.bytes.size() > 3)
            written.push_back(frame.bytes);
    }
    // Must stop the test on a mismatch, since the next lines index three elements. Three equal
    // frames mean one send and two repeats; going on to another frame would raise the count to
    // four or more.
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[1], written[0]);
    EXPECT_EQ(written[2], written[0]);
    ASSERT_EQ(Messages().size(), 1u);
    // The search text starts with a line break, so the cause must stand on a line of its own below
    // some other text.
    EXPECT_NE(Messages()[0].find("\nユニットからの応答がありません。接続を確認してください。"),
              std::string::npos)
        << Messages()[0];
    EXPECT_EQ(toolkit.ProgressDialogsOpened(), 1);
    // A failed send must still hand polling back, or the view would stay without it after the
    // error.
    EXPECT_EQ(doc.m_bPollAllowed, 1);
}

TEST_P(CommandTest, OfflineNothingIsSent) {
    const CommandCase& c = GetParam();
    c.setup(doc, app);
    Open(ModeSettingFile);
    Expect(c.dialog, c.answer);
    Run(c.command);
    // Counts writes of every kind, not just the row's own block, although the entry is the same
    // valid one as online.
    EXPECT_EQ(Writes(), 0);
}

// Polling stops while the dialog runs and starts again on every way out;
// sampling stops and starts again only when it was on. The fan command
// touches neither.
TEST_P(CommandTest, PollingResumesOnEveryExit) {
    const CommandCase& c = GetParam();
    c.setup(doc, app);
    Open(ModeSettingFile);
    // For the fan command the loop below expects both flags to stay at 1 while the dialog is up.
    const bool suspends = c.command != kFanSetting;
    std::vector<Answer> exits = {c.answer, {{}, {}, platform::kIdCancel}};
    // A refusal, where the dialog has a text to refuse.
    if (!c.answer.texts.empty())
        exits.push_back({{{c.answer.texts.begin()->first, "x"}}});
    for (const Answer& exit : exits) {
        // Both flags are set again for each exit, so one that fails to restore them can't spoil or
        // hide the result of the next.
        doc.m_bPollAllowed = 1;
        doc.m_bSampling = 1;
        Expect(c.dialog, exit);
        Run(c.command);
        EXPECT_EQ(pollDuringDialog, suspends ? 0 : 1);
        EXPECT_EQ(samplingDuringDialog, suspends ? 0 : 1);
        EXPECT_EQ(doc.m_bPollAllowed, 1);
        EXPECT_EQ(doc.m_bSampling, 1);
    }
    // Messages add up over the whole loop. With three exits the single one belongs to the refusal;
    // accepting and cancelling must stay silent.
    EXPECT_EQ(Messages().size(), exits.size() == 3 ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandTest, ::testing::ValuesIn(kCommandCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Sampling was off before the command, so it must not be switched on afterwards, while polling has
// to be allowed again regardless. This tells restoring the earlier state apart from simply setting
// both flags to 1.
TEST_F(SetupTest, APausedSamplingStaysPaused) {
    doc.m_aVariant[17] = 0;
    Open(ModeSettingFile);
    doc.m_bSampling = 0;
    Expect(258, {});
    Run(kRevSetting);
    EXPECT_EQ(doc.m_bSampling, 0);
    EXPECT_EQ(doc.m_bPollAllowed, 1);
}

}  // namespace
}  // namespace setuptest
