/*
 * Checks which toolbars, toggle commands and status panes the main frame offers in each start
 * mode, and which ignition buttons its Map bar shows. The parameterised tests start the program
 * once per row of kBarCases and compare the frame with that row. The remaining tests start in one
 * fixed mode and look at captions, button lists, toggling and the switch between the two ignition
 * pairs. Commands are queried or executed through the frame, so its own command handling is tested
 * too.
 */
#include <vector>

#include "shell_fixture.h"

namespace {

struct BarCase {
    const char* name;
    int button;
    std::vector<int> bars;             // toolbar resources, in docking order
    std::vector<bool> togglesEnabled;  // 32902 .. 32905
};

// The toggles 32902 to 32905 belong to bars 256, 128, 129 and 306 in that order, and one is
// enabled exactly where its bar is listed. The setting-file row lacks bar 128, so its second flag,
// for 32903, is false.
const BarCase kBarCases[] = {
    {"Online", kOnlineButton, {256, 128, 129, 306}, {true, true, true, true}},
    {"LogFile", kLogFileButton, {256, 128}, {true, true, false, false}},
    {"SettingFile", kSettingFileButton, {256, 129, 306}, {true, false, true, true}},
};

class MainFrameBarsTest : public ShellTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(MainFrameBarsTest, BarsAndTogglesOfTheMode) {
    const BarCase& c = GetParam();
    Start(c.button);

    std::vector<int> bars;
    for (const platform::ToolBar* bar : Frame().ToolBars()) {
        bars.push_back(bar->ResourceId());
        EXPECT_TRUE(bar->IsVisible());
    }
    // Comparing whole vectors makes a missing bar, an extra one or a changed docking order fail
    // alike.
    EXPECT_EQ(bars, c.bars);

    for (int i = 0; i < 4; ++i) {
        const platform::CommandUi ui = Frame().QueryCommand(32902 + i);
        EXPECT_EQ(ui.Enabled(), c.togglesEnabled[i]) << 32902 + i;
        // Each bar that exists starts visible, so enabled and checked go together here; a toggle
        // without a bar is greyed and unchecked.
        EXPECT_EQ(ui.Checked(), c.togglesEnabled[i] ? 1 : 0) << 32902 + i;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, MainFrameBarsTest, ::testing::ValuesIn(kBarCases),
                         [](const auto& info) { return std::string(info.param.name); });

// There is no help to show: Help Topics, the context-help button and F1,
// Shift+F1 are greyed in every mode, with a document and without.
TEST_P(MainFrameBarsTest, HelpCommandsAreGreyed) {
    Start(GetParam().button);
    const int kHelpCommands[] = {57667, 57669, 57670, 57671};
    // The pass with a document has to come first, because the second pass closes it for good.
    for (const bool withDocument : {true, false}) {
        if (!withDocument && ActiveDocument())
            ActiveDocument()->OnCloseDocument();
        for (const int command : kHelpCommands)
            EXPECT_FALSE(Frame().QueryCommand(command).Enabled()) << command << withDocument;
    }
    // By now the document is closed, so this also shows that About needs none.
    EXPECT_TRUE(Frame().QueryCommand(57664).Enabled()) << "the About box stays";
}

TEST_F(ShellTest, BarsCarryTheirCaptionsAndButtons) {
    Start(kOnlineButton);
    EXPECT_EQ(Frame().m_wndStandardBar.Caption(), "標準");
    EXPECT_EQ(Frame().m_wndLoggingBar.Caption(), "ﾛｷﾞﾝｸﾞ");
    EXPECT_EQ(Frame().m_wndMapBar.Caption(), "ﾏｯﾌﾟ");
    EXPECT_EQ(Frame().m_wndSettingBar.Caption(), "設定");
    EXPECT_EQ(Frame().m_wndStandardBar.ButtonSize(), (platform::Size{16, 15}));
    EXPECT_EQ(Frame().m_wndSettingBar.ButtonSize(), (platform::Size{18, 15}));

    std::vector<int> standard;
    for (const auto& button : Frame().m_wndStandardBar.Buttons())
        standard.push_back(button.command);
    EXPECT_EQ(standard, (std::vector<int>{57600, 32807, 57607, 0, 57664, 57669}));
    EXPECT_EQ(Frame().m_wndMapBar.Buttons().size(), 34u);
    EXPECT_EQ(Frame().m_wndSettingBar.Buttons().size(), 14u);
    EXPECT_EQ(platform::CommandTooltip(32919), "アイドルエア学習値設定");
    EXPECT_EQ(platform::CommandTooltip(32911), "点火マップグラフ（レギュラー）");
}

TEST_F(ShellTest, ToggleHidesAndShowsItsBar) {
    Start(kOnlineButton);
    ASSERT_TRUE(Frame().ExecuteCommand(32904));
    EXPECT_FALSE(Frame().m_wndMapBar.IsVisible());
    EXPECT_EQ(Frame().QueryCommand(32904).Checked(), 0);
    // The bar was hidden through the command and comes back through the frame's method, so both
    // routes must act on the same state and keep the check mark in step.
    Frame().ToggleMapBar();
    EXPECT_TRUE(Frame().m_wndMapBar.IsVisible());
    EXPECT_EQ(Frame().QueryCommand(32904).Checked(), 1);
}

TEST_F(ShellTest, StatusBarHasTheTargetAirFuelPane) {
    Start(kOnlineButton);
    const platform::StatusBar* status = Frame().GetStatusBar();
    ASSERT_NE(status, nullptr);
    std::vector<int> panes;
    for (int i = 0; i < status->PaneCount(); ++i)
        panes.push_back(status->PaneId(i));
    EXPECT_EQ(panes, (std::vector<int>{0, 59143, 59142, 59137, 59138, 59139}));
    // The argument is a position, not an id: 1 is the second pane, 59143 in the list above.
    EXPECT_EQ(status->GetPaneText(1), "目標A/F:        ");
}

// Which pair of second-ignition buttons the Map bar shows.
void ExpectRegularButtons(const platform::ToolBar& map, bool regular) {
    // Both pairs are checked, since the pairs exclude each other: with regular true, 32852 and
    // 32853 are hidden while 32910 and 32911 show.
    EXPECT_EQ(map.IsButtonHidden(32852), regular);
    EXPECT_EQ(map.IsButtonHidden(32853), regular);
    EXPECT_EQ(map.IsButtonHidden(32910), !regular);
    EXPECT_EQ(map.IsButtonHidden(32911), !regular);
}

TEST_F(ShellTest, KindEightyShowsTheRegularIgnitionButtonsAndBack) {
    Start(kSettingFileButton);
    // The starting state is checked first, so the change that follows can only come from the call
    // with 80.
    ExpectRegularButtons(Frame().m_wndMapBar, false);
    Frame().ShowIgnitionMapButtons(80);
    ExpectRegularButtons(Frame().m_wndMapBar, true);
    Frame().ShowIgnitionMapButtons(0);
    ExpectRegularButtons(Frame().m_wndMapBar, false);
}

TEST_F(ShellTest, IgnitionButtonsAreLeftAloneInLogFileMode) {
    Start(kLogFileButton);
    Frame().ShowIgnitionMapButtons(80);
    // This mode has just the bars 256 and 128, so the call must neither need the Map bar nor
    // create it; a bar added by it would raise the count to 3.
    EXPECT_FALSE(Frame().m_wndMapBar.IsCreated());
    EXPECT_EQ(Frame().ToolBars().size(), 2u);
}

}  // namespace
