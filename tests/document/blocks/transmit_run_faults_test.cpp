// Send-all and the transmit selection as runs: a unit that acknowledges late
// still gets every frame once; a block that fails in the middle, for any
// cause, ends the run with one message naming it and the cause and nothing
// sent after it; the progress counts the frames, and Cancel in the progress
// dialog ends the send with one message saying how many reached the unit.
// The identification before them is a run too.

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "tests/document/blocks/transmit_fixture.h"

namespace transmittest {
namespace {

constexpr std::uint8_t kFuelBlock2 = 0x87;  // the fuel map's second block, mid-run
constexpr char kFuelMapSendError[] = "燃料マップ送信エラー：接続の確認をしてください。";

// ---- Late acknowledges ------------------------------------------------------

class AckDelayTest : public TransmitTest, public ::testing::WithParamInterface<int> {};

// Model 0 with the extension blocks: an acknowledge may come late in its window.
TEST_P(AckDelayTest, EveryFrameGoesOnceInOrderWithNoMessage) {
    CQVCOMDoc& doc = Prepare(0, 0, true);
    const std::vector<Bytes> expected = sendref::SendAllFrames(doc);
    Unit().InjectAlways(unitsim::Fault::Slow(static_cast<std::uint32_t>(GetParam())));
    ExpectSendAll();
    doc.OnCommand(cmdid::kQvTransmit);
    EXPECT_EQ(FramesAfterTheChecks(), expected);
    EXPECT_EQ(Messages(), std::vector<std::string>{kConfirmSendAll}) << "the confirmation alone";
}

INSTANTIATE_TEST_SUITE_P(DelaysMs, AckDelayTest, ::testing::Values(0, 20, 40, 60, 100, 200, 500),
                         [](const auto& info) { return std::to_string(info.param) + "ms"; });

// ---- A failed block in the middle ------------------------------------------------

struct FaultCase {
    const char* name;
    // Arranges the fault on the unit's answers to kFuelBlock2 from its first arrival on.
    void (*arrange)(TransmitTest& test);
    const char* cause;
    int attempts;  // frames of kFuelBlock2 the unit receives
};

// Answers kFuelBlock2 with these bytes every time.
void AnswerFuelBlock2With(TransmitTest& test, Bytes answer) {
    test.Unit().AddResponder(
        [answer](unitsim::UnitSimulator&, const Bytes& frame) -> std::optional<Bytes> {
            if (frame[0] == kFuelBlock2)
                return answer;
            return std::nullopt;
        });
}

const FaultCase kFaults[] = {
    {"Silence", [](TransmitTest& t) { AnswerFuelBlock2With(t, {}); },
     "ユニットからの応答がありません。接続を確認してください。", 3},
    {"Garbage",
     [](TransmitTest& t) {
         AnswerFuelBlock2With(t, {0x55, 0x13, 0x55, 0x02});
     },
     "ユニットからの応答が正しくありません。接続を確認してください。", 3},
    {"BadChecksum",
     [](TransmitTest& t) {
         AnswerFuelBlock2With(t, {0xF2, 0x02, 0x0C});
     },
     "ユニットからの応答が正しくありません。接続を確認してください。", 3},
    {"ShortReply",
     [](TransmitTest& t) {
         AnswerFuelBlock2With(t, {0xF2, 0x02});
     },
     "ユニットからの応答が正しくありません。接続を確認してください。", 3},
    // The adapter pulled out as the block went: neither reads nor writes work any more.
    {"PortLost",
     [](TransmitTest& t) {
         t.Unit().AddResponder(
             [&t](unitsim::UnitSimulator&, const Bytes& frame) -> std::optional<Bytes> {
                 if (frame[0] == kFuelBlock2) {
                     t.unitPort.Opener().LastPort()->FailReads(true);
                     t.unitPort.Opener().LastPort()->FailWrites(true);
                 }
                 return std::nullopt;
             });
     },
     "シリアルポートの読み書きに失敗しました。接続を確認してください。", 1},
};

constexpr int kVariant0List = 273;  // unit model 0, variant 0, no ExtendedSettings
constexpr int kAxesBox = 1087;
constexpr int kFuelMapBox = 1015;
constexpr int kRevBox = 1019;

// What the run sends, and what it would send without the fault.
struct ExchangeCase {
    const char* name;
    void (*run)(TransmitTest& test);
    std::vector<Bytes> (*withoutFault)(const CQVCOMDoc& doc);
};

const ExchangeCase kExchanges[] = {
    {"SendAll", [](TransmitTest& t) { t.ExpectSendAll(); },
     [](const CQVCOMDoc& doc) { return sendref::SendAllFrames(doc); }},
    {"Selection",
     [](TransmitTest& t) {
         t.ExpectSelection(kVariant0List, {kAxesBox, kFuelMapBox, kRevBox});
     },
     [](const CQVCOMDoc& doc) {
         std::vector<Bytes> frames = sendref::SendAllFrames(doc);
         // Axis set A, the fuel map and the rev block, in the list's order.
         std::erase_if(frames, [](const Bytes& f) {
             return f[0] != 0x8A && (f[0] < 0x86 || f[0] > 0x89) && f[0] != 0x8B;
         });
         return frames;
     }},
};

class RunFaultTest : public TransmitTest,
                     public ::testing::WithParamInterface<std::tuple<ExchangeCase, FaultCase>> {};

TEST_P(RunFaultTest, EndsAtTheBlockWithOneMessageAndSendsNothingAfterIt) {
    const auto& [exchange, fault] = GetParam();
    fault.arrange(*this);  // asked before the unit's own answers
    CQVCOMDoc& doc = Prepare(0, 0, false);
    const std::vector<Bytes> all = exchange.withoutFault(doc);
    const auto failedAt =
        std::find_if(all.begin(), all.end(), [](const Bytes& f) { return f[0] == kFuelBlock2; });
    ASSERT_NE(failedAt, all.end());
    ASSERT_NE(failedAt + 1, all.end()) << "the block must be in the middle of the run";
    std::vector<Bytes> sent(all.begin(), failedAt);
    sent.insert(sent.end(), static_cast<std::size_t>(fault.attempts), *failedAt);

    exchange.run(*this);
    const std::string message = std::string(kFuelMapSendError) + "\n" + fault.cause;
    toolkit.ExpectMessageBox(platform::kIdOk, message);
    doc.OnCommand(cmdid::kQvTransmit);

    EXPECT_EQ(FramesAfterTheChecks(), sent);
    const std::vector<std::string> shown = Messages();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), message);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), message), 1);
    EXPECT_EQ(toolkit.PendingMessageBoxes(), 0);
    EXPECT_EQ(unitPort.Opener().OpenPorts(), 0) << "the command's port is closed";
    EXPECT_FALSE(doc.m_run.ended) << "the next run starts afresh";
}

INSTANTIATE_TEST_SUITE_P(Table, RunFaultTest,
                         ::testing::Combine(::testing::ValuesIn(kExchanges),
                                            ::testing::ValuesIn(kFaults)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

// A unit that falls silent is reported within about three seconds of the
// block it fell silent at: three attempts of one window each.
TEST_F(TransmitTest, AUnitLostMidwayIsReportedWithinAboutThreeSeconds) {
    std::optional<std::uint64_t> firstAttempt;
    Unit().AddResponder(
        [this, &firstAttempt](unitsim::UnitSimulator&, const Bytes& frame) -> std::optional<Bytes> {
            if (frame[0] == kFuelBlock2 && !firstAttempt)
                firstAttempt = toolkit.Clock().NowMs();
            return std::nullopt;
        });
    AnswerFuelBlock2With(*this, {});
    CQVCOMDoc& doc = Prepare(0, 0, false);
    ExpectSendAll();
    std::uint64_t shownAt = 0;
    toolkit.ExpectMessageBox([this, &shownAt](const platform::headless::MessageBoxShown&) {
        shownAt = toolkit.Clock().NowMs();
        return platform::kIdOk;
    });
    doc.OnCommand(cmdid::kQvTransmit);
    ASSERT_TRUE(firstAttempt.has_value());
    EXPECT_LE(shownAt - *firstAttempt, 3000u);
}

// ---- Progress and Cancel ----------------------------------------------------

std::string SendCancelled(std::size_t sent, std::size_t all) {
    return "送信を中止しました。\nユニットに届いたブロック：" + std::to_string(sent) + " / " +
           std::to_string(all) + "\n残りのブロックは送信していません。";
}

class CancelTest : public TransmitTest, public ::testing::WithParamInterface<int> {};

// The user presses Cancel once the dialog shows frame k: the send ends with
// the frames that had gone, and one message says how many of all reached the unit.
TEST_P(CancelTest, CancelAtAFrameEndsTheSendWithOneMessageOfWhatWent) {
    const int k = GetParam();
    CQVCOMDoc& doc = Prepare(0, 0, true);
    const std::vector<Bytes> all = sendref::SendAllFrames(doc);
    toolkit.CancelProgressAtStep(k);
    ExpectSendAll();
    toolkit.ExpectMessageBox(platform::kIdOk);  // what the cancel says, checked below
    doc.OnCommand(cmdid::kQvTransmit);

    const std::vector<Bytes> sent = FramesAfterTheChecks();
    ASSERT_LT(sent.size(), all.size());
    EXPECT_GE(sent.size(), static_cast<std::size_t>(k - 1));
    EXPECT_LE(sent.size(), static_cast<std::size_t>(k));
    EXPECT_TRUE(std::equal(sent.begin(), sent.end(), all.begin())) << "a prefix of the send";
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{kConfirmSendAll, SendCancelled(sent.size(), all.size())}));
    const auto& steps = toolkit.ProgressSteps();
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back().step, k);
    EXPECT_EQ(steps.back().steps, static_cast<int>(all.size())) << "the progress counts frames";
    EXPECT_EQ(steps.back().title, "ユニットと通信中");
    EXPECT_TRUE(steps.back().text.starts_with("ブロック " + std::to_string(k) + " / " +
                                              std::to_string(all.size()) + "\n"))
        << steps.back().text;
    EXPECT_EQ(unitPort.Opener().OpenPorts(), 0);
}

INSTANTIATE_TEST_SUITE_P(Frames, CancelTest, ::testing::Values(15, 30, 45));

// The identification before the send: a unit that answers each request
// 0.9 s late shows the progress while it is asked.
TEST_F(TransmitTest, ASlowIdentificationShowsItsProgressBeforeTheQuestion) {
    CQVCOMDoc& doc = Prepare(0, 0, false);
    for (int request = 0; request < 4; ++request)  // F3, F4, F5, AD
        Unit().InjectOnce(unitsim::Fault::Slow(900));
    ExpectTransmitChoice(kAllRadio);
    unitPort.ExpectPortDialog();
    int dialogsAtTheQuestion = -1;
    toolkit.ExpectMessageBox([&](const platform::headless::MessageBoxShown&) {
        dialogsAtTheQuestion = toolkit.ProgressDialogsOpened();
        return platform::kIdCancel;
    });
    doc.OnCommand(cmdid::kQvTransmit);
    EXPECT_EQ(dialogsAtTheQuestion, 1);
    ASSERT_FALSE(toolkit.ProgressSteps().empty());
    EXPECT_EQ(toolkit.ProgressSteps().front().text, "ユニットの確認");
    EXPECT_EQ(Messages(), std::vector<std::string>{kConfirmSendAll});
}

// Cancel while the unit is identified, before send-all and before the
// selection, ends the command: nothing more is asked or sent, no question,
// no list and no message, and the port is closed.
class IdentificationCancelTest : public TransmitTest, public ::testing::WithParamInterface<int> {};

TEST_P(IdentificationCancelTest, EndsTheCommandQuietly) {
    CQVCOMDoc& doc = Prepare(0, 0, false);
    for (int request = 0; request < 4; ++request)
        Unit().InjectOnce(unitsim::Fault::Slow(900));
    toolkit.CancelProgressAtStep(1);
    ExpectTransmitChoice(GetParam());
    unitPort.ExpectPortDialog();
    doc.OnCommand(cmdid::kQvTransmit);
    EXPECT_TRUE(Messages().empty());
    ASSERT_EQ(Unit().FramesReceived().size(), 1u) << "the engine code's request alone";
    EXPECT_EQ(Unit().FramesReceived()[0].bytes, unitsim::MakeRequest(0xF3));
    EXPECT_EQ(toolkit.PendingDialogScripts(), 0);
    EXPECT_EQ(toolkit.ProgressDialogsOpened(), 1);
    EXPECT_EQ(unitPort.Opener().OpenPorts(), 0);
}

INSTANTIATE_TEST_SUITE_P(Choices, IdentificationCancelTest,
                         ::testing::Values(kAllRadio, kSelectRadio));

TEST_F(TransmitTest, ASendAllShowsItsProgressOnceItTakesLongerThanHalfASecond) {
    CQVCOMDoc& doc = Prepare(0, 0, true);
    ExpectSendAll();
    doc.OnCommand(cmdid::kQvTransmit);
    EXPECT_EQ(toolkit.ProgressDialogsOpened(), 1);
    const auto& steps = toolkit.ProgressSteps();
    ASSERT_FALSE(steps.empty());
    EXPECT_GT(steps.front().step, 1) << "the first steps go by before the dialog is due";
    EXPECT_EQ(steps.back().step, steps.back().steps) << "every step is shown to the last";
    EXPECT_EQ(FramesAfterTheChecks(), sendref::SendAllFrames(doc));
}

TEST_F(TransmitTest, AShortSelectionShowsNoProgress) {
    CQVCOMDoc& doc = Prepare(0, 0, false);
    ExpectSelection(kVariant0List, {kRevBox});
    doc.OnCommand(cmdid::kQvTransmit);
    EXPECT_EQ(toolkit.ProgressDialogsOpened(), 0);
    EXPECT_EQ(Commands().back(), 0x8B);
}

}  // namespace
}  // namespace transmittest
