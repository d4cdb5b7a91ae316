// File › Open (57600, Ctrl+N) makes a new document from the running main
// frame: online it tries the connect again after one failed, offline it asks
// for another file while one is open.

#include <fstream>

#include "platform/command.h"
#include "platform/keys.h"
#include "shell_fixture.h"

namespace {

constexpr int kFileNew = platform::cmd::kFileNew;

class FileNewTest : public ShellTest {};

TEST_F(FileNewTest, AfterAFailedConnectOpenConnectsAgain) {
    // Without the engine-code table the unit cannot be identified: the first
    // connect fails with a message.
    PrepareOnlineConnect();
    std::filesystem::remove(startDir / "engine_codes.txt");
    toolkit.ExpectMessageBox(platform::kIdOk);
    ExpectStartChoice(kOnlineButton);
    app = std::make_unique<CQVCOMApp>();
    ASSERT_TRUE(app->InitInstance());
    toolkit.RunUntilIdle();
    ASSERT_EQ(ActiveDocument(), nullptr) << "the first connect was to fail";
    ASSERT_EQ(toolkit.MessageBoxes().size(), 1u);

    std::ofstream(startDir / "engine_codes.txt")
        << unitPort->Unit().Config().engineCode << " 0 0\n";
    EXPECT_TRUE(Frame().QueryCommand(kFileNew).Enabled());
    unitPort->ExpectPortDialog();
    EXPECT_TRUE(Frame().TranslateAccelerator('N', platform::kModCtrl));
    toolkit.RunUntilIdle();
    CQVCOMDoc* doc = ActiveDocument();
    ASSERT_NE(doc, nullptr) << "Ctrl+N connected again";
    EXPECT_EQ(doc->m_strEngineCode, unitPort->Unit().Config().engineCode);
    EXPECT_EQ(toolkit.PendingDialogScripts(), 0);
}

TEST_F(FileNewTest, WithASettingsFileOpenOpenAsksForAnotherFile) {
    Start(kSettingFileButton);
    ASSERT_NE(ActiveDocument(), nullptr);
    ASSERT_EQ(toolkit.FileDialogs().size(), 1u);

    EXPECT_TRUE(Frame().QueryCommand(kFileNew).Enabled());
    toolkit.ExpectFileDialog([](platform::FileDialogRequest&) { return false; });
    EXPECT_TRUE(Frame().ExecuteCommand(kFileNew));
    toolkit.RunUntilIdle();
    EXPECT_EQ(toolkit.FileDialogs().size(), 2u) << "the menu item asked for a file";

    toolkit.ExpectFileDialog([](platform::FileDialogRequest&) { return false; });
    EXPECT_TRUE(Frame().TranslateAccelerator('N', platform::kModCtrl));
    toolkit.RunUntilIdle();
    EXPECT_EQ(toolkit.FileDialogs().size(), 3u) << "Ctrl+N asked for a file";
    EXPECT_EQ(Frame().Children().size(), 1u) << "a cancelled Open leaves the open file alone";
}

}  // namespace
