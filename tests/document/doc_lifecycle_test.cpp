#include <gtest/gtest.h>

#include <vector>

#include "platform/doc_template.h"
#include "platform/headless/fake_serial_port.h"
#include "platform/view.h"
#include "resources/CommandIds.h"
#include "tests/app/shell_fixture.h"
#include "tests/document/doc_option_fixture.h"

namespace {

constexpr int kOpenCommand = 32806;

class PlainView : public platform::View {
public:
    void OnDraw(platform::Canvas&) override {}
};

// A document whose Open command answers as a user would: by choosing a
// file (nothing else happens here) or by cancelling the dialog.
// Every command it runs goes to the log.
class AnsweringOpenDoc : public CQVCOMDoc {
public:
    AnsweringOpenDoc(bool cancel, std::vector<int>& log) : m_cancel(cancel), m_log(log) {}
    bool OnCommand(int id) override {
        m_log.push_back(id);
        if (id == kOpenCommand && m_cancel)
            m_nOpenCancelled = 1;
        return id == kOpenCommand || CQVCOMDoc::OnCommand(id);
    }

private:
    bool m_cancel;
    std::vector<int>& m_log;
};

class LifecycleTest : public ShellTest {
protected:
    // A template like the mode's own, making documents that answer Open so.
    std::unique_ptr<platform::DocTemplate> AnsweringTemplate(bool cancel) {
        return std::make_unique<platform::DocTemplate>(
            resid::kMonitorTemplate,
            [this, cancel] { return std::make_unique<AnsweringOpenDoc>(cancel, commands); },
            [] { return std::make_unique<platform::MdiChildFrame>(); },
            [] { return std::make_unique<PlainView>(); });
    }

    // A graph selection in the start directory's option file: traces 20-27.
    void WriteGraphSelection() {
        Bytes file(kOptionFileSize, 0);
        PutBytes(file, 150, {'?', 20, 21, 22, 23, 24, 25, 26, 27, 5, 2});
        std::ofstream(startDir / "qv.ini", std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(file.data()),
                   static_cast<std::streamsize>(file.size()));
    }

    std::vector<int> commands;  // run by documents of AnsweringTemplate
};

struct ModeCase {
    const char* name;
    int button;
    const char* title;
    bool connected;  // online the connect sequence has the port (and loaded the settings)
};

// Online the title is the engine code of the shell fixture's simulated unit.
const ModeCase kModes[] = {
    {"Online", kOnlineButton, "TESTCODE", true},
    {"LogFile", kLogFileButton, "Monitor Mode", false},
    {"SettingFile", kSettingFileButton, "Setting Mode", false},
};

class NewDocumentTest : public LifecycleTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(NewDocumentTest, StartsFromAResetSession) {
    WriteGraphSelection();
    platform::headless::FakeSerialOpener opener(toolkit.Clock());
    Start(GetParam().button);
    CQVCOMDoc* doc = ActiveDocument();
    ASSERT_NE(doc, nullptr);

    EXPECT_EQ(doc->GetTitle(), GetParam().title);
    EXPECT_EQ(doc->m_anAnalogSensor, (std::array<int, 4>{0, 1, 2, 3}));
    EXPECT_EQ(doc->m_bStartEnabled, 1);
    EXPECT_EQ(doc->m_bStopEnabled, 0);
    EXPECT_EQ(doc->m_nTraceNameState, 1);
    EXPECT_EQ(doc->m_anTrace[0], 20);
    EXPECT_EQ(doc->m_strDisplayRange, "25");
    EXPECT_TRUE(opener.OpenedNames().empty()) << "a file mode opens no port";
    EXPECT_EQ(doc->m_hPort != nullptr, GetParam().connected);
}

INSTANTIATE_TEST_SUITE_P(Modes, NewDocumentTest, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifecycleTest, CancellingOpenLeavesNoDocument) {
    Start(kLogFileButton);
    const std::size_t frames = Frame().Children().size();
    auto docTemplate = AnsweringTemplate(true);
    EXPECT_EQ(docTemplate->OpenDocumentFile({}), nullptr);
    EXPECT_TRUE(docTemplate->Documents().empty());
    EXPECT_EQ(Frame().Children().size(), frames);
}

TEST_F(LifecycleTest, ChoosingAFileInOpenMakesTheDocument) {
    Start(kSettingFileButton);
    auto docTemplate = AnsweringTemplate(false);
    platform::Document* doc = docTemplate->OpenDocumentFile({});
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(commands, std::vector<int>{kOpenCommand});
    EXPECT_EQ(doc->GetTitle(), "Setting Mode");
}

TEST_F(LifecycleTest, OnlineNothingIsOpenedByName) {
    Start(kOnlineButton);
    const std::string path = (startDir / "run.hd1").string();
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
        app.get()->*flag = 1;
    }
    // A second document: the first one's monitor view is still open.
    unitPort->ExpectPortDialog();
    app->OnFileNew();
    EXPECT_EQ(app->DocTemplates().front()->Documents().size(), 2u);

    EXPECT_EQ(app->m_bQVCOMViewOpen, 1);
    for (int flag :
         {app->m_bIgniteViewOpen, app->m_bFuelViewOpen, app->m_bAirViewOpen, app->m_bFmapViewOpen,
          app->m_bPRTmViewOpen, app->m_bSensViewOpen, app->m_bATViewOpen, app->m_bSLTViewOpen}) {
        EXPECT_EQ(flag, 0);
    }
    for (int flag : {app->m_bSeqsetOpen, app->m_bRevViewOpen, app->m_bIDLRViewOpen,
                     app->m_bIDLDViewOpen, app->m_bLoadViewOpen}) {
        EXPECT_EQ(flag, 1);
    }
}

TEST_F(LifecycleTest, TitleIgnoresTheProposal) {
    Start(kOnlineButton);
    CQVCOMDoc* doc = ActiveDocument();
    doc->m_strEngineCode = " 4G63T  ";
    doc->SetTitle("Untitled");
    EXPECT_EQ(doc->GetTitle(), " 4G63T  ");
}

// ---- Closing ------------------------------------------------------------------

struct CloseCase {
    const char* name;
    int button;
    int dataShown;
    bool asks;
    bool savesMarkedChannel;
};

const CloseCase kCloseCases[] = {
    {"OnlineShown", kOnlineButton, 1, true, true},
    {"OnlineNeverDrawn", kOnlineButton, 0, false, false},
    {"LogFileShown", kLogFileButton, 1, false, true},
    {"SettingFileShown", kSettingFileButton, 1, true, true},
    {"SettingFileNeverDrawn", kSettingFileButton, 0, false, false},
};

class CloseTest : public LifecycleTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseTest, AsksAndStoresByModeAndAlwaysClosesThePort) {
    const CloseCase& c = GetParam();
    std::ofstream(startDir / "qv.ini", std::ios::binary | std::ios::trunc)
        << std::string(kOptionFileSize, '\0');
    Start(c.button);
    CQVCOMDoc* doc = ActiveDocument();
    ASSERT_NE(doc, nullptr);
    bool portClosed = false;
    auto port = std::make_unique<platform::headless::FakeSerialPort>(toolkit.Clock());
    port->onClose = [&] { portClosed = true; };
    doc->m_hPort = std::move(port);
    doc->m_bDataShown = c.dataShown;
    doc->m_nUnitModel = 1;
    doc->m_nScaleCount = 9;
    if (c.asks)
        toolkit.ExpectMessageBox(platform::kIdNo, "保存しますか？");

    doc->OnCloseDocument();
    EXPECT_TRUE(portClosed);
    EXPECT_EQ(toolkit.MessageBoxes().size(), c.asks ? 1u : 0u);
    EXPECT_EQ(Frame().MDIGetActive(), nullptr);
    EXPECT_TRUE(app->DocTemplates().front()->Documents().empty());
    std::ifstream in(startDir / "qv.ini", std::ios::binary);
    const Bytes file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(file.at(1362), c.savesMarkedChannel ? 9 : 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, CloseTest, ::testing::ValuesIn(kCloseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifecycleTest, AnsweringYesRunsSave) {
    Start(kSettingFileButton);
    auto docTemplate = AnsweringTemplate(false);
    auto* doc = dynamic_cast<CQVCOMDoc*>(docTemplate->OpenDocumentFile({}));
    ASSERT_NE(doc, nullptr);
    doc->m_bDataShown = 1;
    commands.clear();
    toolkit.ExpectMessageBox(platform::kIdYes, "保存しますか？");
    doc->OnCloseDocument();
    EXPECT_EQ(commands, std::vector<int>{cmdid::kSave});
    EXPECT_TRUE(docTemplate->Documents().empty());
}

// ---- Commands -------------------------------------------------------------------

TEST(DocumentCommandTest, InitializationAndEngineCodeChangeWaitForTheSensorView) {
    auto doc = std::make_unique<CQVCOMDoc>();
    for (int command : {cmdid::kInitialization, cmdid::kEngineCodeChange}) {
        doc->m_bSensorPolling = 1;
        platform::CommandUi polling(command);
        EXPECT_TRUE(doc->OnUpdateCommand(polling));
        EXPECT_TRUE(polling.Handled());
        EXPECT_FALSE(polling.Enabled());

        doc->m_bSensorPolling = 0;
        platform::CommandUi idle(command);
        doc->OnUpdateCommand(idle);
        EXPECT_FALSE(idle.Handled()) << "the command keeps the state its handler gives it";
    }
}

}  // namespace
