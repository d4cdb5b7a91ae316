#include <sys/stat.h>

#include "app/RunQvcom.h"
#include "platform/application.h"
#include "platform/files.h"
#include "shell_fixture.h"

namespace {

TEST_F(ShellTest, OptionFileFoundInTheStartDirectory) {
    Start(kLogFileButton);
    EXPECT_EQ(app->m_strOptionFile, (startDir / "qv.ini").string());
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
}

struct MissingOptionFile {
    const char* name;
    void (*prepare)(const std::filesystem::path& dir);
};

const MissingOptionFile kMissingOptionFiles[] = {
    {"Absent", [](const std::filesystem::path& dir) { std::filesystem::remove(dir / "qv.ini"); }},
    // A directory of that name is no option file either.
    {"Directory",
     [](const std::filesystem::path& dir) {
         std::filesystem::remove(dir / "qv.ini");
         std::filesystem::create_directory(dir / "qv.ini");
     }},
    // Nor is a FIFO, which must not hold the start waiting for a writer.
    {"Fifo",
     [](const std::filesystem::path& dir) {
         std::filesystem::remove(dir / "qv.ini");
         ASSERT_EQ(::mkfifo((dir / "qv.ini").c_str(), 0600), 0);
     }},
};

class MissingOptionFileTest : public ShellTest,
                              public ::testing::WithParamInterface<MissingOptionFile> {};

TEST_P(MissingOptionFileTest, SaysSoOnceAndStartsAllTheSame) {
    GetParam().prepare(startDir);
    toolkit.ExpectMessageBox(platform::kIdOk, "初期設定ファイルが開けません。【qv.ini】");
    Start(kSettingFileButton);

    ASSERT_EQ(toolkit.MessageBoxes().size(), 1u);
    EXPECT_EQ(toolkit.MessageBoxes().front().caption, "QV-ORX");
    EXPECT_TRUE(app->m_strOptionFile.empty());
    ASSERT_NE(toolkit.MainFrame(), nullptr);
    EXPECT_TRUE(toolkit.MainFrame()->Shown());
}

INSTANTIATE_TEST_SUITE_P(Cases, MissingOptionFileTest, ::testing::ValuesIn(kMissingOptionFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellTest, ExitDeletesViewTemplatesAndAsksForTheStartAgain) {
    Start(kOnlineButton);
    const std::filesystem::path elsewhere = startDir / "logs";
    std::filesystem::create_directory(elsewhere);
    platform::SetCurrentDirectory(elsewhere.string());

    EXPECT_EQ(app->ExitInstance(), 0);
    EXPECT_EQ(app->m_pFmapTemplate, nullptr);
    EXPECT_EQ(app->m_pImapTemplate, nullptr);
    EXPECT_EQ(app->m_pLoadTemplate, nullptr);
    EXPECT_TRUE(app->RelaunchRequested());
    EXPECT_EQ(std::filesystem::current_path(), startDir);
}

// The whole program as main() runs it: closing the main window brings the
// start dialog back in the start directory; closing that dialog ends the run.
TEST_F(ShellTest, ClosingTheMainWindowReturnsToTheStartDialog) {
    const std::filesystem::path elsewhere = startDir / "logs";
    std::filesystem::create_directory(elsewhere);
    std::filesystem::path directoryAtSecondStart;

    ExpectStartChoice(kLogFileButton);
    PrepareFileOpen(kLogFileButton);
    toolkit.ExpectDialog(137, [&](platform::Dialog&) {
        directoryAtSecondStart = std::filesystem::current_path();
        return platform::kIdCancel;
    });
    toolkit.QueueUserAction([&] {
        // As a file dialog may do, then the user closes the window.
        platform::SetCurrentDirectory(elsewhere.string());
        platform::AppInstance()->GetMainWindow()->OnClose();
    });

    RunQvcom();

    EXPECT_EQ(toolkit.DialogIds(), (std::vector<int>{137, 137}));
    EXPECT_EQ(directoryAtSecondStart, startDir);
    EXPECT_EQ(toolkit.PendingUserActions(), 0);
}

}  // namespace
