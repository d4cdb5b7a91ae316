// What the setup and extension block reads and senders show when the unit
// does not answer: one failing case for every message, and the rules of when
// a failure is shown.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/document/blocks/blocks_fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Texts = std::vector<std::string>;

// A case is one unit, the commands it stays silent to, one call on the document and the messages
// that must follow. The two tables below supply the cases and FailureTest runs them, so a new
// failure needs a new row and no new test body.
struct FailureCase {
    const char* name;
    // Model and variant decide which rev layout is read, and the number in the message follows the
    // layout, not the command: a silent 0xB8 gives (0001) on model 1, (0004) on model 2 variant 1
    // and (0006) on model 10.
    int model;
    int variant;
    // Rows whose silent command lies in 0x30 to 0x3F set this to true, the others leave it false.
    // The flag goes to UseUnit together with model and variant.
    bool extensions;
    Bytes deaf;  // commands the unit does not answer
    // Takes a member pointer such as &D::ReadFanSetting as it stands, because std::function
    // invokes it on the document passed in. Senders that need a page or cell are wrapped in a
    // lambda instead.
    std::function<void(CQVCOMDoc&)> act;
    // The complete list, not a sample. Two silent commands can still give one message:
    // FuelSettingTwoItems loses 0x93 and 0x8E in one read and expects just the text with 008E.
    Texts messages;
    // GoogleTest finds this by argument lookup when it prints a parameter, so a failing case is
    // reported by its name and not as a dump of the struct's bytes.
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

using D = CQVCOMDoc;
constexpr char kSendError[] = "送信エラー：接続の確認をしてください。";
// The block name goes directly before the shared text, with no separator. The Warning row spells
// its message out because that sender shows a shorter text without a block name.
std::string SendError(const std::string& block) {
    return block + kSendError;
}

// One row per case, so a message stays beside its block.
// clang-format off
const FailureCase kReadFailures[] = {
    {"RevLayout10", 1, 0, false, {0xB8}, &D::ReadRevSetting, {"失敗。回転系データ(0001)"}},
    {"RevLayout0", 0, 0, false, {0x8B}, &D::ReadRevSetting, {"失敗。回転系データ(0002)"}},
    {"RevLayout40", 4, 0, false, {0xBF}, &D::ReadRevSetting, {"失敗。回転系データ(0003)"}},
    {"RevLayout21", 2, 1, false, {0xB8}, &D::ReadRevSetting, {"失敗。回転系データ(0004)"}},
    {"RevLayout90", 9, 0, false, {0x7A}, &D::ReadRevSetting, {"失敗。回転系データ読込(0005)"}},
    {"RevLayout100", 10, 0, false, {0xB8}, &D::ReadRevSetting, {"失敗。回転系データ読込(0006)"}},
    {"Kerrol", 0, 0, false, {0xAC}, &D::ReadKerrolSetting, {"失敗。ケロルデータ読込(0001)"}},
    {"Boost", 3, 0, false, {0xAB}, &D::ReadBoostSetting, {"失敗。ブーストデータ(0001)"}},
    {"Sequential", 3, 0, false, {0x7D}, &D::ReadBoostSetting, {"失敗。ブーストデータ(0002)"}},
    {"Fan", 3, 0, false, {0x7F}, &D::ReadFanSetting, {"失敗。ＦＡＮデータ読込(0001)"}},
    {"O2Feedback", 0, 0, false, {0xAA}, &D::ReadO2Feedback, {"失敗。Ｏ２フィードバック読込(0001)"}},
    {"AirFlowAlarm", 0, 0, false, {0xA7}, &D::ReadWarningSetting, {"失敗。ｴｱﾌﾛ ｱﾗｰﾑ読込(0001)"}},
    {"InjectorAlarm", 0, 0, false, {0xA8}, &D::ReadWarningSetting, {"失敗。ｲﾝｼﾞｪｸﾀ ｱﾗｰﾑ読込(0001)"}},
    {"InjectorAirFlowAlarm", 2, 0, false, {0xAE}, &D::ReadWarningSetting, {"失敗。ｲﾝｼﾞｪｸﾀ/ｴｱﾌﾛ ｱﾗｰﾑ読込(0001)"}},
    {"KnockAlarm", 0, 0, false, {0xA9}, &D::ReadWarningSetting, {"失敗。ノッキングアラーム読込(0001)"}},
    {"AlarmSet", 8, 0, false, {0x5E}, &D::ReadWarningSetting, {"失敗。ｲﾝｼﾞｪｸﾀ/ｴｱﾌﾛ/ﾉｯｷﾝｸﾞｱﾗｰﾑ読込(0001)"}},
    {"RegularJudgement", 8, 0, false, {0x5F}, &D::ReadWarningSetting, {"失敗。レギュラー判定読込(0001)"}},
    {"StartTiming", 0, 0, false, {0x95}, &D::ReadIgnitionSetting, {"失敗。点火系データ読込(0001)"}},
    {"IgnitionLowWaterTemp", 0, 0, false, {0x96}, &D::ReadIgnitionSetting, {"失敗。低水温補正読込(0001)"}},
    {"RetardLoad", 0, 0, false, {0x97}, &D::ReadIgnitionSetting, {"失敗。リタード負荷読込(0001)"}},
    {"IgnitionHighWaterTemp", 0, 0, false, {0x98}, &D::ReadIgnitionSetting, {"失敗。高水温補正読込(0001)"}},
    {"IgnitionThrottle", 1, 0, false, {0xBB}, &D::ReadIgnitionSetting, {"失敗。スロットル補正読込(0001)"}},
    {"IgnitionThrottle0", 0, 0, false, {0x99}, &D::ReadIgnitionSetting, {"失敗。スロットル補正読込(0002)"}},
    {"IgnitionIntakeTemp", 0, 0, false, {0x9A}, &D::ReadIgnitionSetting, {"失敗。吸気温読込(0001)"}},
    {"CoilDwell", 0, 0, false, {0x9B}, &D::ReadIgnitionSetting, {"失敗。IGNコイル通電角度読込(0001)"}},
    {"CoilDwellTr", 3, 0, false, {0x9E}, &D::ReadIgnitionSetting, {"失敗。IGNコイル通電角度読込(0002)"}},
    {"CoilDwellCorrection", 0, 0, false, {0x9C}, &D::ReadIgnitionSetting, {"失敗。IGNコイル通電角度補正読込(0001)"}},
    {"ColdIdleTarget", 3, 0, false, {0x9D}, &D::ReadIgnitionSetting,
     {"失敗。低水温リタード用アイドル目標回転偏差／絶対圧(0001)"}},
    {"FuelCutRecoveryRetard", 0, 0, true, {0x35}, &D::ReadIgnitionSetting, {"失敗。F/C復帰加速リタード(0001)"}},
    {"AirFlowAxis", 0, 0, false, {0xA0}, &D::ReadAirFlowData, {"失敗。エアフロデータ読込(0001)"}},
    {"AirFlowData1", 0, 0, false, {0xA1}, &D::ReadAirFlowData, {"失敗。エアフロデータ読込(0002)"}},
    {"AirFlowData2", 0, 0, false, {0xA2}, &D::ReadAirFlowData, {"失敗。エアフロデータ読込(0003)"}},
    {"AirFlowData3", 0, 0, false, {0xA3}, &D::ReadAirFlowData, {"失敗。エアフロデータ読込(0004)"}},
    {"AirFlowData4", 0, 0, false, {0xA4}, &D::ReadAirFlowData, {"失敗。エアフロデータ読込(0005)"}},
    {"AirFlowData5", 0, 0, false, {0xA5}, &D::ReadAirFlowData, {"失敗。エアフロデータ読込(0006)"}},
    {"AirFlowSelect", 0, 0, false, {0xA6}, &D::ReadAirFlowData, {"失敗。エアフロ選択読込(0001)"}},
    {"PressureSensor", 1, 0, false, {0xBC}, &D::ReadPressureSensor, {"失敗。圧力センサデータ読込(0001)"}},
    {"PressureSensorSelect", 1, 0, false, {0xBD}, &D::ReadPressureSensor, {"失敗。圧力センサ選択読込(0001)"}},
    {"IdleIg", 1, 0, false, {0xBE}, &D::ReadIdleIg, {"失敗。アイドル設定読込(0001)"}},
    {"IdleIgnitionTiming", 1, 0, true, {0x34}, &D::ReadIdleIgnitionTiming, {"失敗。アイドル点火時期読込(0001)"}},
    {"FuelSetting", 0, 0, false, {0x90}, &D::ReadFuelSetting, {"失敗。燃料系設定読込(0090)"}},
    {"FuelSettingTwoItems", 0, 0, false, {0x93, 0x8E}, &D::ReadFuelSetting, {"失敗。燃料系設定読込(008E)"}},
    {"PrimaryInjMinTime", 3, 0, true, {0x39}, &D::ReadFuelSetting, {"失敗。燃料系設定読込(0039)"}},
    {"PredictedLoad", 1, 0, true, {0x30}, &D::ReadPredictedLoad, {"失敗。予測負荷読込(0001)"}},
    {"LowRevLoadLimit", 1, 0, true, {0x31}, &D::ReadLowRevLoadLimit, {"失敗。低回転負荷上限読込(0001)"}},
    {"LoadFuelCut", 1, 0, true, {0x36}, &D::ReadLoadFuelCut, {"失敗。負荷燃料カットポイント読込(0001)"}},
    {"IdleD", 1, 0, true, {0x32}, &D::ReadIdleD, {"失敗。IDLE-D設定読込(0001)"}},
    {"WaterTempRev", 1, 0, true, {0x3B}, &D::ReadWaterTempRev, {"失敗。水温別目標回転偏差読込(0001)"}},
    {"DecelReduction", 1, 0, true, {0x38}, &D::ReadDecelReduction, {"失敗。減速減量読込(0001)"}},
    {"FuelCutRecovery", 1, 0, true, {0x37}, &D::ReadFuelCutRecovery, {"失敗。燃料カット復帰後増量読込(0001)"}},
    {"IdleAirLearnTemp", 1, 0, true, {0x3C}, &D::ReadIdleAirLearnTemp, {"失敗。アイドルエア学習開始水温(0001)"}},
    {"IdleAirInitial", 1, 0, true, {0x3D}, &D::ReadIdleAirInitial, {"失敗。アイドルエアイニシャル値読込(0001)"}},
    {"FanTemperatures", 1, 0, true, {0x3F}, &D::ReadFanTemperatures, {"失敗。ファン制御 水温・吸気温読込(0001)"}},
};

// The silent command has to be one that the chosen call really writes, otherwise no message
// appears and the row fails. That is why page and cell are fixed in the lambdas:
// SendAirFlowData(7) is paired with 0xA6, SendFuelSetting(1, 0) with 0x8E.
const FailureCase kSendFailures[] = {
    {"FuelSetting", 0, 0, false, {0x8E}, [](D& d) { d.SendFuelSetting(1, 0); }, {SendError("燃料系設定")}},
    {"IgnitionSetting", 0, 0, false, {0x96}, [](D& d) { d.SendIgnitionSetting(0, 1, 0); }, {SendError("点火系設定")}},
    {"Kerrol", 0, 0, false, {0xAC}, &D::SendKerrolSetting, {SendError("ケロル設定")}},
    {"Rev", 0, 0, false, {0x8B}, &D::SendRevSetting, {SendError("回転系設定")}},
    {"Warning", 0, 0, false, {0xA8}, &D::SendWarningSetting, {"接続の確認をしてください。"}},
    {"O2Feedback", 0, 0, false, {0xAA}, &D::SendO2Feedback, {SendError("Ｏ２フィードバック設定")}},
    {"AirFlowData", 0, 0, false, {0xA6}, [](D& d) { d.SendAirFlowData(7); }, {SendError("エアフローデータ")}},
    {"PressureSensor", 1, 0, false, {0xBD}, &D::SendPressureSensor, {SendError("圧力センサ設定")}},
    {"Boost", 0, 0, false, {0xAB}, &D::SendBoostSetting, {SendError("ブースト設定")}},
    {"Sequential", 3, 0, false, {0x7D}, &D::SendSequential, {SendError("シーケンシャル設定")}},
    {"Fan", 3, 0, false, {0x7F}, &D::SendFanSetting, {SendError("ＦＡＮ設定")}},
    {"IdleIg", 1, 0, false, {0xBE}, &D::SendIdleIg, {SendError("ＩＤＬＥ－ＩＧ設定")}},
    {"IdleIgnitionTiming", 1, 0, true, {0x34}, &D::SendIdleIgnitionTiming, {SendError("アイドル点火時期")}},
    {"PredictedLoad", 1, 0, true, {0x30}, &D::SendPredictedLoad, {SendError("予測負荷")}},
    {"LowRevLoadLimit", 1, 0, true, {0x31}, &D::SendLowRevLoadLimit, {SendError("低回転負荷上限")}},
    {"LoadFuelCut", 1, 0, true, {0x36}, &D::SendLoadFuelCut, {SendError("負荷燃料カットポイント")}},
    {"IdleD", 1, 0, true, {0x32}, &D::SendIdleD, {SendError("IDLE-D設定")}},
    {"WaterTempRev", 1, 0, true, {0x3B}, &D::SendWaterTempRev, {SendError("水温別目標回転偏差")}},
    {"FuelExtension", 1, 0, true, {0x37}, [](D& d) { d.SendFuelExtension(1, 0); }, {SendError("燃料系設定拡張")}},
    {"IdleAirInitial", 1, 0, true, {0x3D}, &D::SendIdleAirInitial, {SendError("アイドルエアイニシャル値")}},
    {"IdleAirLearnTemp", 1, 0, true, {0x3C}, &D::SendIdleAirLearnTemp, {SendError("IDLE学習値初期化データ")}},
    {"FanTemperatures", 1, 0, true, {0x3F}, &D::SendFanTemperatures, {SendError("ファン制御 水温・吸気温")}},
};

// clang-format on

class FailureTest : public BlocksTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailureTest, ShowsItsMessage) {
    const FailureCase& c = GetParam();
    UseUnit(c.model, c.variant, c.extensions);
    deaf.insert(c.deaf.begin(), c.deaf.end());
    c.act(doc);
    // Comparing the whole list also checks the blocks that do answer. With 0x9B silent, the other
    // requests of ReadIgnitionSetting must add no message of their own.
    EXPECT_EQ(Messages(), c.messages);
}

// The name ends up in the test's full name, for example
// Reads/FailureTest.ShowsItsMessage/RevLayout10, so it has to be plain letters and digits and
// unique within its table. Kerrol may stand in both tables because the prefixes Reads and Sends
// keep them apart.
auto CaseName = [](const auto& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Reads, FailureTest, ::testing::ValuesIn(kReadFailures), CaseName);
INSTANTIATE_TEST_SUITE_P(Sends, FailureTest, ::testing::ValuesIn(kSendFailures), CaseName);

// ---- When a failure is shown ---------------------------------------------------

using SetupFailureTest = BlocksTest;

TEST_F(SetupFailureTest, AReplyOfAnotherLengthIsReportedAndLeavesTheFlags) {
    UseUnit(0, 0);
    // 0x77 marks the flags beforehand, so a reply that was rejected but still copied, even in
    // part, would show up in the loop at the end.
    doc.m_anKerrolLock.fill(0x77);
    unit.InjectAlways(unitsim::Fault::WrongLength());
    doc.ReadKerrolSetting();
    // The same text as in the Kerrol row, where no reply comes at all: the user is not told the
    // two causes apart.
    EXPECT_EQ(Messages(), Texts{"失敗。ケロルデータ読込(0001)"});
    for (int flag : doc.m_anKerrolLock)
        EXPECT_EQ(flag, 0x77);
}

TEST_F(SetupFailureTest, ATruncatedReplyIsReported) {
    UseUnit(1, 0, true);
    // The fault stays in force for both reads below. Each of them shows its own message, in the
    // order of the calls, so the first failure does not silence the second; the idle air pair
    // further down behaves differently.
    unit.InjectAlways(unitsim::Fault::Truncated());
    doc.ReadPredictedLoad();
    doc.ReadO2Feedback();
    EXPECT_EQ(Messages(),
              (Texts{"失敗。予測負荷読込(0001)", "失敗。Ｏ２フィードバック読込(0001)"}));
}

TEST_F(SetupFailureTest, AFailedItemKeepsItsPositionsAndTheReadGoesOn) {
    UseUnit(0, 0);
    doc.m_abFuelSetting.fill(0xEE);
    deaf.insert(0x90);
    doc.ReadFuelSetting();
    // These are the six positions that the high water temperature block fills in fuel layout 0.
    // They must still hold 0xEE, so a lost block neither clears its part of the image nor leaves
    // half of it written.
    for (int p : {71, 72, 73, 74, 75, 76})
        EXPECT_EQ(doc.m_abFuelSetting[static_cast<std::size_t>(p)], 0xEE) << p;
    EXPECT_EQ(doc.m_abFuelSetting[77],
              Held(UnitBlock::FuelHighIntakeTemp)[0]);  // 0x91 came after it
    // Exactly one request: the silent 0x90 makes the read neither drop this item nor start over
    // and ask for it twice.
    EXPECT_EQ(unit.CountReceived(0x94), 1);
}

TEST_F(SetupFailureTest, AMultiFrameSenderGoesOnAfterAFailedFrame) {
    UseUnit(0, 0);
    deaf.insert(0xA8);
    doc.SendWarningSetting();
    // Collects the commands written apart from 0xA8. How often the silent frame itself was written
    // is left open, so the test does not depend on a number of attempts.
    Bytes acknowledged;
    for (const auto& frame : WrittenFrames())
        if (frame[0] != 0xA8)
            acknowledged.push_back(frame[0]);
    // 0xA9 follows the failed 0xA8, which shows that the sender did not stop there. The single
    // message below stands for the whole send, not for a frame.
    EXPECT_EQ(acknowledged, (Bytes{0xA7, 0xA9}));
    EXPECT_EQ(Messages(), Texts{"接続の確認をしてください。"});
}

TEST_F(SetupFailureTest, IdleAirFailuresAreShownOnceUntilAReadSucceeds) {
    UseUnit(1, 0, true);
    const std::string initialFailure = "失敗。アイドルエアイニシャル値読込(0001)";
    const std::string learnFailure = "失敗。アイドルエア学習開始水温(0001)";
    // Assigning replaces the whole set, while insert in the tests above adds to it. Each stage of
    // this test therefore states exactly which of the two commands is silent.
    deaf = {0x3C, 0x3D};
    doc.ReadIdleAirInitial();  // shown
    doc.ReadIdleAirLearnTemp();
    doc.ReadIdleAirInitial();
    // Three failures, one message. The second read belongs to the other block and has a text of
    // its own, yet it stays silent too, so both reads share one memory of a failure already shown.
    EXPECT_EQ(Messages(), Texts{initialFailure});

    deaf = {0x3D};
    doc.ReadIdleAirLearnTemp();  // succeeds: the next failure is news again
    doc.ReadIdleAirInitial();
    doc.ReadIdleAirInitial();
    // Messages() keeps what was shown before, so the list grows from one entry to two: the first
    // failure after the success is added and its repetition is not.
    EXPECT_EQ(Messages(), (Texts{initialFailure, initialFailure}));

    // The roles are swapped: now a successful ReadIdleAirInitial has to make the failure of
    // ReadIdleAirLearnTemp visible. Success of either block resets the shared memory for both.
    deaf = {0x3C};
    doc.ReadIdleAirInitial();
    doc.ReadIdleAirLearnTemp();
    EXPECT_EQ(Messages(), (Texts{initialFailure, initialFailure, learnFailure}));
}

}  // namespace
