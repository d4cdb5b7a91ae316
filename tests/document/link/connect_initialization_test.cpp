// The Initialization command (F6 03 00 06): online on the connection; in the
// settings-file mode on a port of its own, only for an identified unit whose
// password was given, and never leaving that port open.

#include "platform/command.h"
#include "resources/CommandIds.h"
#include "tests/document/link/connect_fixture.h"

namespace connecttest {
namespace {

// Follows the Initialization command from its question to the F6 frame in both modes. Online it
// uses the open port, holds sampling while the question is up, and then lets polling go on with an
// F0 request. In the settings-file mode it opens a port, identifies the unit, settles the
// password, sends F6 and closes the port again. The tests script message boxes and dialogs before
// the command runs, in the order the user meets them. Wherever m_bPollAllowed is checked it ends
// as 1, after success, failure or cancelling.
constexpr char kConfirm[] = "初期化します。";
constexpr char kDone[] =
    "ｲｸﾞﾆｯｼｮﾝｽｲｯﾁをｵﾌ/ｵﾝすると初期化します。\nｾｯﾃｨﾝｸﾞを行う場合はｱﾌﾟﾘｹｰｼｮﾝを再起動してください。";
// The unsent frame's message: the failure, then its cause.
constexpr char kCheckConnectionBadReply[] =
    "接続の確認をしてください。\nユニットからの応答が正しくありません。接続を確認してください。";

// The expected bytes are written out, so the comparison does not lean on the simulator's frame
// builder.
const Bytes kInitializeFrame = {0xF6, 0x03, 0x00, 0x06};

// Compares whole frames, at any place in the sequence; Commands() shows only the first byte of
// each.
bool Received(const unitsim::UnitSimulator& unit, const Bytes& frame) {
    for (const auto& received : unit.FramesReceived()) {
        if (received.bytes == frame)
            return true;
    }
    return false;
}

TEST_F(ConnectTest, OnlineInitializationKeepsThePortAndAsksForTheNextSample) {
    CQVCOMDoc& doc = OpenDoc();
    doc.m_bSampling = 1;
    // Starts at 0 so that the 1 expected afterwards must have been set by the command.
    doc.m_bPollAllowed = 0;
    // Stays -1 if the question is never shown.
    int samplingAtQuestion = -1;
    toolkit.ExpectMessageBox([&](const platform::headless::MessageBoxShown& box) {
        EXPECT_EQ(box.text, kConfirm);
        // The low four bits of the style select the buttons; the mask leaves out the icon and
        // other flags.
        EXPECT_EQ(box.style & 0xF, platform::mb::kOkCancel);
        samplingAtQuestion = doc.m_bSampling;
        return platform::kIdOk;
    });
    toolkit.ExpectMessageBox(platform::kIdOk, kDone);
    // Goes through the command dispatch; the other tests call OnInitialization directly.
    doc.OnCommand(cmdid::kInitialization);

    EXPECT_EQ(samplingAtQuestion, 0);
    EXPECT_EQ(Commands(), (std::vector<int>{0xF6, 0xF0}));
    EXPECT_TRUE(Received(Unit(), kInitializeFrame));
    EXPECT_NE(doc.m_hPort, nullptr);
    EXPECT_EQ(doc.m_bSampling, 1);
    EXPECT_EQ(doc.m_bPollAllowed, 1);
    const auto& writes = unitPort.Opener().LastPort()->Writes();
    // F0 must be the last write, so that polling resumes only after the F6 exchange is over.
    EXPECT_EQ(writes.back().bytes, unitsim::MakeRequest(0xF0));
}

TEST_F(ConnectTest, OnlineInitializationNotAcknowledged) {
    CQVCOMDoc& doc = OpenDoc();
    // The unit does answer, but not with the acknowledgement F6 needs, so each attempt fails and
    // F6 goes out three times.
    Unit().InjectAlways(unitsim::Fault::Ack({0xF2, 0x02, 0x0C}));
    toolkit.ExpectMessageBox(platform::kIdOk, kConfirm);
    toolkit.ExpectMessageBox(platform::kIdOk, kCheckConnectionBadReply);
    doc.OnInitialization(cmdid::kInitialization);
    EXPECT_EQ(Unit().CountReceived(0xF6), 3);
    EXPECT_NE(doc.m_hPort, nullptr);
    EXPECT_EQ(doc.m_bSampling, 0) << "it was not sampling";
    EXPECT_EQ(doc.m_bPollAllowed, 1);
}

// A silent unit: the user waits under the progress dialog, whose Cancel ends
// the command with no attempt more and no message.
TEST_F(ConnectTest, InitializationToASilentUnitWaitsUnderTheProgress) {
    CQVCOMDoc& doc = OpenDoc();
    Unit().InjectAlways(unitsim::Fault::Silence());
    toolkit.ExpectMessageBox(platform::kIdOk, kConfirm);
    toolkit.ExpectMessageBox(
        platform::kIdOk,
        "接続の確認をしてください。\nユニットからの応答がありません。接続を確認してください。");
    doc.OnInitialization(cmdid::kInitialization);
    // One dialog spans all three attempts.
    EXPECT_EQ(toolkit.ProgressDialogsOpened(), 1);
    EXPECT_EQ(Unit().CountReceived(0xF6), 3);

    toolkit.CancelProgressAtStep(1);
    toolkit.ExpectMessageBox(platform::kIdOk, kConfirm);
    doc.OnInitialization(cmdid::kInitialization);
    EXPECT_EQ(toolkit.ProgressDialogsOpened(), 2);
    EXPECT_EQ(Unit().CountReceived(0xF6), 4) << "no attempt after the Cancel";
    // Two from the first run, its question and its failure, and one from the second, its question
    // alone.
    EXPECT_EQ(toolkit.MessageBoxes().size(), 3u);
    EXPECT_EQ(doc.m_bPollAllowed, 1);
}

TEST_F(ConnectTest, CancelledInitializationSendsNoF6ButResumesPolling) {
    CQVCOMDoc& doc = OpenDoc();
    toolkit.ExpectMessageBox(platform::kIdCancel, kConfirm);
    doc.OnInitialization(cmdid::kInitialization);
    // Polling is held for the question, so it has to be restarted even when the user declines.
    EXPECT_EQ(Commands(), std::vector<int>{0xF0});
    EXPECT_EQ(doc.m_bPollAllowed, 1);
}

// ---- Settings-file mode -------------------------------------------------------

class SettingFileInitializationTest : public ConnectTest {
public:
    // The base constructor has already chosen the online mode; this replaces it before the
    // document is made.
    SettingFileInitializationTest() { app.m_nOperatingMode = ModeSettingFile; }
};

TEST_F(SettingFileInitializationTest, IdentifiesChecksThePasswordSendsAndCloses) {
    Unit().Config().password = "KEY";
    CQVCOMDoc& doc = Doc();
    // Unlike the unit's T00-0 and model 0, so a takeover would show.
    doc.m_strEngineCode = "FILECODE";
    doc.m_nUnitModel = 4;
    toolkit.ExpectMessageBox(platform::kIdOk, kConfirm);
    unitPort.ExpectPortDialog();
    // The lower-case entry is accepted for KEY: case does not count.
    ExpectPasswordEntry("key");
    toolkit.ExpectMessageBox(platform::kIdOk, kDone);
    doc.OnInitialization(cmdid::kInitialization);

    EXPECT_EQ(Commands(), (std::vector<int>{0xF3, 0xF4, 0xF5, 0xAD, 0xF6}));
    EXPECT_EQ(doc.m_hPort, nullptr);
    EXPECT_EQ(unitPort.Opener().OpenPorts(), 0);
    EXPECT_EQ(doc.m_strEngineCode, "FILECODE") << "the settings file keeps its unit";
    EXPECT_EQ(doc.m_nUnitModel, 4);
}

struct SettingFilePath {
    const char* name;
    // Scripts one run and is called again for the next. A plain function pointer takes only
    // lambdas without captures, hence the fixture as argument.
    void (*arrange)(ConnectTest&);
    std::vector<std::string> messagesAfterTheQuestion;
    bool sendsF6;
};

// Ordered by how far the command gets: port dialog, opening, line settings, identification,
// password, acknowledgement. Where the user cancels, no message follows.
const SettingFilePath kSettingFilePaths[] = {
    {"PortDialogCancelled",
     [](ConnectTest& t) { t.unitPort.ExpectPortDialogCancelled(); },
     {},
     false},
    {"PortCannotOpen",
     [](ConnectTest& t) {
         t.unitPort.ExpectPortDialog();
         // The cause given here becomes the second line of the message.
         t.unitPort.Opener().FailOpen("COM1 is in use by another program");
     },
     {"シリアルポートが使用できません\nCOM1 is in use by another program"},
     false},
    {"PortStateCannotBeSet",
     [](ConnectTest& t) {
         t.unitPort.ExpectPortDialog();
         // Fails the settings after the port has opened, so the command has an open port to close
         // on this path.
         t.unitPort.Opener().onOpen = [](platform::headless::FakeSerialPort& port) {
             port.FailLineSettings(true);
         };
     },
     {"ポート設定が間違っています。"},
     false},
    {"NoUnit",
     [](ConnectTest& t) {
         t.unitPort.ExpectPortDialog();
         t.Unit().InjectAlways(unitsim::Fault::Silence());
     },
     {"ＥＣＵの接続を確認して下さい。"},
     false},
    {"UnsupportedUnit",
     [](ConnectTest& t) {
         t.unitPort.ExpectPortDialog();
         t.UseCode("NOSUCH");
     },
     {"サポートされていないエンジンコードです。"},
     false},
    {"PasswordCancelled",
     [](ConnectTest& t) {
         t.unitPort.ExpectPortDialog();
         // Without a password in the unit no dialog appears, as the Done case shows.
         t.Unit().Config().password = "KEY";
         t.ExpectPasswordCancelled();
     },
     {},
     false},
    {"PasswordMissedThreeTimes",
     [](ConnectTest& t) {
         t.unitPort.ExpectPortDialog();
         t.Unit().Config().password = "KEY";
         // Each wrong entry brings its own message, and after the third there is no further
         // dialog.
         for (const char* entry : {"A", "B", "C"})
             t.ExpectPasswordEntry(entry);
     },
     {"パスワードが間違えています，入力し直して下さい。",
      "パスワードが間違えています，入力し直して下さい。",
      "パスワードが間違えています，入力し直して下さい。"},
     false},
    {"NotAcknowledged",
     [](ConnectTest& t) {
         t.unitPort.ExpectPortDialog();
         // Identification still succeeds under this fault, so the command gets as far as F6 and
         // fails there.
         t.Unit().InjectAlways(unitsim::Fault::Ack({0x00, 0x00, 0x00}));
     },
     {kCheckConnectionBadReply},
     true},
    {"Done", [](ConnectTest& t) { t.unitPort.ExpectPortDialog(); }, {kDone}, true},
};

class SettingFilePathTest : public SettingFileInitializationTest,
                            public ::testing::WithParamInterface<SettingFilePath> {};

TEST_P(SettingFilePathTest, LeavesNoPortOpenAndCanBeRepeated) {
    const SettingFilePath& path = GetParam();
    CQVCOMDoc& doc = Doc();
    // The second run uses the same document, so a port or state left behind by the first would
    // show.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // The question is queued before the case's own messages because the boxes are met in that
        // order.
        toolkit.ExpectMessageBox(platform::kIdOk, kConfirm);
        path.arrange(*this);
        for (const std::string& text : path.messagesAfterTheQuestion)
            toolkit.ExpectMessageBox(platform::kIdOk, text);
        doc.OnInitialization(cmdid::kInitialization);
        EXPECT_EQ(doc.m_hPort, nullptr);
        EXPECT_EQ(unitPort.Opener().OpenPorts(), 0);
        // Only whether F6 went out is compared, since retries and the second run raise the count.
        EXPECT_EQ(Unit().CountReceived(0xF6) > 0, path.sendsF6);
        EXPECT_EQ(doc.m_bPollAllowed, 1);
        EXPECT_EQ(toolkit.PendingMessageBoxes(), 0);
        EXPECT_EQ(toolkit.PendingDialogScripts(), 0);
        // Offline there is no live poll to ask for a sample.
        EXPECT_EQ(Unit().CountReceived(0xF0), 0);
        // Faults injected for always outlast the run; they are cleared before the case arranges
        // them again.
        Unit().ClearFaults();
        unitPort.Opener().FailOpen("");
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, SettingFilePathTest, ::testing::ValuesIn(kSettingFilePaths),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConnectTest, InitializationWaitsWhileTheSensorViewPolls) {
    Doc().m_bSensorPolling = 1;
    platform::CommandUi ui(cmdid::kInitialization);
    // True although the command is disabled: the document handles its state either way.
    EXPECT_TRUE(Doc().OnUpdateCommand(ui));
    EXPECT_FALSE(ui.Enabled());
}

}  // namespace
}  // namespace connecttest
