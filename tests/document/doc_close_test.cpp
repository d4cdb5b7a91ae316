// Closing a document: the save question comes before anything goes, so a
// save that fails or is cancelled keeps the document, its frame and its port.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "app/RunQvcom.h"
#include "platform/doc_template.h"
#include "platform/file_dialog.h"
#include "platform/headless/fake_serial_port.h"
#include "tests/app/shell_fixture.h"
#include "tests/document/files/doc_option_fixture.h"

namespace {

constexpr char kSaveQuestion[] = "保存しますか？";
// Where the marked monitor channel is kept in the option file.
constexpr std::size_t kMarkedChannelOffset = 1362;

class CloseTest : public ShellTest {
protected:
    // Starts the mode with an option file of zeros. The document has been
    // shown (a view drew it) when shown is 1; its port is one whose closing
    // is seen.
    CQVCOMDoc& StartMode(int button, int shown = 1) {
        std::ofstream(startDir / "qv.ini", std::ios::binary | std::ios::trunc)
            << std::string(kOptionFileSize, '\0');
        Start(button);
        CQVCOMDoc* doc = ActiveDocument();
        EXPECT_NE(doc, nullptr);
        auto port = std::make_unique<platform::headless::FakeSerialPort>(toolkit.Clock());
        port->onClose = [this] { portClosed = true; };
        doc->m_hPort = std::move(port);
        doc->m_bDataShown = shown;
        doc->m_nUnitModel = 1;
        doc->m_nScaleCount = 9;
        return *doc;
    }

    // The user closes the document's window.
    void CloseWindow() { Frame().MDIGetActive()->OnClose(); }

    std::size_t Documents() const { return app->DocTemplates().front()->Documents().size(); }

    std::uint8_t MarkedChannelStored() const {
        std::ifstream in(startDir / "qv.ini", std::ios::binary);
        const Bytes file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        return file.at(kMarkedChannelOffset);
    }

    bool portClosed = false;
};

// ---- Answering No, or not being asked --------------------------------------------

struct NoSaveCase {
    const char* name;
    int button;
    int dataShown;
    bool asks;
};

const NoSaveCase kNoSaveCases[] = {
    {"OnlineShown", kOnlineButton, 1, true},
    {"OnlineNeverDrawn", kOnlineButton, 0, false},
    {"LogFileShown", kLogFileButton, 1, false},
    {"SettingFileShown", kSettingFileButton, 1, true},
    {"SettingFileNeverDrawn", kSettingFileButton, 0, false},
};

class CloseWithoutSavingTest : public CloseTest,
                               public ::testing::WithParamInterface<NoSaveCase> {};

TEST_P(CloseWithoutSavingTest, AsksByModeThenClosesThePortAndStoresTheMarkedChannel) {
    const NoSaveCase& c = GetParam();
    StartMode(c.button, c.dataShown);
    const std::size_t fileDialogs = toolkit.FileDialogs().size();
    if (c.asks)
        toolkit.ExpectMessageBox(platform::kIdNo, kSaveQuestion);

    CloseWindow();

    ASSERT_EQ(toolkit.MessageBoxes().size(), c.asks ? 1u : 0u);
    if (c.asks) {
        EXPECT_EQ(toolkit.MessageBoxes().front().style, platform::mb::kYesNo);
    }
    EXPECT_EQ(toolkit.FileDialogs().size(), fileDialogs) << "nothing is saved";
    EXPECT_TRUE(portClosed);
    EXPECT_EQ(Frame().MDIGetActive(), nullptr);
    EXPECT_EQ(Documents(), 0u);
    EXPECT_EQ(MarkedChannelStored(), c.dataShown == 1 ? 9 : 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, CloseWithoutSavingTest, ::testing::ValuesIn(kNoSaveCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Yes, and the save writes nothing: the document stays ----------------------------

struct FailedSaveCase {
    const char* name;
    int button;
    const char* typed;    // under the start directory; null: the dialog is cancelled
    bool downloadDue;     // online: the map view has not read the unit's settings yet
    const char* refusal;  // what the save says; null: nothing (a cancel)
    // The typed name is a symbolic link to a file in a missing folder.
    bool danglingLink = false;
};

const FailedSaveCase kFailedSaves[] = {
    {"SettingFileDialogCancelled", kSettingFileButton, nullptr, false, nullptr},
    {"SettingFileFolderMissing", kSettingFileButton, "missing/run.hd1", false,
     "ファイルが書き込めません。【{dir}/missing/run.hd1】"},
    {"SettingFileWrongExtension", kSettingFileButton, "run.hl1", false, "拡張子が不正です。"},
    {"SettingFileDanglingLink", kSettingFileButton, "linked.hd1", false,
     "ファイルが書き込めません。【{dir}/linked.hd1】", true},
    {"OnlineDialogCancelled", kOnlineButton, nullptr, false, nullptr},
    {"OnlineLogFolderMissing", kOnlineButton, "missing/run.hl1", false,
     "ファイルが書き込めません。【{dir}/missing/run.hl1】"},
    {"OnlineSettingsNotRead", kOnlineButton, "run.hd1", true,
     "ユニットからの読込が完了していないため保存できません。"},
};

class FailedSaveTest : public CloseTest, public ::testing::WithParamInterface<FailedSaveCase> {
protected:
    void ExpectTheFailedSave() {
        const FailedSaveCase& c = GetParam();
        toolkit.ExpectMessageBox(platform::kIdYes, kSaveQuestion);
        const std::string dir = startDir.string();
        std::optional<std::string> path;
        if (c.typed)
            path = (startDir / c.typed).string();
        if (c.danglingLink)
            std::filesystem::create_symlink("missing/run.hd1", *path);
        toolkit.ExpectFileDialog([path](platform::FileDialogRequest& request) {
            if (!path)
                return false;
            request.path = *path;
            return true;
        });
        if (c.refusal) {
            std::string text = c.refusal;
            if (const auto at = text.find("{dir}"); at != std::string::npos)
                text.replace(at, 5, dir);
            toolkit.ExpectMessageBox(platform::kIdOk, text);
        }
    }
};

TEST_P(FailedSaveTest, KeepsTheDocumentItsDataItsFrameAndItsPort) {
    CQVCOMDoc& doc = StartMode(GetParam().button);
    doc.m_bDownloadDone = GetParam().downloadDue ? 1 : 0;
    doc.m_abFuelSetting[5] = 0x5A;
    doc.m_nSampleCount = 2;
    platform::MdiChildFrame* frame = Frame().MDIGetActive();
    ExpectTheFailedSave();

    CloseWindow();

    EXPECT_EQ(toolkit.PendingMessageBoxes(), 0);
    EXPECT_EQ(toolkit.PendingFileDialogs(), 0);
    ASSERT_EQ(Documents(), 1u);
    EXPECT_EQ(Frame().MDIGetActive(), frame);
    EXPECT_EQ(ActiveDocument(), &doc);
    EXPECT_EQ(doc.m_abFuelSetting[5], 0x5A);
    EXPECT_EQ(doc.m_nSampleCount, 2);
    EXPECT_FALSE(portClosed);
    EXPECT_NE(doc.m_hPort, nullptr);
    EXPECT_EQ(MarkedChannelStored(), 0) << "nothing of the close has run";
    EXPECT_FALSE(std::filesystem::exists(startDir / "missing"));

    // The user can still close without saving.
    toolkit.ExpectMessageBox(platform::kIdNo, kSaveQuestion);
    CloseWindow();
    EXPECT_EQ(Documents(), 0u);
    EXPECT_TRUE(portClosed);
    EXPECT_EQ(MarkedChannelStored(), 9);
}

INSTANTIATE_TEST_SUITE_P(Ways, FailedSaveTest, ::testing::ValuesIn(kFailedSaves),
                         [](const auto& info) { return std::string(info.param.name); });

// While the question and the save are up no timer may poll or record; a close
// that is called off leaves the guard words as they were.
TEST_F(CloseTest, NothingPollsWhileTheQuestionIsUpAndAKeptDocumentPollsAgain) {
    CQVCOMDoc& doc = StartMode(kOnlineButton);
    doc.m_bPollAllowed = 1;
    doc.m_bSampling = 1;
    std::optional<int> pollAllowed;
    std::optional<int> sampling;
    bool portOpen = false;
    toolkit.ExpectMessageBox([&](const platform::headless::MessageBoxShown&) {
        pollAllowed = doc.m_bPollAllowed;
        sampling = doc.m_bSampling;
        portOpen = doc.m_hPort != nullptr;
        return platform::kIdYes;
    });
    toolkit.ExpectFileDialog([](platform::FileDialogRequest&) { return false; });

    CloseWindow();

    ASSERT_EQ(toolkit.MessageBoxes().size(), 1u);
    EXPECT_EQ(toolkit.MessageBoxes().front().text, kSaveQuestion);
    EXPECT_EQ(pollAllowed, 0);
    EXPECT_EQ(sampling, 0);
    EXPECT_TRUE(portOpen) << "the port closes only when the document goes";
    ASSERT_EQ(Documents(), 1u);
    EXPECT_EQ(doc.m_bPollAllowed, 1);
    EXPECT_EQ(doc.m_bSampling, 1);
}

// ---- Yes, and the save is written: the document goes ------------------------------

TEST_F(CloseTest, AFileModeDocumentIsSavedThenClosed) {
    StartMode(kSettingFileButton);
    const std::string saved = (startDir / "saved.hd1").string();
    std::string proposed;
    toolkit.ExpectMessageBox(platform::kIdYes, kSaveQuestion);
    toolkit.ExpectFileDialog([&](platform::FileDialogRequest& request) {
        proposed = request.initialName;
        request.path = saved;
        return true;
    });

    CloseWindow();

    EXPECT_EQ(proposed, (startDir / "start.hd1").string());
    std::ifstream in(saved, std::ios::binary);
    std::string code(8, '\0');
    in.read(code.data(), 8);
    EXPECT_EQ(code, "FILEUNIT");
    EXPECT_EQ(Documents(), 0u);
    EXPECT_TRUE(portClosed);
    EXPECT_EQ(MarkedChannelStored(), 9);
}

TEST_F(CloseTest, AnOnlineRecordingIsSavedThenClosed) {
    CQVCOMDoc& doc = StartMode(kOnlineButton);
    doc.m_nSampleCount = 2;
    const std::string saved = (startDir / "run").string();
    toolkit.ExpectMessageBox(platform::kIdYes, kSaveQuestion);
    toolkit.ExpectFileDialog([&](platform::FileDialogRequest& request) {
        request.path = saved;
        return true;
    });

    CloseWindow();

    // The dialog added the log's extension; a basic record layout: a header
    // of 180 bytes and 30 bytes per sample.
    EXPECT_EQ(std::filesystem::file_size(saved + ".hl1"), 180u + 2u * 30u);
    EXPECT_EQ(Documents(), 0u);
    EXPECT_TRUE(portClosed);
}

// A recording still running when the window closes is saved with every
// sample taken since Start, as Stop would have counted them.
TEST_F(CloseTest, ARecordingStillRunningIsStoppedAndSavedWhole) {
    CQVCOMDoc& doc = StartMode(kOnlineButton);
    doc.m_nSampleCount = 0;
    doc.m_nSampleIndex = 3;
    doc.m_bSampling = 1;
    doc.m_bStopEnabled = 1;
    doc.m_bStartEnabled = 0;
    const std::string saved = (startDir / "running").string();
    toolkit.ExpectMessageBox(platform::kIdYes, kSaveQuestion);
    toolkit.ExpectFileDialog([&](platform::FileDialogRequest& request) {
        request.path = saved;
        return true;
    });

    CloseWindow();

    EXPECT_EQ(std::filesystem::file_size(saved + ".hl1"), 180u + 3u * 30u);
    EXPECT_EQ(Documents(), 0u);
}

// File Close asks the same question: a cancelled save keeps the document,
// No closes it.
TEST_F(CloseTest, FileCloseAsksFirstAndClosesOnNo) {
    StartMode(kSettingFileButton);
    EXPECT_TRUE(Frame().QueryCommand(platform::cmd::kFileClose).Enabled());
    toolkit.ExpectMessageBox(platform::kIdYes, kSaveQuestion);
    toolkit.ExpectFileDialog([](platform::FileDialogRequest&) { return false; });
    EXPECT_TRUE(Frame().ExecuteCommand(platform::cmd::kFileClose));
    EXPECT_EQ(Documents(), 1u);
    EXPECT_FALSE(portClosed);

    toolkit.ExpectMessageBox(platform::kIdNo, kSaveQuestion);
    EXPECT_TRUE(Frame().ExecuteCommand(platform::cmd::kFileClose));
    EXPECT_EQ(Documents(), 0u);
    EXPECT_TRUE(portClosed);
}

// ---- Closing the main window ---------------------------------------------------------

// Every document is asked before any closes: one that keeps itself open keeps
// the others and the main window too.
TEST_F(CloseTest, OneKeptDocumentKeepsTheMainWindowAndEveryDocument) {
    CQVCOMDoc& first = StartMode(kSettingFileButton);
    PrepareFileOpen(kSettingFileButton);
    app->OnFileNew();
    toolkit.RunUntilIdle();
    ASSERT_EQ(Documents(), 2u);
    CQVCOMDoc* second = ActiveDocument();
    ASSERT_NE(second, &first);
    second->m_bDataShown = 1;
    first.m_bPollAllowed = 1;
    toolkit.ExpectMessageBox(platform::kIdNo, kSaveQuestion);
    toolkit.ExpectMessageBox(platform::kIdYes, kSaveQuestion);
    toolkit.ExpectFileDialog([](platform::FileDialogRequest&) { return false; });

    Frame().OnClose();

    EXPECT_EQ(toolkit.PendingMessageBoxes(), 0);
    EXPECT_EQ(Documents(), 2u);
    EXPECT_EQ(Frame().Children().size(), 2u);
    EXPECT_FALSE(portClosed);
    EXPECT_EQ(first.m_bPollAllowed, 1);
    EXPECT_FALSE(toolkit.LastQuitCode().has_value()) << "the run goes on";
}

// The whole program: a close of the main window whose save is cancelled
// keeps the run; answering No then ends it and the start dialog comes back.
TEST_F(CloseTest, ExitWaitsForTheSaveAndOnlyThenReturnsToTheStart) {
    ExpectStartChoice(kSettingFileButton);
    PrepareFileOpen(kSettingFileButton);
    std::size_t documentsAfterCancel = 0;
    bool mainWindowKept = false;
    toolkit.QueueUserAction([&] {
        platform::Application* running = platform::AppInstance();
        auto* doc =
            dynamic_cast<CQVCOMDoc*>(running->DocTemplates().front()->Documents().front().get());
        ASSERT_NE(doc, nullptr);
        doc->m_bDataShown = 1;
        toolkit.ExpectMessageBox(platform::kIdYes, kSaveQuestion);
        toolkit.ExpectFileDialog([](platform::FileDialogRequest&) { return false; });
        running->GetMainWindow()->OnClose();
        documentsAfterCancel = running->DocTemplates().front()->Documents().size();
        mainWindowKept = running->GetMainWindow()->MDIGetActive() != nullptr &&
                         !toolkit.LastQuitCode().has_value();
    });
    toolkit.QueueUserAction([&] {
        toolkit.ExpectMessageBox(platform::kIdNo, kSaveQuestion);
        platform::AppInstance()->GetMainWindow()->OnClose();
    });
    toolkit.ExpectDialog(137, [](platform::Dialog&) { return platform::kIdCancel; });

    RunQvcom();

    EXPECT_EQ(documentsAfterCancel, 1u);
    EXPECT_TRUE(mainWindowKept);
    EXPECT_EQ(toolkit.DialogIds(), (std::vector<int>{137, 137}));
    EXPECT_EQ(toolkit.PendingUserActions(), 0);
    EXPECT_EQ(toolkit.PendingMessageBoxes(), 0);
}

}  // namespace
