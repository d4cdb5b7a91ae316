// The graph settings command and its dialog: what the lists offer, what OK
// keeps in the document and the option file, and what is refused.

#include <filesystem>
#include <fstream>
#include <iterator>

#include "monitor/GraphSettingDlg.h"
#include "monitor/SettingCommands.h"
#include "platform/message_box.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/monitor/graph_fixture.h"

namespace {

using namespace graphtest;
namespace ids = ctlid::graphsetting;

// The option file keeps this size when the settings are saved: they overwrite bytes in place, and
// the save test compares the size again afterwards.
constexpr std::size_t kOptionFileSize = 3196;

// Gives each test its own zero-filled option file in a temporary directory, so that a test can
// compare bytes before and after the dialog. The dialog itself is played by handlers queued with
// ExpectDialog; a handler runs while the dialog is open and returns the result it ends with.
class GraphSettingTest : public GraphTest {
protected:
    GraphSettingTest() {
        // The test's name keeps the directories apart. A parameterized test's name contains a
        // slash, as in "Name/0", so the path can be nested and needs create_directories.
        dir = std::filesystem::temp_directory_path() /
              ("qvgraph-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        doc->m_strOptionFile = (dir / "qv.ini").string();
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before a test reads it.
        std::ofstream(doc->m_strOptionFile, std::ios::binary) << std::string(kOptionFileSize, '\0');
    }
    ~GraphSettingTest() override { std::filesystem::remove_all(dir); }

    // Reads the file afresh on each call, so a result held from before a command serves as a
    // snapshot.
    std::vector<std::uint8_t> OptionFile() const {
        std::ifstream in(doc->m_strOptionFile, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::vector<std::string> Items(platform::Dialog& dialog, int combo) {
        std::vector<std::string> items;
        for (int i = 0; i < dialog.ComboCount(combo); ++i)
            items.push_back(dialog.ComboItem(combo, i));
        return items;
    }

    std::filesystem::path dir;
};

TEST_F(GraphSettingTest, TheListsOfferTheChannelsTheUnitShows) {
    Open();
    // Model 0: channels 0-19, the extra items 20-21, AN1-AN4 22-25, then blank records.
    std::vector<std::string> basic;
    for (int i = 0; i < 20; ++i)
        basic.push_back(doc->m_aChannel[i].m_astrName[0]);
    std::vector<std::vector<std::string>> offered;
    // The last trace list is recorded first, then the first one is compared with it. Cancelling
    // leaves the document as it was for the next run.
    const auto record = [&](platform::Dialog& dialog) {
        offered.push_back(Items(dialog, ids::kTraceCombos[7]));
        EXPECT_EQ(Items(dialog, ids::kTraceCombos[0]), offered.back());
        EXPECT_EQ(Items(dialog, ids::kRangeCombo),
                  (std::vector<std::string>{"200", "100", "50", "25", "12.5", "6.25"}));
        EXPECT_EQ(Items(dialog, ids::kSamplingCombo), (std::vector<std::string>{"100", "200"}));
        return platform::kIdCancel;
    };
    // All three handlers are queued before the first command, one for each EditGraphSetting call
    // below.
    for (int run = 0; run < 3; ++run)
        toolkit.ExpectDialog(resid::kGraphSettingDialog, record);
    monitor::EditGraphSetting(*doc);
    doc->m_wExtraItems = 1;
    monitor::EditGraphSetting(*doc);
    doc->m_wExtraItems = 0;
    doc->m_wExtInput = 1;
    monitor::EditGraphSetting(*doc);

    // Stops here if a dialog did not run, since the checks below index the three lists.
    ASSERT_EQ(offered.size(), 3u);
    EXPECT_EQ(offered[0], basic);
    std::vector<std::string> extra = basic;
    extra.push_back(doc->m_aChannel[20].m_astrName[0]);
    extra.push_back(doc->m_aChannel[21].m_astrName[0]);
    EXPECT_EQ(offered[1], extra);
    // With the extra items off again, AN1 follows channel 19 directly: 20 and 21 are left out, not
    // shown blank.
    std::vector<std::string> analog = basic;
    for (const char* name : {"AN1", "AN2", "AN3", "AN4"})
        analog.push_back(name);
    EXPECT_EQ(offered[2], analog);
}

TEST_F(GraphSettingTest, OkKeepsTheChoiceInTheDocumentAndTheOptionFile) {
    Open();
    std::vector<std::string> shown;
    // The texts are collected before anything is changed, so they show how the dialog was filled:
    // a trace on no channel reads "空き", though the document held "!!!BLANK!!!".
    toolkit.ExpectDialog(resid::kGraphSettingDialog, [&](platform::Dialog& dialog) {
        for (int combo : ids::kTraceCombos)
            shown.push_back(dialog.GetItemText(combo));
        shown.push_back(dialog.GetItemText(ids::kRangeCombo));
        shown.push_back(dialog.GetItemText(ids::kSamplingCombo));
        dialog.SetItemText(ids::kTraceCombos[1], "水温");
        dialog.SetItemText(ids::kRangeCombo, "6.25");
        // Entry 1 of the sampling list is "200".
        dialog.ComboSetSel(ids::kSamplingCombo, 1);
        dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
        return platform::kIdOk;
    });
    ASSERT_TRUE(view->RouteCommand(cmdid::kGraphSetting));
    EXPECT_EQ(shown, (std::vector<std::string>{"エンジン回転数", "空き", "空き", "空き", "空き",
                                               "空き", "空き", "空き", "50", "100"}));

    EXPECT_EQ(doc->m_astrTrace[1], "水温");
    EXPECT_EQ(doc->m_astrTrace[2], "空き");
    EXPECT_EQ(doc->m_strDisplayRange, "6.25");
    EXPECT_EQ(doc->m_strSampling, "200");
    EXPECT_EQ(doc->m_strLiveSampling, "200");
    // Traces by channel ("空き" is none: 40), sampling code 5, range code 6.
    const std::vector<std::uint8_t> file = OptionFile();
    ASSERT_EQ(file.size(), kOptionFileSize);
    // Byte 150 comes before the settings, 151-158 hold the eight traces, 159 the sampling and 160
    // the range. "水温" is channel 12, hence the 12 in the second trace's byte.
    EXPECT_EQ(std::vector<std::uint8_t>(file.begin() + 150, file.begin() + 161),
              (std::vector<std::uint8_t>{'?', 0, 12, 40, 40, 40, 40, 40, 40, 5, 6}));

    // A new document reads the choice back.
    CQVCOMDoc reread;
    reread.m_strOptionFile = doc->m_strOptionFile;
    reread.m_nUnitModel = 0;
    CopyModelChannels(0, reread.m_aChannel);
    // The file path, the model and its channel table are in place before the load, which turns the
    // stored codes back into texts: 5 into "200" and 6 into "6.25".
    reread.LoadMonitorSettings();
    EXPECT_EQ(reread.m_anTrace, (std::array<int, 8>{0, 12, 40, 40, 40, 40, 40, 40}));
    EXPECT_EQ(reread.m_strDisplayRange, "6.25");
    EXPECT_EQ(reread.m_strSampling, "200");
}

TEST_F(GraphSettingTest, WithALogTheSamplingStaysAndTheGraphGoesBackToTheRange) {
    // The log mode and its samples are set before Open, as the view is made from them.
    UseLog(3000);
    Open();
    toolkit.ExpectDialog(resid::kGraphSettingDialog, [](platform::Dialog& dialog) {
        dialog.SetItemText(ids::kRangeCombo, "25");
        dialog.ComboSetSel(ids::kSamplingCombo, 1);
        dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
        return platform::kIdOk;
    });
    ASSERT_TRUE(view->RouteCommand(cmdid::kGraphSetting));
    // The dialog picked "200", but a log keeps the sampling it was recorded with; only the range
    // is taken over, as code 2 for "25".
    EXPECT_EQ(doc->m_strSampling, "100");
    EXPECT_EQ(OptionFile()[159], 0);
    EXPECT_EQ(OptionFile()[160], 2);
    toolkit.RunUntilIdle();
    EXPECT_FLOAT_EQ(view->m_fSpan, 25);
    // 100 ms × 3000 samples / (2 × 25 s) pixels beside the 8 cells.
    EXPECT_EQ(Peer().TotalSize().cx, 6000 + 8 * kCx);
}

class RefusedRangeTest : public GraphSettingTest,
                         public ::testing::WithParamInterface<const char*> {};

TEST_P(RefusedRangeTest, ARangeTheGraphDoesNotKnowIsRefusedAndNothingChanges) {
    Open();
    const std::vector<std::uint8_t> before = OptionFile();
    // The box is queued ahead of the dialog because it appears inside the handler, during the OK
    // click.
    toolkit.ExpectMessageBox(platform::kIdOk, "不正な入力がされました。入力し直してください。");
    // OK leaves the dialog open; the user then cancels it.
    toolkit.ExpectDialog(resid::kGraphSettingDialog, [](platform::Dialog& dialog) {
        // A valid trace is chosen together with the bad range, to show that one refused entry
        // holds back the whole choice.
        dialog.SetItemText(ids::kTraceCombos[1], "水温");
        dialog.SetItemText(ids::kRangeCombo, GetParam());
        dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
        return platform::kIdCancel;
    });
    monitor::OnGraphSetting(*doc);
    // One run only: the refusal keeps the same dialog open instead of starting a second one.
    ASSERT_EQ(toolkit.DialogRuns().size(), 1u);
    EXPECT_EQ(toolkit.DialogRuns()[0].result, platform::kIdCancel);
    // None pending means that the queued box was really shown.
    EXPECT_EQ(toolkit.PendingMessageBoxes(), 0);
    EXPECT_EQ(doc->m_astrTrace[1], "!!!BLANK!!!");
    EXPECT_EQ(doc->m_strDisplayRange, "50");
    EXPECT_EQ(OptionFile(), before);
}

// "30" is a proper number but not one of the six ranges, so being numeric is not enough.
INSTANTIATE_TEST_SUITE_P(Ranges, RefusedRangeTest, ::testing::Values("0", "0.5", "abc", "30", ""));

TEST(DisplayRangeTextTest, TheSixRangesReadAsNumbers) {
    // The last two texts show that the value is compared, not the spelling: a leading space or a
    // trailing ".0" still reads as 25.
    for (const char* text : {"200", "100", "50", "25", "12.5", "6.25", " 25", "25.0"})
        EXPECT_TRUE(IsDisplayRange(text)) << text;
}

struct UpdateCase {
    int mode;
    int sensorPolling;
    int startEnabled;
    bool enabled;
};

// Works on the document alone: Open is not called, as the command's state comes from the operating
// mode and two flags of the document.
class GraphSettingStateTest : public GraphTest, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(GraphSettingStateTest, NeverWhileTheSensorViewPollsNorWhileRecording) {
    const UpdateCase& c = GetParam();
    app.m_nOperatingMode = c.mode;
    doc->m_bSensorPolling = c.sensorPolling;
    doc->m_bStartEnabled = c.startEnabled;
    platform::CommandUi ui(cmdid::kGraphSetting);
    // The update must be handled by the document before the enabled state means anything.
    ASSERT_TRUE(doc->OnUpdateCommand(ui));
    EXPECT_EQ(ui.Enabled(), c.enabled);
}

// A cleared start flag disables the command online only; with a log or a setting file it has no
// effect. Polling disables it online and with a log alike.
INSTANTIATE_TEST_SUITE_P(States, GraphSettingStateTest,
                         ::testing::Values(UpdateCase{ModeOnline, 0, 1, true},
                                           UpdateCase{ModeOnline, 0, 0, false},
                                           UpdateCase{ModeOnline, 1, 1, false},
                                           UpdateCase{ModeLogFile, 0, 0, true},
                                           UpdateCase{ModeLogFile, 1, 0, false},
                                           UpdateCase{ModeSettingFile, 0, 0, true}));

}  // namespace
