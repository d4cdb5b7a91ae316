// The QV transmission command: only in the settings-file mode, on a port of
// its own that it always closes again, and only into a unit of the file's
// model and variant whose password was given.

#include <string>
#include <vector>

#include "platform/command.h"
#include "tests/document/blocks/transmit_fixture.h"

namespace transmittest {
namespace {

constexpr char kUnsupported[] = "サポートされていないエンジンコードです。";
constexpr char kWrongPassword[] = "パスワードが間違えています，入力し直して下さい。";

// Adds to the fixture the checks for a command that was stopped on its way: what the unit
// received, and the state the command has to leave behind at whichever stage it ended.
class TransmitCommandTest : public TransmitTest {
protected:
    // Nothing but the checks' requests reached the unit, and the port is closed.
    void ExpectNothingWritten(CQVCOMDoc& doc) {
        // The checks' requests are three bytes long and a frame that carries settings is longer,
        // so a single longer frame fails here. The run-state tests below use the same limit to
        // find the first settings frame.
        for (const auto& frame : Unit().FramesReceived())
            EXPECT_EQ(frame.bytes.size(), 3u) << unitsim::HexLine(frame.bytes);
        EXPECT_EQ(unitPort.Opener().OpenPorts(), 0);
        // The port is the command's own, so the document must not hold on to its handle, and
        // polling must be allowed again although the command ended early.
        EXPECT_EQ(doc.m_hPort, nullptr);
        EXPECT_EQ(doc.m_bPollAllowed, 1);
        // A dialog or message that a test scripted but that never came up is still pending here.
        // This proves that the command got as far as the stage under test.
        EXPECT_EQ(toolkit.PendingDialogScripts(), 0);
        EXPECT_EQ(toolkit.PendingMessageBoxes(), 0);
    }

    // The first byte of the frames, in the order the unit received them. The checks ask 0xF3,
    // 0xF4, 0xF5 and then 0xAD, so the end of the list tells where the command stopped: after 0xF3
    // for an unsupported code, after 0xF5 for another model or variant, after 0xAD at the password
    // or the confirmation.
    std::vector<int> Commands() {
        std::vector<int> commands;
        for (const auto& frame : Unit().FramesReceived())
            commands.push_back(frame.bytes[0]);
        return commands;
    }
};

// ---- The command's availability ------------------------------------------------------

struct ModeCase {
    const char* name;
    int mode;
    bool enabled;
    // Lets GoogleTest print the case by its name; without it the bytes of the struct are printed.
    friend void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }
};

class TransmitModeTest : public TransmitTest, public ::testing::WithParamInterface<ModeCase> {};

// The update handler must return true in the disabled modes as well: the result says that the
// command was handled, and only the state in ui says whether it can be used.
TEST_P(TransmitModeTest, OnlyTheSettingFileModeHasTheCommand) {
    app.m_nOperatingMode = GetParam().mode;
    platform::CommandUi ui(cmdid::kQvTransmit);
    EXPECT_TRUE(Doc().OnUpdateCommand(ui));
    EXPECT_EQ(ui.Enabled(), GetParam().enabled);
}

INSTANTIATE_TEST_SUITE_P(Modes, TransmitModeTest,
                         ::testing::Values(ModeCase{"Online", ModeOnline, false},
                                           ModeCase{"LogFile", ModeLogFile, false},
                                           ModeCase{"SettingFile", ModeSettingFile, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Run anyway (a key, a stale button), the command leaves other modes alone.
TEST_F(TransmitCommandTest, OutsideTheSettingFileModeTheCommandDoesNothing) {
    // Calls the handler itself, not OnCommand, so the mode has to be checked in the handler and
    // not only in the command's availability.
    for (int mode : {ModeOnline, ModeLogFile}) {
        app.m_nOperatingMode = mode;
        Doc().OnTransmit(cmdid::kQvTransmit);
    }
    // Not even the choice dialog comes up, so no port can have been asked for.
    EXPECT_TRUE(toolkit.DialogRuns().empty());
    EXPECT_TRUE(unitPort.Opener().OpenedNames().empty());
}

// ---- Cancel and refusal at each stage --------------------------------------------

TEST_F(TransmitCommandTest, TheTransmitDialogStartsAtSendAllAndCancelOpensNoPort) {
    CQVCOMDoc& doc = Prepare(0, 0, false);
    // The first run moves the choice to the selection before it cancels. If the dialog kept that
    // choice, the second run would read {0, 1} instead of {1, 0}.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        std::vector<int> checks;
        toolkit.ExpectDialog(kTransmitDialog, [&checks](platform::Dialog& dialog) {
            checks = {dialog.GetCheck(kAllRadio), dialog.GetCheck(kSelectRadio)};
            dialog.SetCheck(kAllRadio, 0);
            dialog.SetCheck(kSelectRadio, 1);
            return platform::kIdCancel;
        });
        doc.OnCommand(cmdid::kQvTransmit);
        EXPECT_EQ(checks, (std::vector<int>{1, 0})) << "the last choice is not kept";
    }
    // The choice comes before the port dialog, so a cancel here leaves no opened port to close.
    EXPECT_TRUE(unitPort.Opener().OpenedNames().empty());
    EXPECT_TRUE(Unit().FramesReceived().empty());
    ExpectNothingWritten(doc);
}

TEST_F(TransmitCommandTest, CancelledPortDialogSendsNothing) {
    CQVCOMDoc& doc = Prepare(0, 0, false);
    ExpectTransmitChoice(kAllRadio);
    unitPort.ExpectPortDialogCancelled();
    doc.OnCommand(cmdid::kQvTransmit);
    EXPECT_TRUE(Unit().FramesReceived().empty());
    ExpectNothingWritten(doc);
}

// The confirmation is the last stage before the settings go. By then the port is open and the four
// checks have been answered, so Cancel has to undo more here than at the earlier dialogs.
TEST_F(TransmitCommandTest, CancelledConfirmationClosesThePortWithNothingSent) {
    CQVCOMDoc& doc = Prepare(0, 0, false);
    ExpectTransmitChoice(kAllRadio);
    unitPort.ExpectPortDialog();
    toolkit.ExpectMessageBox([](const platform::headless::MessageBoxShown& box) {
        EXPECT_EQ(box.text, kConfirmSendAll);
        // The low four bits of the style hold the set of buttons; the mask drops the other style
        // bits.
        EXPECT_EQ(box.style & 0xF, platform::mb::kOkCancel);
        return platform::kIdCancel;
    });
    doc.OnCommand(cmdid::kQvTransmit);
    EXPECT_EQ(unitPort.Opener().OpenedNames().size(), 1u) << "the port was opened";
    EXPECT_EQ(Commands(), (std::vector<int>{0xF3, 0xF4, 0xF5, 0xAD}));
    ExpectNothingWritten(doc);
}

TEST_F(TransmitCommandTest, PortThatCannotOpenSendsNothing) {
    CQVCOMDoc& doc = Prepare(0, 0, false);
    ExpectTransmitChoice(kAllRadio);
    unitPort.ExpectPortDialog();
    // The reason given here has to come back as the second line of the message.
    unitPort.Opener().FailOpen("COM1 is in use by another program");
    toolkit.ExpectMessageBox(platform::kIdOk,
                             "シリアルポートが使用できません\nCOM1 is in use by another program");
    doc.OnCommand(cmdid::kQvTransmit);
    EXPECT_TRUE(Unit().FramesReceived().empty());
    ExpectNothingWritten(doc);
}

TEST_F(TransmitCommandTest, PortStateThatCannotBeSetSendsNothing) {
    CQVCOMDoc& doc = Prepare(0, 0, false);
    ExpectTransmitChoice(kAllRadio);
    unitPort.ExpectPortDialog();
    // The failure is set from the open callback because the port object exists only once the
    // command opens it. The port did open in this case, so it must also be closed again, which the
    // final check covers through the count of open ports.
    unitPort.Opener().onOpen = [](platform::headless::FakeSerialPort& port) {
        port.FailLineSettings(true);
    };
    toolkit.ExpectMessageBox(platform::kIdOk, "ポート設定が間違っています。");
    doc.OnCommand(cmdid::kQvTransmit);
    ExpectNothingWritten(doc);
}

TEST_F(TransmitCommandTest, SilentUnitGetsNothing) {
    CQVCOMDoc& doc = Prepare(0, 0, false);
    // The unit receives requests but never answers. The commands are not compared here, since what
    // matters is that the requests, however often repeated, are followed by no longer frame.
    Unit().InjectAlways(unitsim::Fault::Silence());
    ExpectTransmitChoice(kAllRadio);
    unitPort.ExpectPortDialog();
    toolkit.ExpectMessageBox(platform::kIdOk, "ＥＣＵの接続を確認して下さい。");
    doc.OnCommand(cmdid::kQvTransmit);
    ExpectNothingWritten(doc);
}

TEST_F(TransmitCommandTest, UnitWithAnUnsupportedCodeGetsNothing) {
    CQVCOMDoc& doc = Prepare(0, 0, false);
    // Set after Prepare, so the document has its file loaded and only the connected unit reports a
    // code that the table lacks.
    UseCode("NOSUCH");
    ExpectTransmitChoice(kAllRadio);
    unitPort.ExpectPortDialog();
    toolkit.ExpectMessageBox(platform::kIdOk, kUnsupported);
    doc.OnCommand(cmdid::kQvTransmit);
    // The code is judged as soon as 0xF3 is answered; an unknown one ends the checks before 0xF4
    // and 0xF5.
    EXPECT_EQ(Commands(), std::vector<int>{0xF3});
    ExpectNothingWritten(doc);
}

// The file's model and variant against those of the connected unit.
struct MismatchCase {
    const char* name;
    int fileModel;
    int fileVariant;
    int unitModel;
    int unitVariant;
    friend void PrintTo(const MismatchCase& c, std::ostream* os) { *os << c.name; }
};

class TransmitMismatchTest : public TransmitCommandTest,
                             public ::testing::WithParamInterface<MismatchCase> {};

// The unit is asked who it is before its password, and nothing of a file of
// another model or variant reaches it, in either path.
TEST_P(TransmitMismatchTest, AUnitOfAnotherKindGetsNothing) {
    const MismatchCase& c = GetParam();
    UseUnit(c.unitModel, c.unitVariant, false);
    CQVCOMDoc& doc = LoadFile(c.fileModel, c.fileVariant, false);
    Unit().Config().password = "KEY";  // never asked for
    // Queues the dialogs of both commands before either runs: first the run with send-all, then
    // the one with the selection. The scripts are used up in this order by the two calls below.
    for (int radio : {kAllRadio, kSelectRadio}) {
        ExpectTransmitChoice(radio);
        unitPort.ExpectPortDialog();
        toolkit.ExpectMessageBox(platform::kIdOk, kOtherModel);
    }
    doc.OnCommand(cmdid::kQvTransmit);
    doc.OnCommand(cmdid::kQvTransmit);
    // The three identity requests come twice, once per run, and 0xAD never. This is what proves
    // that the model is compared before the password is asked for.
    EXPECT_EQ(Commands(), (std::vector<int>{0xF3, 0xF4, 0xF5, 0xF3, 0xF4, 0xF5}));
    ExpectNothingWritten(doc);
    // The unit's answers must be compared without being stored in the document. Otherwise a
    // refused command would leave the file with the identity of the other unit, and the next
    // attempt would accept it.
    EXPECT_EQ(doc.m_strEngineCode, CodeOf(c.fileModel, c.fileVariant));
    EXPECT_EQ(doc.m_nUnitModel, c.fileModel) << "the file keeps its own unit";
    EXPECT_EQ(doc.m_nModelVariant, c.fileVariant);
    EXPECT_EQ(doc.m_aVariant, *FindEngineRecord(c.fileModel, c.fileVariant));
}

// The pairs differ in the model alone, 2 against 5 and 1 against 7, or in the variant alone, 8/0
// against 8/1, so neither number can be left out of the comparison. 9/1 against 9/0 tries the
// variant the other way round.
INSTANTIATE_TEST_SUITE_P(Kinds, TransmitMismatchTest,
                         ::testing::Values(MismatchCase{"OtherModel", 2, 0, 5, 0},
                                           MismatchCase{"OtherVariant", 8, 0, 8, 1},
                                           MismatchCase{"OtherVariantBack", 9, 1, 9, 0},
                                           MismatchCase{"SameCodesOtherModel", 1, 0, 7, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransmitCommandTest, TheRefusalIsInEnglishWhereTheProgramIs) {
    // The language is shared by the whole program. The destructor puts Japanese back however the
    // test ends, as the other tests expect the Japanese texts.
    struct English {
        English() { platform::SetLanguage(platform::Language::English); }
        ~English() { platform::SetLanguage(platform::Language::Japanese); }
    } english;
    UseUnit(5, 0, false);
    CQVCOMDoc& doc = LoadFile(2, 0, false);
    ExpectTransmitChoice(kAllRadio);
    unitPort.ExpectPortDialog();
    toolkit.ExpectMessageBox(platform::kIdOk,
                             "The connected unit is not of the settings file's model. "
                             "Nothing is sent.");
    doc.OnCommand(cmdid::kQvTransmit);
    ExpectNothingWritten(doc);
}

// A document whose file did not load knows no unit: nothing to send to any.
TEST_F(TransmitCommandTest, AnEmptyDocumentSendsNothing) {
    UseUnit(0, 0, false);
    // Takes the document without loading a file. The connected unit is a supported one, so the
    // refusal comes from the document's side of the comparison, with the same message as for
    // another model.
    CQVCOMDoc& doc = Doc();
    ExpectTransmitChoice(kAllRadio);
    unitPort.ExpectPortDialog();
    toolkit.ExpectMessageBox(platform::kIdOk, kOtherModel);
    doc.OnCommand(cmdid::kQvTransmit);
    ExpectNothingWritten(doc);
}

TEST_F(TransmitCommandTest, PasswordCancelledSendsNothing) {
    CQVCOMDoc& doc = Prepare(0, 0, false);
    Unit().Config().password = "KEY";
    ExpectTransmitChoice(kAllRadio);
    unitPort.ExpectPortDialog();
    ExpectPasswordCancelled();
    doc.OnCommand(cmdid::kQvTransmit);
    // The list ends with 0xAD: the password dialog comes after that request, and so after the
    // unit's model and variant were accepted.
    EXPECT_EQ(Commands(), (std::vector<int>{0xF3, 0xF4, 0xF5, 0xAD}));
    ExpectNothingWritten(doc);
}

TEST_F(TransmitCommandTest, PasswordMissedThreeTimesSendsNothing) {
    CQVCOMDoc& doc = Prepare(0, 0, false);
    Unit().Config().password = "KEY";
    ExpectTransmitChoice(kSelectRadio);
    unitPort.ExpectPortDialog();
    // The third miss ends the command: no fourth entry is scripted, and neither is the list of the
    // selection path, which is not reached. The entries are not passed to the unit in a longer
    // frame either, as the check below would find it.
    for (const char* entry : {"A", "B", "C"}) {
        ExpectPasswordEntry(entry);
        toolkit.ExpectMessageBox(platform::kIdOk, kWrongPassword);
    }
    doc.OnCommand(cmdid::kQvTransmit);
    ExpectNothingWritten(doc);
}

TEST_F(TransmitCommandTest, TheRightPasswordLetsTheFileGo) {
    CQVCOMDoc& doc = Prepare(0, 0, false);
    Unit().Config().password = "KEY";
    ExpectTransmitChoice(kAllRadio);
    unitPort.ExpectPortDialog();
    // Entered in small letters against "KEY": the case of the letters does not matter.
    ExpectPasswordEntry("key");
    toolkit.ExpectMessageBox(platform::kIdOk, kConfirmSendAll);
    doc.OnCommand(cmdid::kQvTransmit);
    // With the three-byte checks set aside, the frames must equal, in content and order, the
    // reference list built from the same document.
    EXPECT_EQ(FramesAfterTheChecks(), sendref::SendAllFrames(doc));
    EXPECT_EQ(unitPort.Opener().OpenPorts(), 0);
}

// Units of one model and variant share their file, whatever their own code.
TEST_F(TransmitCommandTest, AnotherCodeOfTheSameModelAndVariantIsAccepted) {
    // Writes the code table anew with one more row. A row is the code, the model and the variant,
    // so "OTHER-40 4 0" is a second code for model 4, variant 0. The known rows are repeated
    // because the file's own code must still be found.
    std::string table;
    for (const auto& row : connecttest::kCodeRows)
        table += std::string(row.code) + " " + std::to_string(row.model) + " " +
                 std::to_string(row.variant) + "\n";
    WriteEngineCodes(table + "OTHER-40 4 0\n");
    CQVCOMDoc& doc = Prepare(4, 0, false);
    // From here the unit reports OTHER-40 while the file keeps the usual code of 4/0, so comparing
    // the codes instead of model and variant would refuse this unit.
    UseCode("OTHER-40");
    ExpectSendAll();
    doc.OnCommand(cmdid::kQvTransmit);
    EXPECT_EQ(FramesAfterTheChecks(), sendref::SendAllFrames(doc));
    EXPECT_EQ(doc.m_strEngineCode, CodeOf(4, 0)) << "the file keeps its own code";
}

// ---- Run state -----------------------------------------------------------------------

TEST_F(TransmitCommandTest, PollingStopsForTheCommandAndSamplingComesBack) {
    // Here and for the two values below, -1 means that the moment was never reached. The
    // expectations then fail, where a start value of 0 could pass for a real reading.
    int waitAtFirstFrame = -1;
    // Asked before the unit's blocks, so it sees every frame.
    Unit().AddResponder(
        [&](unitsim::UnitSimulator&,
            const std::vector<std::uint8_t>& frame) -> std::optional<std::vector<std::uint8_t>> {
            // Only the first frame longer than a request is recorded; the test for a negative
            // value keeps later frames from replacing it.
            if (frame.size() > 3 && waitAtFirstFrame < 0)
                waitAtFirstFrame = toolkit.WaitCursorDepth();
            // No answer from this responder: it only watches, and the unit's usual responders
            // still get the frame.
            return std::nullopt;
        });
    CQVCOMDoc& doc = Prepare(0, 0, false);
    // Both flags start at 1, so a 0 read during the command shows that the command cleared them,
    // and the 1 at the end that it put them back.
    doc.m_bSampling = 1;
    doc.m_bPollAllowed = 1;
    int pollAtChoice = -1;
    int samplingAtConfirmation = -1;
    toolkit.ExpectDialog(kTransmitDialog, [&](platform::Dialog& dialog) {
        pollAtChoice = doc.m_bPollAllowed;
        // Runs the dialog's own OK handling, as a click does, before the script returns the
        // result.
        dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
        return platform::kIdOk;
    });
    unitPort.ExpectPortDialog();
    toolkit.ExpectMessageBox([&](const platform::headless::MessageBoxShown&) {
        samplingAtConfirmation = doc.m_bSampling;
        return platform::kIdOk;
    });
    doc.OnCommand(cmdid::kQvTransmit);
    EXPECT_EQ(pollAtChoice, 0);
    EXPECT_EQ(samplingAtConfirmation, 0);
    EXPECT_GT(waitAtFirstFrame, 0) << "the frames go out under the wait cursor";
    EXPECT_EQ(doc.m_bSampling, 1);
    EXPECT_EQ(doc.m_bPollAllowed, 1);
    // The depth is back at zero, so whatever raised the wait cursor also let it go.
    EXPECT_EQ(toolkit.WaitCursorDepth(), 0);
}

// The other half of the rule above: the earlier value is put back, so a command must not turn
// sampling on where it was off.
TEST_F(TransmitCommandTest, SamplingThatWasOffStaysOff) {
    CQVCOMDoc& doc = Prepare(0, 0, false);
    doc.m_bSampling = 0;
    ExpectSendAll();
    doc.OnCommand(cmdid::kQvTransmit);
    EXPECT_EQ(doc.m_bSampling, 0);
}

TEST_F(TransmitCommandTest, TheChosenPortIsKeptInTheOptionFile) {
    CQVCOMDoc& doc = Prepare(0, 0, false);
    ExpectTransmitChoice(kAllRadio);
    toolkit.ExpectDialog(connecttest::kPortDialog, [](platform::Dialog& dialog) {
        dialog.ComboSetSel(1023, 2);  // "COM3"
        dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
        return platform::kIdOk;
    });
    // Cancelled on purpose: the port's name is stored although nothing was sent.
    toolkit.ExpectMessageBox(platform::kIdCancel, kConfirmSendAll);
    doc.OnCommand(cmdid::kQvTransmit);
    EXPECT_EQ(unitPort.Opener().OpenedNames(), std::vector<std::string>{"COM3"});
    const Bytes option = ReadOptionFile();
    // Must hold before the slice below is taken, which would otherwise reach past the end of a
    // short file.
    ASSERT_EQ(option.size(), connecttest::kOptionFileSize);
    // The port's name takes 20 bytes from offset 100. "COM3" fills four and the remaining 16 must
    // be zero, with nothing left of an earlier, longer name.
    EXPECT_EQ(Bytes(option.begin() + 100, option.begin() + 120),
              (Bytes{'C', 'O', 'M', '3', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// Send-all bounds every write it makes, whatever an earlier user of the port left.
TEST_F(TransmitCommandTest, SendAllSetsTheLinkTimeOuts) {
    platform::SerialTimeouts atFirstFrame;
    bool seen = false;
    Unit().AddResponder(
        [&](unitsim::UnitSimulator&,
            const std::vector<std::uint8_t>& frame) -> std::optional<std::vector<std::uint8_t>> {
            if (frame.size() > 3 && !seen) {
                seen = true;
                atFirstFrame = unitPort.Opener().LastPort()->CurrentTimeouts();
            }
            return std::nullopt;
        });
    CQVCOMDoc& doc = Prepare(0, 0, false);
    ExpectTransmitChoice(kAllRadio);
    unitPort.ExpectPortDialog();
    // What an earlier user of the port might have left.
    toolkit.ExpectMessageBox([this](const platform::headless::MessageBoxShown&) {
        // Put in while the confirmation is shown, so after the checks and before the first
        // settings frame. Limits set when the port was opened are overwritten here, and the
        // expected ones can only come from the sending itself.
        platform::SerialTimeouts loose;
        loose.readInterval = 5;
        loose.writeTotalMultiplier = 7;
        loose.writeTotalConstant = 0;
        unitPort.Opener().LastPort()->SetTimeouts(loose);
        return platform::kIdOk;
    });
    doc.OnCommand(cmdid::kQvTransmit);
    // Without a settings frame the recorded limits would be mere defaults and the comparisons
    // below would mean nothing.
    ASSERT_TRUE(seen);
    EXPECT_EQ(atFirstFrame.readInterval, platform::SerialTimeouts::kNoInterval);
    // With no share per byte and a constant of 1000, a write has the same limit whatever its
    // length.
    EXPECT_EQ(atFirstFrame.writeTotalMultiplier, 0u);
    EXPECT_EQ(atFirstFrame.writeTotalConstant, 1000u);
}

}  // namespace
}  // namespace transmittest
