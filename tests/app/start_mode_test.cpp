/*
 * Runs the application's start against a scripted start dialog and compares what it leaves behind
 * with a table of expected results, one row for each button and one for closing the dialog.
 * Answers for the port or file dialog are queued first, then the answer of the start dialog, and
 * InitInstance runs last because it meets them all. Further tests seed the stored recent-file
 * lists before a start to see which list is read, and run the dialog alone to check its layout.
 */
#include <vector>

#include "app/StartModeDlg.h"
#include "platform/headless/headless_dialog.h"
#include "shell_fixture.h"

namespace {

using TemplateMember = std::unique_ptr<platform::DocTemplate> CQVCOMApp::*;

// Pointers to members let one loop check these twelve alike: all present or all null, as the row's
// settingViews says.
const std::vector<TemplateMember> kSettingViewTemplates = {
    &CQVCOMApp::m_pFuelTemplate,   &CQVCOMApp::m_pIgniteTemplate, &CQVCOMApp::m_pAirTemplate,
    &CQVCOMApp::m_pSeqsetTemplate, &CQVCOMApp::m_pSensTemplate,   &CQVCOMApp::m_pPRTmTemplate,
    &CQVCOMApp::m_pATTemplate,     &CQVCOMApp::m_pSLTTemplate,    &CQVCOMApp::m_pRevTemplate,
    &CQVCOMApp::m_pIDLRTemplate,   &CQVCOMApp::m_pIDLDTemplate,   &CQVCOMApp::m_pLoadTemplate};

// The state expected after InitInstance. Where started is false the test returns early, so the
// zeros and the empty key of the "Closed" row are compared with nothing.
struct ModeCase {
    const char* name;
    int dialogResult;  // a button id, or the cancel of closing the dialog
    bool started;
    const char* registryKey;
    int recentFiles;
    int operatingMode;
    int registeredTemplate;   // resource id of the File New template
    bool mapAndChannelViews;  // m_pFmapTemplate and m_pImapTemplate
    bool settingViews;        // m_pFuelTemplate .. m_pLoadTemplate
};

const ModeCase kModeCases[] = {
    {"Online", kOnlineButton, true, "Torvik QV ORX\\XQV COMM", 0, ModeOnline, 129, true, true},
    {"LogFile", kLogFileButton, true, "Torvik QV ORX\\QV LOG", 5, ModeLogFile, 129, false, false},
    {"SettingFile", kSettingFileButton, true, "Torvik QV ORX\\QV SETTING", 5, ModeSettingFile, 130,
     false, true},
    {"Closed", platform::kIdCancel, false, "", 0, 0, 0, false, false},
};

class StartModeTest : public ShellTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(StartModeTest, ButtonChoosesModeProfileAndTemplates) {
    const ModeCase& c = GetParam();
    // These answers must be queued before InitInstance, since the port or file dialog comes up
    // inside it. The "Closed" row queues none.
    if (c.dialogResult == kOnlineButton)
        PrepareOnlineConnect();
    else if (c.started)
        PrepareFileOpen(c.dialogResult);
    toolkit.ExpectDialog(137, [&c](platform::Dialog& dialog) {
        if (c.dialogResult != platform::kIdCancel) {
            dialog.OnControl(c.dialogResult, platform::notify::kClicked);
        }
        // Cancel is returned for every row, also where the start must succeed: the click above
        // alone tells the buttons apart.
        return platform::kIdCancel;
    });
    app = std::make_unique<CQVCOMApp>();
    ASSERT_EQ(app->InitInstance(), c.started);
    if (!c.started) {
        // A start the user gave up leaves neither a main window nor a template; the return skips
        // the checks of a running application.
        EXPECT_EQ(app->GetMainWindow(), nullptr);
        EXPECT_TRUE(app->DocTemplates().empty());
        return;
    }

    EXPECT_EQ(app->RegistryKey(), c.registryKey);
    ASSERT_NE(app->GetRecentFiles(), nullptr);
    EXPECT_EQ(app->GetRecentFiles()->Size(), c.recentFiles);
    EXPECT_EQ(app->m_nOperatingMode, c.operatingMode);
    // Only the File New template is registered; the others are held in the members checked below.
    // Online shows the difference: 129 is registered while the setting views, which carry 130,
    // exist as well.
    ASSERT_EQ(app->DocTemplates().size(), 1u);
    EXPECT_EQ(app->DocTemplates().front()->ResourceId(), c.registeredTemplate);
    EXPECT_EQ(app->m_pFmapTemplate != nullptr, c.mapAndChannelViews);
    EXPECT_EQ(app->m_pImapTemplate != nullptr, c.mapAndChannelViews);
    for (TemplateMember member : kSettingViewTemplates) {
        EXPECT_EQ((*app).*member != nullptr, c.settingViews);
        if ((*app).*member) {
            EXPECT_EQ(((*app).*member)->ResourceId(), 130);
        }
    }
    if (app->m_pImapTemplate) {
        EXPECT_EQ(app->m_pImapTemplate->ResourceId(), 129);
    }
    EXPECT_EQ(app->m_strProgramDir, startDir.string());
    EXPECT_EQ(app->m_szProgramDir, startDir.string());
    ASSERT_NE(toolkit.MainFrame(), nullptr);
    EXPECT_TRUE(toolkit.MainFrame()->Shown());
    // rfind with position 0 matches at the very start or not at all, so this tests the prefix and
    // leaves the rest of the title open.
    EXPECT_EQ(toolkit.MainFrame()->Title().rfind("QV-ORX", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(Modes, StartModeTest, ::testing::ValuesIn(kModeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Gives each key a different first entry, so that a list read under the wrong key shows in the
// result. It must run before Start, which creates the application that reads the list.
void WriteRecentFiles(platform::headless::HeadlessToolkit& toolkit) {
    toolkit.ProfileFor("Torvik QV ORX\\XQV COMM")
        .WriteString("Recent File List", "File1", "/c.hd1");
    toolkit.ProfileFor("Torvik QV ORX\\QV LOG").WriteString("Recent File List", "File1", "/a.hl1");
    toolkit.ProfileFor("Torvik QV ORX\\QV SETTING")
        .WriteString("Recent File List", "File1", "/b.hd1");
}

// Each mode keeps its recent files under its own key.
TEST_F(ShellTest, RecentFilesComeFromTheModesOwnKey) {
    WriteRecentFiles(toolkit);
    Start(kSettingFileButton);
    // Above it, the file File New opened.
    EXPECT_EQ(app->GetRecentFiles()->Entries(),
              (std::vector<std::string>{(startDir / "start.hd1").string(), "/b.hd1"}));
}

TEST_F(ShellTest, OnlineKeepsNoRecentFiles) {
    WriteRecentFiles(toolkit);
    Start(kOnlineButton);
    EXPECT_TRUE(app->GetRecentFiles()->Entries().empty());
}

TEST_F(ShellTest, StartDialogLaysOutItsBitmapButtonsInARow) {
    // Filled by the handler while the dialog runs and checked after DoModal has returned.
    platform::Size client;
    bool centred = false;
    std::string title;
    toolkit.ExpectDialog(137, [&](platform::Dialog& dialog) {
        auto& peer = platform::headless::HeadlessToolkit::PeerOf(dialog);
        client = peer.ClientSize();
        centred = peer.Centered();
        title = peer.Title();
        return platform::kIdCancel;
    });
    CStartModeDlg dialog;
    EXPECT_EQ(dialog.DoModal(), platform::kIdCancel);

    // The start bitmaps are 160 x 120: margins of 15, gaps of 10.
    const auto& controls = toolkit.DialogRuns().back().controls;
    // Each further left edge is the previous right edge plus the gap: 15 + 160 = 175, then 185,
    // and 345 + 10 = 355. The client ends one margin after the last button: 515 + 15 = 530 wide,
    // 15 + 120 + 15 = 150 high.
    EXPECT_EQ(controls.at(1021).rect, (platform::Rect{15, 15, 175, 135}));
    EXPECT_EQ(controls.at(1022).rect, (platform::Rect{185, 15, 345, 135}));
    EXPECT_EQ(controls.at(1024).rect, (platform::Rect{355, 15, 515, 135}));
    EXPECT_EQ(client, (platform::Size{530, 150}));
    EXPECT_TRUE(centred);
    EXPECT_EQ(title, " QV Orx ");
}

}  // namespace
