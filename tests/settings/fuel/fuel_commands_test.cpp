// The update rules of the fuel view's commands and the link words around its
// edits.

#include "fuel_fixture.h"

namespace fueltest {
namespace {

// Checks which of the fuel view's commands the view decides itself and how edits use the link. A
// table of states drives the update rule: the view either answers with an enabled flag or returns
// false, which leaves the command to the main frame. Two further tests run real edits, one
// watching the poll word while frames reach the simulated unit, the other entering a value through
// the command route instead of a key.
struct UpdateCase {
    const char* name;
    int command;
    int mode;
    int airFlowCode;    // m_aVariant[10]
    int sequenceCode;   // m_aVariant[19]
    int sensorPolling;  // m_bSensorPolling
    int airViewOpen;
    int mapViewOpen;
    bool handled;  // false: left to the main frame's rule
    // Compared only when handled is true; in the rows left to the frame it is a filler.
    bool enabled;
    // GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its
    // raw bytes.
    friend void PrintTo(const UpdateCase& c, std::ostream* os) { *os << c.name; }
};

class UpdateRuleTest : public FuelViewTest, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(UpdateRuleTest, TheViewDecidesOrLeavesTheCommand) {
    const UpdateCase& c = GetParam();
    UseUnit(kLayout10);
    Open();
    // The row's state goes in last, after the unit and the view are set up, so the rule is asked
    // about exactly this state.
    app.m_nOperatingMode = c.mode;
    doc->m_aVariant[10] = c.airFlowCode;
    doc->m_aVariant[19] = c.sequenceCode;
    doc->m_bSensorPolling = c.sensorPolling;
    app.m_bAirViewOpen = c.airViewOpen;
    app.m_bFmapViewOpen = c.mapViewOpen;
    platform::CommandUi ui(c.command);
    EXPECT_EQ(view->OnUpdateCommand(ui), c.handled);
    if (c.handled) {
        EXPECT_EQ(ui.Enabled(), c.enabled);
    }
}

constexpr int kOnline = ModeOnline;
constexpr int kFile = ModeSettingFile;

// A code of -1 stands for a block the unit lacks. For the air flow command, -1 or an open view
// makes the view disable it, while 0 with the view closed leaves it to the frame.
INSTANTIATE_TEST_SUITE_P(
    Commands, UpdateRuleTest,
    ::testing::Values(
        UpdateCase{"SequentialWithBlock", cmdid::kSequentialSetting, kFile, 0, 0, 0, 0, 0, true,
                   true},
        UpdateCase{"SequentialWithoutBlock", cmdid::kSequentialSetting, kFile, 0, -1, 0, 0, 0, true,
                   false},
        UpdateCase{"SequentialWhileSensorsPoll", cmdid::kSequentialSetting, kOnline, 0, 0, 1, 0, 0,
                   true, false},
        UpdateCase{"AirFlowWithoutBlock", cmdid::kAirFlowSetting, kFile, -1, 0, 0, 0, 0, true,
                   false},
        UpdateCase{"AirFlowWhileItsViewIsOpen", cmdid::kAirFlowSetting, kFile, 0, 0, 0, 1, 0, true,
                   false},
        UpdateCase{"AirFlowLeftToTheFrame", cmdid::kAirFlowSetting, kFile, 0, 0, 0, 0, 0, false,
                   false},
        UpdateCase{"MapTableWhileTheMapViewIsOpen", cmdid::kFuelMapTable, kFile, 0, 0, 0, 0, 1,
                   true, false},
        UpdateCase{"MapTableLeftToTheFrame", cmdid::kFuelMapTable, kFile, 0, 0, 0, 0, 0, false,
                   false},
        UpdateCase{"OpenOnline", platform::cmd::kFileNew, kOnline, 0, 0, 0, 0, 0, true, false},
        UpdateCase{"OpenOffline", platform::cmd::kFileNew, kFile, 0, 0, 0, 0, 0, true, true},
        UpdateCase{"PrintOnline", platform::cmd::kFilePrint, kOnline, 0, 0, 0, 0, 0, true, false},
        UpdateCase{"PrintOffline", platform::cmd::kFilePrint, kFile, 0, 0, 0, 0, 0, true, true},
        UpdateCase{"Input", cmdid::kInput, kFile, 0, 0, 0, 0, 0, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FuelViewTest, TheLinkIsKeptFromPollingWhileAStepIsSent) {
    // Asked before the unit's blocks: notes the poll word as each frame arrives.
    std::vector<int> pollAllowedAtSend;
    CQVCOMDoc* link = doc.get();
    unit.AddResponder(
        [&pollAllowedAtSend, link](
            unitsim::UnitSimulator&,
            const std::vector<std::uint8_t>& frame) -> std::optional<std::vector<std::uint8_t>> {
            // Longer frames carry data; shorter ones are not noted, so the list lines up with
            // SentCommands.
            if (frame.size() > 3)
                pollAllowedAtSend.push_back(link->m_bPollAllowed);
            // No answer here passes the frame on to the unit's blocks, which reply as usual.
            return std::nullopt;
        });
    UseUnit(kLayout10, 0, false, ModeOnline);
    Open();
    ShowTab(1);
    // Starts at 1 so that both the drop to 0 during a send and the return afterwards show.
    doc->m_bPollAllowed = 1;
    Key(platform::key::kPrior);
    TypeIn("1");
    Key(platform::key::kSpace);
    EXPECT_EQ(pollAllowedAtSend, (std::vector<int>{0, 0}));
    EXPECT_EQ(doc->m_bPollAllowed, 1);
    EXPECT_EQ(SentCommands(), (std::vector<int>{0x8E, 0x8E}));
}

TEST_F(FuelViewTest, TheInputCommandOpensTheEntryOfTheCursorCell) {
    UseUnit(kLayout10);
    Open();
    ShowTab(1);
    view->m_nCursor = 4;
    TypeIn("2");
    EXPECT_TRUE(view->OnCommand(cmdid::kInput));
    // Cell 4 lies 8 bytes in, at two bytes a cell; 2.0 becomes 2001, and 2001 / 4 gives 500.
    EXPECT_EQ(Word(pos::kStart + 8), 500);
}

}  // namespace
}  // namespace fueltest
