/*
 * Runs the application through the shell fixture in its online, log file and setting file modes
 * and checks the document each start leaves: title, session values, file and port. Other tests
 * then call OnFileNew again and look at what remains after a cancelled dialog, a refused file or a
 * second document. The command test works on a bare document without the shell. Files, dialog
 * answers and expected message boxes must be in place before the Start or OnFileNew call that uses
 * them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/doc_template.h"
#include "platform/headless/fake_serial_port.h"
#include "resources/CommandIds.h"
#include "tests/app/shell_fixture.h"
#include "tests/document/files/doc_option_fixture.h"

namespace {

class LifecycleTest : public ShellTest {
protected:
    // A graph selection in the start directory's option file: traces 10-17.
    void WriteGraphSelection() {
        Bytes file(kOptionFileSize, 0);
        PutBytes(file, 150, {'?', 10, 11, 12, 13, 14, 15, 16, 17, 5, 2});
        // Binary mode matters: the trace numbers include 10, the line feed, which text mode on
        // Windows would write as two bytes, shifting those after it.
        std::ofstream(startDir / "qv.ini", std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(file.data()),
                   static_cast<std::streamsize>(file.size()));
    }
};

struct ModeCase {
    const char* name;
    int button;
    const char* title;
    bool connected;      // online the connect sequence has the port (and loaded the settings)
    int traceNameState;  // the monitor view's first draw names the traces (2)
};

// Online the title is the engine code of the shell fixture's simulated unit.
const ModeCase kModes[] = {
    {"Online", kOnlineButton, "TESTCODE", true, 2},
    {"LogFile", kLogFileButton, "Monitor Mode", false, 2},
    {"SettingFile", kSettingFileButton, "Setting Mode", false, 1},
};

class NewDocumentTest : public LifecycleTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(NewDocumentTest, StartsFromAResetSession) {
    // Written before Start, because the document is created there and takes its graph selection
    // from this file.
    WriteGraphSelection();
    // Has to exist before Start so that a port opened by name during the start is recorded.
    platform::headless::FakeSerialOpener opener(toolkit.Clock());
    Start(GetParam().button);
    CQVCOMDoc* doc = ActiveDocument();
    ASSERT_NE(doc, nullptr);

    EXPECT_EQ(doc->GetTitle(), GetParam().title);
    EXPECT_EQ(doc->m_anAnalogSensor, (std::array<int, 4>{0, 1, 2, 3}));
    EXPECT_EQ(doc->m_bStartEnabled, 1);
    EXPECT_EQ(doc->m_bStopEnabled, 0);
    EXPECT_EQ(doc->m_nTraceNameState, GetParam().traceNameState);
    // The byte after the '?' at offset 150, so the selection came from the option file and not
    // from a default.
    EXPECT_EQ(doc->m_anTrace[0], 10);
    EXPECT_EQ(doc->m_strDisplayRange, "25");
    // The list is empty in the online mode as well, where the document nevertheless holds a port.
    EXPECT_TRUE(opener.OpenedNames().empty()) << "a file mode opens no port";
    EXPECT_EQ(doc->m_hPort != nullptr, GetParam().connected);
}

INSTANTIATE_TEST_SUITE_P(Modes, NewDocumentTest, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return std::string(info.param.name); });

// File New in the file modes: the Open dialog of the mode, then the file.
struct FileModeCase {
    const char* name;
    int button;
    // What the dialog offers, and the ending of the refused file. The opened file may have another
    // one: the setting mode offers .dat while start.hd1 is opened.
    const char* defaultExtension;
    const char* opened;   // the file the shell fixture's user opens
    const char* refusal;  // why a file of 4096 'Z' is refused
};

const FileModeCase kFileModes[] = {
    // The log's engine code is not in the table; the old settings file is
    // longer than its format.
    {"LogFile", kLogFileButton, ".hl1", "start.hl1", "サポートされていないエンジンコードです。"},
    {"SettingFile", kSettingFileButton, ".dat", "start.hd1", "このファイルは不正です。"},
};

class FileNewTest : public LifecycleTest, public ::testing::WithParamInterface<FileModeCase> {};

TEST_P(FileNewTest, TheChosenFileIsTheDocuments) {
    Start(GetParam().button);
    CQVCOMDoc* doc = ActiveDocument();
    ASSERT_NE(doc, nullptr);
    // Start itself goes through File New, and the fixture answers that one dialog.
    ASSERT_EQ(toolkit.FileDialogs().size(), 1u);
    const platform::FileDialogRequest& request = toolkit.FileDialogs().front().request;
    EXPECT_FALSE(request.save);
    EXPECT_EQ(request.defaultExtension, GetParam().defaultExtension);
    EXPECT_EQ(request.initialName, "");
    EXPECT_EQ(doc->GetFilePath(), (startDir / GetParam().opened).string());
    EXPECT_EQ(doc->m_strEngineCode, "FILEUNIT");
    EXPECT_EQ(doc->m_nUnitModel, 0);
}

TEST_P(FileNewTest, CancellingTheOpenDialogLeavesNoDocument) {
    Start(GetParam().button);
    const std::size_t frames = Frame().Children().size();
    // Returning false is the user's cancel. The frame count was taken after Start, so only the
    // second File New can change it.
    toolkit.ExpectFileDialog([](platform::FileDialogRequest&) { return false; });

    app->OnFileNew();

    // Two dialogs, counting the one from Start, but still one document: the cancelled one leaves
    // neither an entry in the template nor a frame window.
    EXPECT_EQ(toolkit.FileDialogs().size(), 2u);
    EXPECT_EQ(app->DocTemplates().front()->Documents().size(), 1u);
    EXPECT_EQ(Frame().Children().size(), frames);
}

TEST_P(FileNewTest, AFileThatIsRefusedLeavesNoDocument) {
    Start(GetParam().button);
    const std::size_t frames = Frame().Children().size();
    const std::string unknown =
        (startDir / (std::string("other") + GetParam().defaultExtension)).string();
    std::ofstream(unknown, std::ios::binary) << std::string(4096, 'Z');
    // Captures the path by reference, which holds because the dialog runs inside OnFileNew, while
    // this test's local is alive.
    toolkit.ExpectFileDialog([&unknown](platform::FileDialogRequest& request) {
        request.path = unknown;
        return true;
    });
    toolkit.ExpectMessageBox(platform::kIdOk, GetParam().refusal);

    app->OnFileNew();

    // Here the file was chosen and read before the refusal, so this covers a document given up
    // later than in the cancel test.
    EXPECT_EQ(app->DocTemplates().front()->Documents().size(), 1u);
    EXPECT_EQ(Frame().Children().size(), frames);
}

INSTANTIATE_TEST_SUITE_P(Modes, FileNewTest, ::testing::ValuesIn(kFileModes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifecycleTest, OnlineNothingIsOpenedByName) {
    Start(kOnlineButton);
    const std::string path = (startDir / "run.hd1").string();
    // The file exists, so the null result below cannot come from a missing one.
    std::ofstream(path) << "x";
    const std::size_t frames = Frame().Children().size();
    EXPECT_EQ(app->OpenDocumentFile(path), nullptr);
    EXPECT_EQ(Frame().Children().size(), frames);
}

TEST_F(LifecycleTest, ResetKeepsTheFlagsOfViewsStillOpen) {
    Start(kOnlineButton);
    for (int CQVCOMApp::*flag :
         {&CQVCOMApp::m_bIgniteViewOpen, &CQVCOMApp::m_bFuelViewOpen, &CQVCOMApp::m_bAirViewOpen,
          &CQVCOMApp::m_bFmapViewOpen, &CQVCOMApp::m_bQVCOMViewOpen, &CQVCOMApp::m_bPRTmViewOpen,
          &CQVCOMApp::m_bSensViewOpen, &CQVCOMApp::m_bATViewOpen, &CQVCOMApp::m_bSLTViewOpen,
          &CQVCOMApp::m_bSeqsetOpen, &CQVCOMApp::m_bRevViewOpen, &CQVCOMApp::m_bIDLRViewOpen,
          &CQVCOMApp::m_bIDLDViewOpen, &CQVCOMApp::m_bLoadViewOpen}) {
        // Smart pointers have no ->* operator, hence the raw pointer from get().
        app.get()->*flag = 1;
    }
    // A second document: the first one's monitor view is still open.
    unitPort->ExpectPortDialog();
    // The second document connects too, which is why another port dialog was announced beforehand.
    app->OnFileNew();
    EXPECT_EQ(app->DocTemplates().front()->Documents().size(), 2u);

    EXPECT_EQ(app->m_bQVCOMViewOpen, 1);
    // The flags are copied into the list after OnFileNew. These eight have been cleared, although
    // the test had set them to 1.
    for (int flag :
         {app->m_bIgniteViewOpen, app->m_bFuelViewOpen, app->m_bAirViewOpen, app->m_bFmapViewOpen,
          app->m_bPRTmViewOpen, app->m_bSensViewOpen, app->m_bATViewOpen, app->m_bSLTViewOpen}) {
        EXPECT_EQ(flag, 0);
    }
    // A new document does not reset these five; they keep the 1 set above.
    for (int flag : {app->m_bSeqsetOpen, app->m_bRevViewOpen, app->m_bIDLRViewOpen,
                     app->m_bIDLDViewOpen, app->m_bLoadViewOpen}) {
        EXPECT_EQ(flag, 1);
    }
}

TEST_F(LifecycleTest, TitleIgnoresTheProposal) {
    // The online mode is needed here, as the file modes show a fixed title.
    Start(kOnlineButton);
    CQVCOMDoc* doc = ActiveDocument();
    doc->m_strEngineCode = " 4G63T  ";
    doc->SetTitle("Untitled");
    // The title is the engine code as it stands, blanks at both ends included, and the proposed
    // "Untitled" is dropped.
    EXPECT_EQ(doc->GetTitle(), " 4G63T  ");
}

// ---- Commands -------------------------------------------------------------------

TEST(DocumentCommandTest, InitializationAndEngineCodeChangeWaitForTheSensorView) {
    auto doc = std::make_unique<CQVCOMDoc>();
    for (int command : {cmdid::kInitialization, cmdid::kEngineCodeChange}) {
        doc->m_bSensorPolling = 1;
        // A separate CommandUi for each state, so that the handled mark of the first cannot leak
        // into the second check.
        platform::CommandUi polling(command);
        EXPECT_TRUE(doc->OnUpdateCommand(polling));
        EXPECT_TRUE(polling.Handled());
        EXPECT_FALSE(polling.Enabled());

        // Without polling the document leaves the CommandUi untouched. It only ever adds the
        // disabling, and does not enable the command itself.
        doc->m_bSensorPolling = 0;
        platform::CommandUi idle(command);
        doc->OnUpdateCommand(idle);
        EXPECT_FALSE(idle.Handled()) << "the command keeps the state its handler gives it";
    }
}

}  // namespace
