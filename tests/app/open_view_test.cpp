/*
 * Checks when the main frame lets an open-view command run and what happens once it does. The
 * parameterised suite starts the program in one mode, gives the document a complete set of blocks,
 * changes a few flags or block entries and then asks the frame whether one command is enabled,
 * without opening anything. The tests after it open views for real and count child frames, so they
 * also cover closing a view, a mode without templates and a missing document. Both halves rest on
 * the open-view flags in the application object, which the first half sets by hand and the second
 * expects the views to keep up to date.
 */
#include <functional>

#include "mapview/FmapView.h"
#include "platform/doc_template.h"
#include "settings/fuel/FuelView.h"
#include "shell_fixture.h"

namespace {

// A unit that has every block the setting views show.
void FullUnit(CQVCOMDoc& doc) {
    // An entry of -1 means the unit lacks that block and 0 is enough to count as present, so cases
    // take a block away by writing -1 after this has run.
    doc.m_aVariant.fill(0);
    doc.m_aExtVariant.fill(0);
    doc.m_aVariant[33] = -1;  // IDLE-D stands only where block 33 is missing
}

// One row of the enable table. The button chooses the mode the program starts in, and a null setup
// leaves the full unit with no view open.
struct EnableCase {
    const char* name;
    int button;
    int command;
    std::function<void(CQVCOMApp&, CQVCOMDoc&)> setup;
    bool enabled;
};

// Raises only the flag and creates no view or frame, which is enough because the enable rule is
// tested through the flags. Nearly all rows that expect an enabled command need it; the online
// fuel map, 32791, is the exception.
void MapOpen(CQVCOMApp& app, CQVCOMDoc&) {
    app.m_bFmapViewOpen = 1;
}

// From the main frame's open-view table; every case starts with a full unit
// and no view open.
const EnableCase kEnableCases[] = {
    {"FuelNeedsMapView", kOnlineButton, 32783, nullptr, false},
    {"FuelWithMapView", kOnlineButton, 32783, MapOpen, true},
    {"FuelAlreadyOpen", kOnlineButton, 32783,
     [](CQVCOMApp& a, CQVCOMDoc& d) {
         // The map flag comes first so that the fuel view's own flag is the only thing left to
         // refuse the command. Most refusal rows follow this pattern: meet the other conditions,
         // then break one.
         MapOpen(a, d);
         a.m_bFuelViewOpen = 1;
     },
     false},
    {"FuelWhileSensorView", kOnlineButton, 32783,
     [](CQVCOMApp& a, CQVCOMDoc& d) {
         MapOpen(a, d);
         a.m_bSensViewOpen = 1;
     },
     false},
    {"IgnitionWithMapView", kSettingFileButton, 32784, MapOpen, true},
    {"IgnitionAlreadyOpen", kSettingFileButton, 32784,
     [](CQVCOMApp& a, CQVCOMDoc& d) {
         MapOpen(a, d);
         a.m_bIgniteViewOpen = 1;
     },
     false},
    {"AirFlowWithMapView", kOnlineButton, 32785, MapOpen, true},
    {"AirFlowWhileSequentialOpen", kOnlineButton, 32785,
     [](CQVCOMApp& a, CQVCOMDoc& d) {
         MapOpen(a, d);
         // The sequential and air-flow views exclude each other, so this row and the one for 32865
         // test the same pair from both sides.
         a.m_bSeqsetOpen = 1;
     },
     false},
    {"SequentialWhileAirFlowOpen", kOnlineButton, 32865,
     [](CQVCOMApp& a, CQVCOMDoc& d) {
         MapOpen(a, d);
         a.m_bAirViewOpen = 1;
     },
     false},
    {"SequentialWithMapView", kOnlineButton, 32865, MapOpen, true},
    {"FuelMapOnline", kOnlineButton, 32791, nullptr, true},
    {"FuelMapWhileSensorView", kOnlineButton, 32791,
     [](CQVCOMApp& a, CQVCOMDoc&) { a.m_bSensViewOpen = 1; }, false},
    {"FuelMapInLogFileMode", kLogFileButton, 32791, nullptr, false},
    {"SensorDisplayOnline", kOnlineButton, 32886, MapOpen, true},
    {"SensorDisplayNeedsMapView", kOnlineButton, 32886, nullptr, false},
    {"SensorDisplayWhileFuelView", kOnlineButton, 32886,
     [](CQVCOMApp& a, CQVCOMDoc& d) {
         MapOpen(a, d);
         a.m_bFuelViewOpen = 1;
     },
     false},
    {"SensorDisplayAlreadyOpen", kOnlineButton, 32886,
     [](CQVCOMApp& a, CQVCOMDoc& d) {
         MapOpen(a, d);
         a.m_bSensViewOpen = 1;
     },
     false},
    {"SensorDisplayOffline", kSettingFileButton, 32886, MapOpen, false},
    {"PressureTimingWithBlock", kOnlineButton, 32914, MapOpen, true},
    {"PressureTimingWithoutBlock", kOnlineButton, 32914,
     [](CQVCOMApp& a, CQVCOMDoc& d) {
         MapOpen(a, d);
         // With the map view open and the view itself closed, the missing block 12 alone disables
         // the command.
         d.m_aVariant[12] = -1;
     },
     false},
    {"PressureTimingAlreadyOpen", kOnlineButton, 32914,
     [](CQVCOMApp& a, CQVCOMDoc& d) {
         MapOpen(a, d);
         a.m_bPRTmViewOpen = 1;
     },
     false},
    {"ShiftMapWithoutBlock", kOnlineButton, 32916,
     [](CQVCOMApp& a, CQVCOMDoc& d) {
         MapOpen(a, d);
         d.m_aVariant[30] = -1;
     },
     false},
    {"ShiftMapWhileSensorView", kOnlineButton, 32916,
     [](CQVCOMApp& a, CQVCOMDoc& d) {
         MapOpen(a, d);
         a.m_bSensViewOpen = 1;
     },
     false},
    {"ShiftMapWithBlock", kOnlineButton, 32916, MapOpen, true},
    {"SltWithoutBlock", kOnlineButton, 32917,
     [](CQVCOMApp& a, CQVCOMDoc& d) {
         MapOpen(a, d);
         d.m_aVariant[32] = -1;
     },
     false},
    {"SltAlreadyOpen", kOnlineButton, 32917,
     [](CQVCOMApp& a, CQVCOMDoc& d) {
         MapOpen(a, d);
         a.m_bSLTViewOpen = 1;
     },
     false},
    {"RevNeverAtFrameLevel", kOnlineButton, 32782, MapOpen, false},
    {"IdleAirWithInitialValuesOnly", kOnlineButton, 32919,
     [](CQVCOMApp& a, CQVCOMDoc& d) {
         MapOpen(a, d);
         // Idle air needs just one of extended blocks 8 and 9. Taking away 8 here, or 9 in the
         // next row, leaves it enabled, and only the row that removes both expects it off.
         d.m_aExtVariant[8] = -1;
     },
     true},
    {"IdleAirWithLearnTempOnly", kOnlineButton, 32919,
     [](CQVCOMApp& a, CQVCOMDoc& d) {
         MapOpen(a, d);
         d.m_aExtVariant[9] = -1;
     },
     true},
    {"IdleAirWithNeitherBlock", kOnlineButton, 32919,
     [](CQVCOMApp& a, CQVCOMDoc& d) {
         MapOpen(a, d);
         d.m_aExtVariant[8] = -1;
         d.m_aExtVariant[9] = -1;
     },
     false},
    {"IdleAirAlreadyOpen", kOnlineButton, 32919,
     [](CQVCOMApp& a, CQVCOMDoc& d) {
         MapOpen(a, d);
         a.m_bIDLRViewOpen = 1;
     },
     false},
    {"IdleDWithBlock", kOnlineButton, 32920, MapOpen, true},
    {"IdleDWhereBlock33Exists", kOnlineButton, 32920,
     [](CQVCOMApp& a, CQVCOMDoc& d) {
         MapOpen(a, d);
         // Undoes the -1 that FullUnit wrote. This view has the reverse rule for block 33: 0 means
         // the block exists and so turns the command off.
         d.m_aVariant[33] = 0;
     },
     false},
    {"IdleDWithoutX1", kOnlineButton, 32920,
     [](CQVCOMApp& a, CQVCOMDoc& d) {
         MapOpen(a, d);
         // Block 33 is still missing here, as the view wants, so the refusal comes from extended
         // block 1: both conditions must hold together.
         d.m_aExtVariant[1] = -1;
     },
     false},
    {"LoadWithBlock", kSettingFileButton, 32921, MapOpen, true},
    {"LoadWithoutX0", kSettingFileButton, 32921,
     [](CQVCOMApp& a, CQVCOMDoc& d) {
         MapOpen(a, d);
         d.m_aExtVariant[0] = -1;
     },
     false},
    {"LoadAlreadyOpen", kSettingFileButton, 32921,
     [](CQVCOMApp& a, CQVCOMDoc& d) {
         MapOpen(a, d);
         a.m_bLoadViewOpen = 1;
     },
     false},
};

class OpenViewEnableTest : public ShellTest, public ::testing::WithParamInterface<EnableCase> {};

// The frame's own rule, asked directly: an active view may decide first, but
// that is the view's business.
TEST_P(OpenViewEnableTest, FrameRule) {
    const EnableCase& c = GetParam();
    Start(c.button);
    CQVCOMDoc* doc = ActiveDocument();
    ASSERT_NE(doc, nullptr);
    // Has to run before the case's setup, since it fills both arrays and would wipe out any -1 the
    // setup had written.
    FullUnit(*doc);
    // The setting-file document shows its map view; start every case from no view open.
    app->m_bFmapViewOpen = 0;
    if (c.setup)
        c.setup(*app, *doc);

    // Asking through a CommandUi only reads the rule. The return value says the frame handled the
    // command at all, which is separate from whether it enabled it.
    platform::CommandUi ui(c.command);
    ASSERT_TRUE(Frame().OnUpdateCommand(ui));
    EXPECT_EQ(ui.Enabled(), c.enabled);
}

// The row name becomes part of the test name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, OpenViewEnableTest, ::testing::ValuesIn(kEnableCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellTest, OpenViewCommandsNeedAnActiveDocument) {
    Start(kOnlineButton);
    // Set so that a closed map view is not what the commands are refused for; the lack of a
    // document should be reason enough.
    app->m_bFmapViewOpen = 1;
    ActiveDocument()->OnCloseDocument();
    ASSERT_EQ(Frame().MDIGetActive(), nullptr);
    // The return value of OnUpdateCommand is left unchecked here, because with no document only
    // the disabled state matters.
    for (int command : {32783, 32791, 32886, 32921}) {
        platform::CommandUi ui(command);
        Frame().OnUpdateCommand(ui);
        EXPECT_FALSE(ui.Enabled()) << command;
    }
}

TEST_F(ShellTest, OpeningAViewMakesAFrameOnTheActiveDocument) {
    Start(kOnlineButton);
    CQVCOMDoc* doc = ActiveDocument();
    FullUnit(*doc);
    // Frames are the concern here; the map view's download of every block has its own tests.
    doc->m_bDownloadDone = 0;

    ASSERT_TRUE(Frame().ExecuteCommand(32791));
    toolkit.RunUntilIdle();
    // One frame came with the online document and the second belongs to the map view.
    ASSERT_EQ(Frame().Children().size(), 2u);
    EXPECT_EQ(Frame().MDIGetActive()->GetActiveDocument(), doc);
    EXPECT_NE(dynamic_cast<CFmapView*>(Frame().MDIGetActive()->GetActiveView()), nullptr);
    EXPECT_EQ(app->m_bFmapViewOpen, 1);

    // Depends on the step before: the fuel command is enabled only while the map view is open.
    ASSERT_TRUE(Frame().ExecuteCommand(32783));
    toolkit.RunUntilIdle();
    ASSERT_EQ(Frame().Children().size(), 3u);
    EXPECT_NE(dynamic_cast<CFuelView*>(Frame().MDIGetActive()->GetActiveView()), nullptr);
    EXPECT_EQ(app->m_bFuelViewOpen, 1);

    // Closing the fuel frame clears its flag; the document stays with its other views.
    Frame().MDIGetActive()->OnClose();
    EXPECT_EQ(app->m_bFuelViewOpen, 0);
    EXPECT_EQ(Frame().Children().size(), 2u);
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
}

TEST_F(ShellTest, OpenViewWithoutATemplateSaysTheCommandFailed) {
    Start(kLogFileButton);  // no view templates in this mode
    // The expected box is registered before the command runs, because the message appears during
    // the call.
    toolkit.ExpectMessageBox(platform::kIdOk, "ｺﾏﾝﾄﾞの実行に失敗しました。");
    // Returns true although no view opened: the frame counts the command as handled once it has
    // reported the failure.
    EXPECT_TRUE(Frame().OnCommand(32783));
    EXPECT_EQ(toolkit.MessageBoxes().size(), 1u);
    EXPECT_EQ(Frame().Children().size(), 1u);
}

TEST_F(ShellTest, OpenRevViewOpensTheRevViewThoughTheMenuCommandStaysOff) {
    Start(kSettingFileButton);
    // Calls the method directly, since the frame keeps 32782 disabled even with the map view open.
    // The frame count goes from one to two.
    Frame().OpenRevView();
    toolkit.RunUntilIdle();
    EXPECT_EQ(Frame().Children().size(), 2u);
    EXPECT_EQ(app->m_bRevViewOpen, 1);
}

TEST_F(ShellTest, FuelMapTableDoesNothingInSettingFileMode) {
    Start(kSettingFileButton);
    // The map view is already on show in this mode, so the command is accepted quietly, with
    // neither a second frame nor a message.
    EXPECT_TRUE(Frame().OnCommand(32791));
    EXPECT_EQ(Frame().Children().size(), 1u);
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
}

}  // namespace
