// The unit's password: the check at connect time and the Password Setting command.

#include "document/link/PasswordRules.h"
#include "platform/command.h"
#include "resources/CommandIds.h"
#include "tests/document/link/connect_fixture.h"

namespace connecttest {
namespace {

constexpr char kWrong[] = "パスワードが間違えています，入力し直して下さい。";
constexpr char kBadEntry[] = "パスワードの入力が不正です";
// The failed send's message: the failure, then its cause.
constexpr char kSendFailedNoAnswer[] =
    "送信失敗\nユニットからの応答がありません。接続を確認してください。";
// For attempts in which bytes came but no valid acknowledge; the text above is for a line on which
// nothing came at all.
constexpr char kSendFailedBadReply[] =
    "送信失敗\nユニットからの応答が正しくありません。接続を確認してください。";

// Blanks are filled in first, so "ABC" becomes ABC and five blanks, the form PasswordEntryMatches
// compares with. The copy has no bound of its own: text must not be longer than the eight
// characters of a UnitPassword.
UnitPassword Stored(const std::string& text) {
    UnitPassword password;
    password.fill(' ');
    std::copy(text.begin(), text.end(), password.begin());
    return password;
}

// ---- The rule -------------------------------------------------------------------

struct MatchCase {
    const char* entry;
    const char* password;
    bool matches;
};

// A blank typed after the password equals the padding, so "ABC " opens ABC, while the D of "ABCD"
// meets a blank and misses. "AB" and the empty entry fail because a stored letter stands where
// they have nothing. A ninth character has no stored counterpart and fails, and full-width letters
// are not folded to ASCII.
const MatchCase kMatches[] = {
    {"ABC", "ABC", true},
    {"abc", "ABC", true},
    {"aBc", "ABC", true},
    {"ABCD", "ABC", false},
    {"", "ABC", false},
    {"AB", "ABC", false},
    {"ABC ", "ABC", true},
    {"ABCDEFGH", "ABCDEFGH", true},
    {"ABCDEFGHI", "ABCDEFGH", false},
    {"abcdefgh", "ABCDEFGH", true},
    {"ＡＢＣ", "ABC", false},
    {"1-9", "1-9", true},
};

TEST(PasswordRuleTest, EntryMatchesThePasswordsFirstCharactersAndBlanksAfterThem) {
    for (const MatchCase& c : kMatches) {
        EXPECT_EQ(PasswordEntryMatches(c.entry, Stored(c.password)), c.matches)
            << "'" << c.entry << "' for '" << c.password << "'";
    }
}

struct StoreCase {
    const char* entry;
    std::optional<std::string> stored;  // 8 characters, or refused
};

// The refused ASCII characters sit at the edges of the range: 1F just below the blank (20), [ just
// after Z and { just after z. The characters @ ! / : are neither letters nor digits, yet they are
// accepted. An empty entry is not refused but becomes eight blanks.
const StoreCase kStores[] = {
    {"", "        "},         {"abc", "ABC     "},         {"Pass 1-Z", "PASS 1-Z"},
    {"ABCDEFGH", "ABCDEFGH"}, {"ABCDEFGHI", std::nullopt}, {"AB[", std::nullopt},
    {"AB{", std::nullopt},    {"AB\x1F", std::nullopt},    {"ＡＢ", std::nullopt},
    {"@!/:", "@!/:    "},
};

TEST(PasswordRuleTest, StoredInCapitalsPaddedWithBlanks) {
    for (const StoreCase& c : kStores) {
        const std::optional<UnitPassword> stored = PasswordToStore(c.entry);
        // Both sides must agree on refused or stored before going on, since *c.stored below may
        // not be read when it is empty.
        ASSERT_EQ(stored.has_value(), c.stored.has_value()) << "'" << c.entry << "'";
        if (stored) {
            EXPECT_EQ(std::string(stored->begin(), stored->end()), *c.stored);
        }
    }
}

// ---- The check at connect time ----------------------------------------------------

TEST_F(ConnectTest, NoPasswordAsksNothing) {
    CQVCOMDoc& doc = OpenDoc();
    doc.m_bSampling = 0;
    EXPECT_EQ(doc.CheckUnitPassword(), 1);
    EXPECT_EQ(doc.m_bSampling, 1);
    // The request AD fetches the password. The same byte heads the frame that stores a new one,
    // with the eight characters as its data.
    EXPECT_EQ(Commands(), std::vector<int>{0xAD});
    EXPECT_TRUE(toolkit.DialogRuns().size() == 1u) << "the port dialog only";
}

TEST_F(ConnectTest, SmallLettersOpenAPasswordOfCapitals) {
    Unit().Config().password = "ABC";
    CQVCOMDoc& doc = OpenDoc();
    ExpectPasswordEntry("abc");
    EXPECT_EQ(doc.CheckUnitPassword(), 1);
    EXPECT_EQ(doc.m_bSampling, 1);
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
}

TEST_F(ConnectTest, TwoMissesThenTheRightEntry) {
    Unit().Config().password = "ABC";
    CQVCOMDoc& doc = OpenDoc();
    // "ABCD" is one character too long and the empty entry too short, so each costs a message. The
    // third entry is accepted, which makes two messages for three dialogs.
    ExpectPasswordEntry("ABCD");
    ExpectPasswordEntry("");
    ExpectPasswordEntry("ABC");
    toolkit.ExpectMessageBox(platform::kIdOk, kWrong);
    toolkit.ExpectMessageBox(platform::kIdOk, kWrong);
    EXPECT_EQ(doc.CheckUnitPassword(), 1);
    EXPECT_EQ(Messages(), (std::vector<std::string>{kWrong, kWrong}));
}

TEST_F(ConnectTest, ThreeMissesFail) {
    Unit().Config().password = "ABC";
    CQVCOMDoc& doc = OpenDoc();
    doc.m_bSampling = 1;
    for (const char* entry : {"ABCD", "", "XYZ"}) {
        ExpectPasswordEntry(entry);
        toolkit.ExpectMessageBox(platform::kIdOk, kWrong);
    }
    EXPECT_EQ(doc.CheckUnitPassword(), 0);
    EXPECT_EQ(doc.m_bSampling, 0);
    EXPECT_EQ(Messages(), (std::vector<std::string>{kWrong, kWrong, kWrong}));
    // No script left over means the check really asked three times and did not give up sooner.
    EXPECT_EQ(toolkit.PendingDialogScripts(), 0);
}

TEST_F(ConnectTest, CancelEndsQuietly) {
    Unit().Config().password = "ABC";
    CQVCOMDoc& doc = OpenDoc();
    ExpectPasswordEntry("X");
    toolkit.ExpectMessageBox(platform::kIdOk, kWrong);
    ExpectPasswordCancelled();
    EXPECT_EQ(doc.CheckUnitPassword(), 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{kWrong});
}

TEST_F(ConnectTest, UnreadablePasswordFails) {
    CQVCOMDoc& doc = OpenDoc();
    Unit().InjectAlways(unitsim::Fault::Silence());
    // This text has no closing 。, unlike the message for failed unit details in the connect
    // sequence, so the two cannot share one constant.
    toolkit.ExpectMessageBox(platform::kIdOk, "接続の確認をしてください");
    EXPECT_EQ(doc.CheckUnitPassword(), 0);
    EXPECT_EQ(doc.m_bSampling, 0);
}

// Nothing of the unit's password stays in the document once it has served.
TEST_F(ConnectTest, ThePasswordIsNotKept) {
    Unit().Config().password = "SECRET9";
    CQVCOMDoc& doc = OpenDoc();
    ExpectPasswordEntry("secret9");
    ASSERT_EQ(doc.CheckUnitPassword(), 1);
    // The buffer is taken with its full size, not as a C string, because a zero byte before the
    // password would otherwise end the search early.
    const std::string frame(reinterpret_cast<const char*>(doc.m_abFrame), sizeof doc.m_abFrame);
    EXPECT_EQ(frame.find("SECRET"), std::string::npos);
}

// ---- Password Setting ---------------------------------------------------------------

TEST_F(ConnectTest, PasswordSettingSendsTheEntryInCapitals) {
    CQVCOMDoc& doc = OpenDoc();
    // Both flags start at 1, so the 0 read inside the dialog shows that sampling and polling are
    // paused while the user types, and the 1 at the end that they are put back.
    doc.m_bSampling = 1;
    doc.m_bPollAllowed = 1;
    int samplingDuringDialog = -1;
    int pollDuringDialog = -1;
    toolkit.ExpectDialog(kPasswordDialog, [&](platform::Dialog& dialog) {
        samplingDuringDialog = doc.m_bSampling;
        pollDuringDialog = doc.m_bPollAllowed;
        dialog.SetItemText(kPasswordEdit, "new 1");
        dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
        return platform::kIdOk;
    });
    // Goes through OnCommand, unlike the tests below that call OnPasswordSetting directly, so the
    // routing of the command id to its handler is covered as well.
    doc.OnCommand(cmdid::kPasswordSetting);

    EXPECT_EQ(samplingDuringDialog, 0);
    EXPECT_EQ(pollDuringDialog, 0);
    const Bytes password = {'N', 'E', 'W', ' ', '1', ' ', ' ', ' '};
    ASSERT_GE(Unit().FramesReceived().size(), 1u);
    EXPECT_EQ(Unit().FramesReceived()[0].bytes, unitsim::MakeFrame(0xAD, password));
    EXPECT_EQ(Unit().Config().password, "NEW 1   ");
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
    // Polling resumes with a monitor request pending.
    EXPECT_EQ(Commands(), (std::vector<int>{0xAD, 0xF0}));
    EXPECT_EQ(doc.m_bSampling, 1);
    EXPECT_EQ(doc.m_bPollAllowed, 1);
}

TEST_F(ConnectTest, AnEmptyEntrySendsEightBlanks) {
    Unit().Config().password = "OLD";
    CQVCOMDoc& doc = OpenDoc();
    ExpectPasswordEntry("");
    doc.OnPasswordSetting(cmdid::kPasswordSetting);
    EXPECT_EQ(Unit().Config().password, "        ");
}

TEST_F(ConnectTest, PasswordSettingRefusesANinthCharacterOrABracket) {
    // Nine characters, [ just after Z, and ~ above the small letters: a refused entry is reported,
    // and neither cut to eight characters nor sent in part.
    for (const char* entry : {"ABCDEFGHI", "AB[", "pass~"}) {
        SCOPED_TRACE(entry);
        CQVCOMDoc& doc = OpenDoc();
        ExpectPasswordEntry(entry);
        toolkit.ExpectMessageBox(platform::kIdOk, kBadEntry);
        doc.OnPasswordSetting(cmdid::kPasswordSetting);
        EXPECT_EQ(Unit().CountReceived(0xAD), 0);
    }
}

TEST_F(ConnectTest, PasswordSettingCancelledSendsNothing) {
    CQVCOMDoc& doc = OpenDoc();
    ExpectPasswordCancelled();
    doc.OnPasswordSetting(cmdid::kPasswordSetting);
    EXPECT_EQ(Unit().CountReceived(0xAD), 0);
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
}

struct AckCase {
    const char* name;
    // In F2 02 0B the last byte is the checksum: F2 + 02 = F4, and 0B brings it to FF. So 0C
    // breaks the checksum and 03 the length. An empty answer stands for a unit that sends nothing.
    std::vector<std::uint8_t> answer;  // instead of F2 02 0B, every time
    const char* message;
};

// Three answers that are not F2 02 0B are a failure, whatever follows the F2.
const AckCase kBadAcks[] = {
    {"F2ThenOtherLength", {0xF2, 0x03, 0x0B}, kSendFailedBadReply},
    {"F2ThenWrongChecksum", {0xF2, 0x02, 0x0C}, kSendFailedBadReply},
    {"NoF2", {0x00, 0x02, 0x0B}, kSendFailedBadReply},
    {"Nothing", {}, kSendFailedNoAnswer},
};

class PasswordAckTest : public ConnectTest, public ::testing::WithParamInterface<AckCase> {};

TEST_P(PasswordAckTest, ThreeAttemptsThenSendFailed) {
    CQVCOMDoc& doc = OpenDoc();
    // Reads bounded as the connect sequence leaves them.
    doc.m_timeouts.readTotalMultiplier = 256;
    doc.m_timeouts.readTotalConstant = 256;
    ASSERT_TRUE(unitPort.Opener().LastPort()->SetTimeouts(doc.m_timeouts));
    Unit().InjectAlways(unitsim::Fault::Ack(GetParam().answer));
    ExpectPasswordEntry("ABC");
    toolkit.ExpectMessageBox(platform::kIdOk, GetParam().message);
    doc.OnPasswordSetting(cmdid::kPasswordSetting);
    EXPECT_EQ(Unit().CountReceived(0xAD), 3);
}

INSTANTIATE_TEST_SUITE_P(Answers, PasswordAckTest, ::testing::ValuesIn(kBadAcks),
                         [](const auto& info) { return std::string(info.param.name); });

// A silent unit: each attempt ends at its first read that brings nothing,
// one read time-out (256 ms per byte + 256 ms here) instead of fifty.
// Each attempt waits for the acknowledge through its window: reads of
// 256 ms per byte + 256 ms until a second has passed.
TEST_F(ConnectTest, PasswordSettingOnASilentLineWaitsOutEachAttemptsWindow) {
    CQVCOMDoc& doc = OpenDoc();
    doc.m_timeouts.readTotalMultiplier = 256;
    doc.m_timeouts.readTotalConstant = 256;
    platform::headless::FakeSerialPort& port = *unitPort.Opener().LastPort();
    ASSERT_TRUE(port.SetTimeouts(doc.m_timeouts));
    Unit().InjectAlways(unitsim::Fault::Silence());
    ExpectPasswordEntry("ABC");
    toolkit.ExpectMessageBox(platform::kIdOk, kSendFailedNoAnswer);
    doc.OnPasswordSetting(cmdid::kPasswordSetting);
    EXPECT_EQ(toolkit.ProgressDialogsOpened(), 1) << "the wait outlasts half a second";

    // Three password frames, then the monitor request once the attempts are over.
    const auto& writes = port.Writes();
    ASSERT_EQ(writes.size(), 4u);
    // With these time-outs a read of one byte lasts 256 + 256 = 512 ms. One read leaves the
    // attempt short of its second, two make 1024 ms and end it, so the writes fall at 0, 1024,
    // 2048 and 3072 ms.
    const std::uint64_t first = writes[0].atMs;
    for (std::size_t i = 0; i < writes.size(); ++i)
        EXPECT_EQ(writes[i].atMs - first, 1024 * i) << "write " << i;
    EXPECT_EQ(writes[3].bytes[0], 0xF0);
}

// Cancel in the progress dialog of a silent unit: no attempt more and no message.
TEST_F(ConnectTest, PasswordSettingCancelledUnderTheProgressEndsQuietly) {
    CQVCOMDoc& doc = OpenDoc();
    Unit().InjectAlways(unitsim::Fault::Silence());
    // The silence is what brings the dialog up; a prompt answer would end the command before half
    // a second has passed. Cancel falls in the first attempt, so the count of AD stays at 1.
    toolkit.CancelProgressAtStep(1);
    ExpectPasswordEntry("ABC");
    doc.OnPasswordSetting(cmdid::kPasswordSetting);
    EXPECT_EQ(toolkit.ProgressDialogsOpened(), 1);
    EXPECT_EQ(Unit().CountReceived(0xAD), 1);
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
    EXPECT_EQ(doc.m_bPollAllowed, 1);
}

TEST_F(ConnectTest, AnAcknowledgeAfterStrayBytesIsFound) {
    CQVCOMDoc& doc = OpenDoc();
    // The fault applies to the next frame the unit receives, here the password. The search for F2
    // 02 0B has to pass over the thirty stray bytes; giving up at the first wrong byte would send
    // the password again.
    Unit().InjectOnce(unitsim::Fault::Stray(30));
    ExpectPasswordEntry("XY");
    doc.OnPasswordSetting(cmdid::kPasswordSetting);
    EXPECT_EQ(Unit().CountReceived(0xAD), 1);
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
}

// An acknowledge may come anywhere in the attempt's window: a unit writing its
// memory answers late, and the password goes once.
TEST_F(ConnectTest, ALateAcknowledgeOfThePasswordIsTakenWithoutSendingAgain) {
    for (std::uint32_t delayMs : {40u, 200u, 500u}) {
        CQVCOMDoc& doc = OpenDoc();
        // The unit keeps its count over the rounds of the loop, so each delay is judged by the
        // difference.
        const int before = Unit().CountReceived(0xAD);
        Unit().InjectOnce(unitsim::Fault::Slow(delayMs));
        ExpectPasswordEntry("XY");
        doc.OnPasswordSetting(cmdid::kPasswordSetting);
        EXPECT_EQ(Unit().CountReceived(0xAD) - before, 1) << delayMs << " ms";
        EXPECT_TRUE(toolkit.MessageBoxes().empty()) << delayMs << " ms";
    }
}

TEST_F(ConnectTest, PasswordSettingIsForTheOnlineModeWhileTheSensorViewIsIdle) {
    struct Case {
        int mode;
        int sensorPolling;
        bool enabled;
    };
    for (const Case& c : {Case{ModeOnline, 0, true}, Case{ModeOnline, 1, false},
                          Case{ModeSettingFile, 0, false}, Case{ModeLogFile, 0, false}}) {
        app.m_nOperatingMode = c.mode;
        Doc().m_bSensorPolling = c.sensorPolling;
        platform::CommandUi ui(cmdid::kPasswordSetting);
        EXPECT_TRUE(Doc().OnUpdateCommand(ui));
        EXPECT_EQ(ui.Enabled(), c.enabled) << c.mode << "/" << c.sensorPolling;
    }
}

TEST_F(ConnectTest, PasswordSettingDoesNothingOffline) {
    app.m_nOperatingMode = ModeSettingFile;
    // Called directly, past the disabled menu item, so the handler has to check the mode itself
    // before it opens its dialog.
    Doc().OnPasswordSetting(cmdid::kPasswordSetting);
    EXPECT_TRUE(toolkit.DialogRuns().empty());
}

}  // namespace
}  // namespace connecttest
