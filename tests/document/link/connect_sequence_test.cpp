// The connect sequence of the online mode as a whole, each failing step, and
// the port name it starts from.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "document/QVCOMDoc.h"
#include "tests/document/link/connect_fixture.h"

namespace connecttest {
namespace {

constexpr char kNoPortRecordFormat[] =
    "COMポートの初期設定が読み込めません。【%s】\n\nCOM1ポートを使用します。";

// Puts the shown name in place of the two characters "%s"; the text is not run through printf. The
// format must keep its "%s": without it find gives npos and replace throws.
std::string NoPortRecord(const std::string& shown) {
    std::string text = kNoPortRecordFormat;
    text.replace(text.find("%s"), 2, shown);
    return text;
}

TEST_F(ConnectTest, ConnectRunsItsStepsInOrder) {
    UseCode("T04-0");  // axis sets B and C, monitor command F0
    unitPort.ExpectPortDialog();
    CQVCOMDoc& doc = Doc();
    // These values stand for leftovers of an earlier connection. Each differs from what is
    // expected after ConnectUnit, so a reset that is left out shows up below.
    doc.m_byExtSettings = 1;
    doc.m_bPollResend = 1;
    doc.m_nSampleIndex = 9;
    doc.m_nLiveCount = 9;
    doc.m_nPollPhase = 1;
    doc.m_nAuxPollPhase = 1;
    doc.m_bSensorPolling = 1;

    ASSERT_EQ(doc.ConnectUnit(), 1);
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
    // The order carries dependencies. The engine code from F3 decides on 60 and 61, the requests
    // for axis sets B and C, which the fixture's default unit is not sent, and on the monitor
    // command F0. The password (AD) is settled before the map axes are asked for (8A). DD comes
    // last, and its answer gives the poll id DE expected below.
    EXPECT_EQ(Commands(), (std::vector<int>{0xF3, 0xF4, 0xF5, 0xAD, 0x8A, 0x60, 0x61, 0xF0, 0xDD}));
    EXPECT_NE(doc.m_hPort, nullptr);
    EXPECT_EQ(doc.m_bPortOpen, 1);
    EXPECT_EQ(doc.m_byExtSettings, 0);
    EXPECT_EQ(doc.m_bPollResend, 0);
    EXPECT_EQ(doc.m_bSampling, 0) << "recording starts with the Start command";
    EXPECT_EQ(doc.m_wRecordLen, 30);
    EXPECT_EQ(doc.m_wExtInput, 0);
    EXPECT_EQ(doc.m_wExtraItems, 0);
    EXPECT_EQ(doc.m_nAuxPollId, 0xDE);
    EXPECT_EQ(doc.m_nSampleIndex, 0);
    EXPECT_EQ(doc.m_nLiveCount, 0);
    EXPECT_EQ(doc.m_nPollPhase, 0);
    EXPECT_EQ(doc.m_nAuxPollPhase, 0);
    EXPECT_EQ(doc.m_bSensorPolling, 0);
    EXPECT_EQ(doc.m_bDownloadDone, 1);
    EXPECT_EQ(doc.m_axisA.awLoad[0], 500) << "the unit's first load value";
    EXPECT_EQ(toolkit.WaitCursorDepth(), 0);
}

TEST_F(ConnectTest, ConnectWithExternalInputsSendsTheFilterLevelsBeforeTheLabels) {
    Replies().monitorLength = 38;  // F0 with the external inputs
    unitPort.ExpectPortDialog();
    // No .phy file in the program directory.
    toolkit.ExpectMessageBox(platform::kIdOk, "物理値変換ファイル（ｐｈｙファイル）がありません。");
    ASSERT_EQ(Doc().ConnectUnit(), 1);
    // F8 depends on F0: a reply of 38 bytes, eight more than the plain 30, is what reveals the
    // external inputs. The missing conversion files raise a message but stop neither F8 nor the
    // labels.
    EXPECT_EQ(Commands(), (std::vector<int>{0xF3, 0xF4, 0xF5, 0xAD, 0x8A, 0xF0, 0xF8, 0xDD}));
    EXPECT_EQ(Doc().m_wExtInput, 1);
    EXPECT_EQ(Doc().m_wRecordLen, 38);
}

TEST_F(ConnectTest, ConnectLoadsTheMonitorSettingsOfTheOptionFile) {
    Bytes option = ReadOptionFile();
    // Eleven bytes for offsets 150 to 160; the rest of the file stays as the fixture wrote it. The
    // 20 at offset 151 is the value m_anTrace[0] must hold once connected.
    const Bytes traces = {'?', 20, 21, 22, 23, 24, 25, 26, 27, 5, 2};
    std::copy(traces.begin(), traces.end(), option.begin() + 150);
    WriteOptionFile(option);
    unitPort.ExpectPortDialog();
    ASSERT_EQ(Doc().ConnectUnit(), 1);
    EXPECT_EQ(Doc().m_anTrace[0], 20);
    EXPECT_EQ(Doc().m_strDisplayRange, "25");
}

// ---- A slow unit: progress and Cancel -----------------------------------------

// A unit that answers every request 0.9 s late: the window is never left
// without its events handled for long (a timer of 10 ms fires throughout),
// and the progress dialog comes up once the connect has taken half a second.
TEST_F(ConnectTest, ASlowUnitShowsTheProgressAndTheWindowKeepsBeingServed) {
    Unit().InjectAlways(unitsim::Fault::Slow(900));
    unitPort.ExpectPortDialog();
    std::vector<std::uint64_t> served;
    // Each firing notes the clock, and the timer fires when events are handled, so the list shows
    // when the window was served. The callback holds the list by reference, so the timer must be
    // stopped before the test returns.
    const int timer = toolkit.StartTimer(10, [&] { served.push_back(toolkit.Clock().NowMs()); });
    const std::uint64_t start = toolkit.Clock().NowMs();

    ASSERT_EQ(Doc().ConnectUnit(), 1);
    const std::uint64_t end = toolkit.Clock().NowMs();
    toolkit.StopTimer(timer);

    EXPECT_TRUE(toolkit.MessageBoxes().empty());
    EXPECT_EQ(Commands(), (std::vector<int>{0xF3, 0xF4, 0xF5, 0xAD, 0x8A, 0xF0, 0xDD}));
    EXPECT_GT(end - start, 6000u) << "seven answers of 0.9 s each";
    EXPECT_EQ(toolkit.ProgressDialogsOpened(), 1);
    ASSERT_FALSE(served.empty());
    // Three kinds of gap are measured: start to first firing, between firings, and last firing to
    // the end. Without the outer two, a connect that blocked at its beginning or end would go
    // unnoticed.
    std::uint64_t longest = served.front() - start;
    for (std::size_t i = 1; i < served.size(); ++i)
        longest = std::max(longest, served[i] - served[i - 1]);
    longest = std::max(longest, end - served.back());
    EXPECT_LE(longest, 100u);
    std::vector<std::string> named;
    for (const auto& shown : toolkit.ProgressSteps())
        named.push_back(shown.text);
    // Four names for seven requests: the first covers F3, F4, F5 and AD, the others cover 8A, F0
    // and DD in turn.
    EXPECT_EQ(named, (std::vector<std::string>{"ユニットの確認", "マップ軸", "モニターデータの確認",
                                               "センサー表示ラベル"}));
}

// Cancel in the progress dialog ends the connect at once and quietly: the
// unit is asked nothing more, the port is closed, no message.
struct ConnectCancelCase {
    const char* name;
    int step;                   // the step the dialog shows when Cancel is pressed
    std::vector<int> commands;  // what the unit was asked
};

// From the second step on, Cancel takes effect as the step is named, before its own request goes
// out: at MapAxes the list ends with AD, and 8A is missing. At step 1 F3 is already on its way,
// because the dialog comes up half a second into the wait for its answer.
const ConnectCancelCase kConnectCancels[] = {
    // While the engine code is asked: its answer still comes, nothing after it goes.
    {"Identification", 1, {0xF3}},
    {"MapAxes", 2, {0xF3, 0xF4, 0xF5, 0xAD}},
    {"MonitorLayout", 3, {0xF3, 0xF4, 0xF5, 0xAD, 0x8A}},
    {"SensorLabels", 4, {0xF3, 0xF4, 0xF5, 0xAD, 0x8A, 0xF0}},
};

class ConnectCancelTest : public ConnectTest,
                          public ::testing::WithParamInterface<ConnectCancelCase> {};

TEST_P(ConnectCancelTest, EndsTheConnectQuietlyWithThePortClosed) {
    // The delay is needed for a dialog to exist at all: a connect that is over within half a
    // second shows none, and there would be nothing to cancel.
    Unit().InjectAlways(unitsim::Fault::Slow(900));
    unitPort.ExpectPortDialog();
    toolkit.CancelProgressAtStep(GetParam().step);

    EXPECT_EQ(Doc().ConnectUnit(), 0);
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
    EXPECT_EQ(Commands(), GetParam().commands);
    EXPECT_EQ(toolkit.ProgressDialogsOpened(), 1);
    EXPECT_EQ(Doc().m_hPort, nullptr);
    // The null handle alone would not prove the port closed; the opener's count shows that the
    // port itself was let go.
    EXPECT_EQ(unitPort.Opener().OpenPorts(), 0);
    EXPECT_EQ(Doc().m_bDownloadDone, 0);
    EXPECT_EQ(toolkit.WaitCursorDepth(), 0);
    EXPECT_EQ(Doc().m_nTransferRuns, 0);
}

INSTANTIATE_TEST_SUITE_P(Steps, ConnectCancelTest, ::testing::ValuesIn(kConnectCancels),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Failing steps: each leaves the port closed ----------------------------

struct FailingStep {
    const char* name;
    // A plain function pointer, so a case's lambda captures nothing and reaches the unit and the
    // port through the fixture it is handed.
    void (*arrange)(ConnectTest&);
    // In the order shown; an empty list means the step must fail without a message, as when the
    // user cancels.
    std::vector<std::string> messages;
};

const FailingStep kFailingSteps[] = {
    {"PortDialogCancelled", [](ConnectTest& t) { t.unitPort.ExpectPortDialogCancelled(); }, {}},
    {"PortCannotOpen",
     [](ConnectTest& t) {
         t.unitPort.ExpectPortDialog();
         t.unitPort.Opener().FailOpen("COM1: no such device");
     },
     {"シリアルポートが使用できません\nCOM1: no such device"}},
    {"LineCannotBeSet",
     [](ConnectTest& t) {
         t.unitPort.ExpectPortDialog();
         // The port does not exist until ConnectUnit opens it, so the fault is set from the hook
         // that runs on opening.
         t.unitPort.Opener().onOpen = [](platform::headless::FakeSerialPort& port) {
             port.FailLineSettings(true);
         };
     },
     {"ポート設定が間違っています。"}},
    {"NoEcu",
     [](ConnectTest& t) {
         t.unitPort.ExpectPortDialog();
         t.Unit().InjectAlways(unitsim::Fault::Silence());
     },
     {"ＥＣＵの接続を確認して下さい。"}},
    {"UnsupportedCode",
     [](ConnectTest& t) {
         t.unitPort.ExpectPortDialog();
         t.UseCode("NOSUCH");
     },
     {"サポートされていないエンジンコードです。"}},
    {"NoUnitDetails",
     [](ConnectTest& t) {
         t.unitPort.ExpectPortDialog();
         // Slow(0) adds no delay and spoils nothing; it uses up the first request, so that the bad
         // checksum falls on F4.
         t.Unit().InjectOnce(unitsim::Fault::Slow(0));        // F3 answered
         t.Unit().InjectOnce(unitsim::Fault::BadChecksum());  // F4 spoiled
     },
     {"接続の確認をしてください。"}},
    {"PasswordUnreadable",
     [](ConnectTest& t) {
         t.unitPort.ExpectPortDialog();
         t.Unit().SetBlock(0xAD, {'A', 'B'});  // a reply of the wrong length
     },
     {"接続の確認をしてください"}},
    {"PasswordMissedThreeTimes",
     [](ConnectTest& t) {
         t.unitPort.ExpectPortDialog();
         t.Unit().Config().password = "ABC";
         for (const char* entry : {"A", "AB", "ABCD"})
             t.ExpectPasswordEntry(entry);
     },
     {"パスワードが間違えています，入力し直して下さい。",
      "パスワードが間違えています，入力し直して下さい。",
      "パスワードが間違えています，入力し直して下さい。"}},
    {"PasswordCancelled",
     [](ConnectTest& t) {
         t.unitPort.ExpectPortDialog();
         t.Unit().Config().password = "ABC";
         t.ExpectPasswordCancelled();
     },
     {}},
};

class FailingStepTest : public ConnectTest, public ::testing::WithParamInterface<FailingStep> {};

TEST_P(FailingStepTest, FailsWithItsMessageAndClosesThePort) {
    const FailingStep& step = GetParam();
    step.arrange(*this);
    for (const std::string& text : step.messages)
        toolkit.ExpectMessageBox(platform::kIdOk, text);
    EXPECT_EQ(Doc().ConnectUnit(), 0);
    EXPECT_EQ(Messages(), step.messages);
    EXPECT_EQ(Doc().m_hPort, nullptr);
    EXPECT_EQ(unitPort.Opener().OpenPorts(), 0);
    EXPECT_EQ(toolkit.WaitCursorDepth(), 0);
    EXPECT_EQ(Doc().m_bDownloadDone, 0);
}

INSTANTIATE_TEST_SUITE_P(Steps, FailingStepTest, ::testing::ValuesIn(kFailingSteps),
                         [](const auto& info) { return std::string(info.param.name); });

// Later steps do not fail the connect: the unit is there.
TEST_F(ConnectTest, AnUnknownMonitorLayoutStaysConnectedWithoutLiveData) {
    // 32 is none of the F0 lengths 30, 34, 38 and 42. The message shows 34, the length byte, which
    // is the data bytes plus 2; the 1 in init(1) goes with F0.
    Replies().monitorLength = 32;
    unitPort.ExpectPortDialog();
    toolkit.ExpectMessageBox(platform::kIdOk, "失敗init(1):34");
    ASSERT_EQ(Doc().ConnectUnit(), 1);
    EXPECT_EQ(Doc().m_wRecordLen, 0);
    EXPECT_NE(Doc().m_hPort, nullptr);
}

TEST_F(ConnectTest, NoLabelsStaysConnectedWithoutSensorData) {
    Replies().labels = unitsim::LabelReplies::None;
    unitPort.ExpectPortDialog();
    ASSERT_EQ(Doc().ConnectUnit(), 1);
    EXPECT_EQ(Doc().m_nAuxPollId, 0);
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
}

// ---- The port name it starts from -----------------------------------------

struct PortRecordCase {
    const char* name;
    std::string record;  // the 20 bytes at offset 100 (shorter: NUL-filled)
    const char* preset;  // what the port dialog offers first
    bool refused;        // the message is shown
};

// COM3 and COM6 are accepted and COM7 is not, and small letters are refused, not converted. A path
// has to name something below /dev/ and may not climb out with "..". "COM1 " is not trimmed: COM1
// is the fallback there, as the message shows. Twenty C's leave no room for the closing NUL and
// are refused, not cut.
const PortRecordCase kPortRecords[] = {
    {"Com3", "COM3", "COM3", false},
    {"Com6", "COM6", "COM6", false},
    {"UsbDevice", "/dev/ttyUSB0", "/dev/ttyUSB0", false},
    {"PseudoTerminal", "/dev/pts/7", "/dev/pts/7", false},
    {"Empty", "", "COM1", true},
    {"Com7", "COM7", "COM1", true},
    {"SmallLetters", "com2", "COM1", true},
    {"Com1WithBlank", "COM1 ", "COM1", true},
    {"NotUnderDev", "/etc/passwd", "COM1", true},
    {"OutOfDev", "/dev/../etc/passwd", "COM1", true},
    {"DevDirectory", "/dev/pts/", "COM1", true},
    {"DevItself", "/dev/", "COM1", true},
    {"RelativePath", "ttyUSB0", "COM1", true},
    {"NoNulInTheField", std::string(20, 'C'), "COM1", true},
    {"NotCp932", "COM\x80", "COM1", true},
};

class PortRecordTest : public ConnectTest, public ::testing::WithParamInterface<PortRecordCase> {};

TEST_P(PortRecordTest, UsesOnlyANameThePortLayerCanOpen) {
    const PortRecordCase& c = GetParam();
    Bytes option = ReadOptionFile();
    std::fill_n(option.begin() + kPortRecord, 20, 0);
    PutText(option, kPortRecord, c.record);
    WriteOptionFile(option);
    if (c.refused)
        toolkit.ExpectMessageBox(platform::kIdOk, NoPortRecord((dir / "qv.ini").string()));
    EXPECT_EQ(Doc().ReadComPortName(), c.preset);
    EXPECT_EQ(toolkit.MessageBoxes().size(), c.refused ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Records, PortRecordTest, ::testing::ValuesIn(kPortRecords),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConnectTest, MissingOptionFileUsesCom1) {
    std::filesystem::remove(dir / "qv.ini");
    toolkit.ExpectMessageBox(platform::kIdOk, NoPortRecord((dir / "qv.ini").string()));
    EXPECT_EQ(Doc().ReadComPortName(), "COM1");
}

TEST_F(ConnectTest, WithoutAnOptionFileAtStartTheMessageNamesIt) {
    // With no path known the message names the bare file, while a path whose file is gone, as in
    // the test above, is shown in full.
    app.m_strOptionFile.clear();
    toolkit.ExpectMessageBox(platform::kIdOk, NoPortRecord("qv.ini"));
    EXPECT_EQ(Doc().ReadComPortName(), "COM1");
}

TEST_F(ConnectTest, PortDialogIsPresetWithTheStoredName) {
    Bytes option = ReadOptionFile();
    PutText(option, kPortRecord, "COM4");
    WriteOptionFile(option);
    std::string preset;
    toolkit.ExpectDialog(kPortDialog, [&](platform::Dialog& dialog) {
        // Read as the script starts, before anything is entered, so it is the name the dialog was
        // preset with. Cancel then ends the connect, so the test needs no port.
        preset = dialog.GetItemText(1023);
        return platform::kIdCancel;
    });
    EXPECT_EQ(Doc().ConnectUnit(), 0);
    EXPECT_EQ(preset, "COM4");
}

}  // namespace
}  // namespace connecttest
