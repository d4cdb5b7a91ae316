// A map axis set that cannot be read at connect costs only that set: its
// message, the set marked unread, and the connect goes on to the monitor
// layout and the labels, so that the session has its live data.

#include <cstdint>
#include <string>
#include <vector>

#include "document/QVCOMDoc.h"
#include "document/blocks/UnitCommands.h"
#include "platform/command.h"
#include "tests/document/link/connect_fixture.h"

namespace connecttest {
namespace {

constexpr char kBadChecksum[] =
    "ユニットからの応答が壊れています（チェックサム不一致）。接続を確認してください。";
constexpr char kNotAnswering[] = "ユニットからの応答がありません。接続を確認してください。";

bool Unread(const CQVCOMDoc& doc, UnitBlock block) {
    return doc.BlockUnread(block);
}

// Polls as the monitor view's timer does, every 100 ms.
void PollFor(ConnectTest& t, CQVCOMDoc& doc, int ticks) {
    for (int tick = 0; tick < ticks; ++tick) {
        doc.PollMonitor();
        t.toolkit.AdvanceTime(100);
    }
}

struct CorruptAxesCase {
    const char* name;
    const char* code;
    std::uint8_t command;  // the set whose first answer is corrupted
    std::vector<int> commands;
    std::string message;
    UnitBlock unread;
};

const CorruptAxesCase kCorruptAxes[] = {
    {"SetA",
     "T00-0",
     0x8A,
     {0xF3, 0xF4, 0xF5, 0xAD, 0x8A, 0xF0, 0xDD},
     std::string("kosi失敗0\n") + kBadChecksum,
     UnitBlock::MapAxes},
    // Set C is still asked after set B failed.
    {"SetB",
     "T04-0",
     0x60,
     {0xF3, 0xF4, 0xF5, 0xAD, 0x8A, 0x60, 0x61, 0xF0, 0xDD},
     std::string("失敗0\n") + kBadChecksum,
     UnitBlock::MapAxesLo},
};

class CorruptAxesTest : public ConnectTest,
                        public ::testing::WithParamInterface<CorruptAxesCase> {};

TEST_P(CorruptAxesTest, TheConnectGoesOnAndStartRecordsSamples) {
    const CorruptAxesCase& c = GetParam();
    UseCode(c.code);
    Unit().AddCommandFault({unitsim::CommandFault::Kind::BadChecksumFirst, c.command});
    unitPort.ExpectPortDialog();
    toolkit.ExpectMessageBox(platform::kIdOk, c.message);

    CQVCOMDoc& doc = Doc();
    ASSERT_EQ(doc.ConnectUnit(), 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(Commands(), c.commands);
    for (UnitBlock set : {UnitBlock::MapAxes, UnitBlock::MapAxesLo, UnitBlock::MapAxesHi})
        EXPECT_EQ(Unread(doc, set), set == c.unread) << static_cast<int>(set);
    EXPECT_EQ(doc.m_wRecordLen, 30);
    EXPECT_EQ(doc.m_nAuxPollId, 0xDE);
    EXPECT_EQ(doc.m_bDownloadDone, 1);
    EXPECT_EQ(doc.m_nTransferRuns, 0);

    doc.OnMonitorStart();
    EXPECT_EQ(doc.m_bSampling, 1);
    const int asked = Unit().CountReceived(0xF0);
    PollFor(*this, doc, 10);
    EXPECT_GE(Unit().CountReceived(0xF0) - asked, 9);
    EXPECT_GE(doc.m_nSampleIndex, 8);
    EXPECT_EQ(Messages().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Sets, CorruptAxesTest, ::testing::ValuesIn(kCorruptAxes),
                         [](const auto& info) { return std::string(info.param.name); });

// The answers to F3, F4, F5 and AD come at once; the next ones each this late.
void AnswerAxesLate(ConnectTest& t, std::uint32_t lateMs, int lateAnswers) {
    for (int i = 0; i < 4; ++i)
        t.Unit().InjectOnce(unitsim::Fault::Slow(0));
    for (int i = 0; i < lateAnswers; ++i)
        t.Unit().InjectOnce(unitsim::Fault::Slow(lateMs));
}

TEST_F(ConnectTest, AnAxisAnswerLateForOneAttemptIsTakenOnTheRetry) {
    AnswerAxesLate(*this, 1500, 1);
    unitPort.ExpectPortDialog();
    ASSERT_EQ(Doc().ConnectUnit(), 1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(Unread(Doc(), UnitBlock::MapAxes));
    EXPECT_EQ(Doc().m_axisA.awLoad[0], 500) << "the unit's first load value";
    EXPECT_EQ(Doc().m_wRecordLen, 30);
    EXPECT_EQ(Doc().m_nAuxPollId, 0xDE);
}

TEST_F(ConnectTest, AxisAnswersLaterThanEveryAttemptCostOnlyTheAxes) {
    AnswerAxesLate(*this, 3500, 3);
    unitPort.ExpectPortDialog();
    const std::string message = std::string("kosi失敗0\n") + kNotAnswering;
    toolkit.ExpectMessageBox(platform::kIdOk, message);
    CQVCOMDoc& doc = Doc();
    ASSERT_EQ(doc.ConnectUnit(), 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{message});
    EXPECT_EQ(Commands(), (std::vector<int>{0xF3, 0xF4, 0xF5, 0xAD, 0x8A, 0x8A, 0x8A, 0xF0, 0xDD}));
    EXPECT_TRUE(Unread(doc, UnitBlock::MapAxes));
    EXPECT_EQ(doc.m_wRecordLen, 30);
    EXPECT_EQ(doc.m_nAuxPollId, 0xDE);

    doc.OnMonitorStart();
    const int asked = Unit().CountReceived(0xF0);
    PollFor(*this, doc, 30);
    EXPECT_GE(Unit().CountReceived(0xF0) - asked, 20);
    EXPECT_GE(doc.m_nSampleIndex, 20);
}

// Cancel while the axes are read still ends the whole connect, quietly.
TEST_F(ConnectTest, CancelWhileAFailingAxisSetIsReadEndsTheConnect) {
    UseCode("T04-0");
    Unit().AddCommandFault({unitsim::CommandFault::Kind::SilentOn, 0x8A});
    unitPort.ExpectPortDialog();
    toolkit.CancelProgressAtStep(2);
    EXPECT_EQ(Doc().ConnectUnit(), 0);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Commands(), (std::vector<int>{0xF3, 0xF4, 0xF5, 0xAD, 0x8A}));
    EXPECT_EQ(Doc().m_hPort, nullptr);
}

// Where the monitor layout could not be read, Start records nothing unseen:
// it says that live data needs a new connection and stays as it was.
TEST_F(ConnectTest, WithoutAMonitorLayoutStartSaysSoAndDoesNotRecord) {
    Replies().monitorLength = 32;
    unitPort.ExpectPortDialog();
    toolkit.ExpectMessageBox(platform::kIdOk, "失敗init(1):34");
    CQVCOMDoc& doc = Doc();
    ASSERT_EQ(doc.ConnectUnit(), 1);
    ASSERT_EQ(doc.m_wRecordLen, 0);
    doc.m_bStartEnabled = 1;  // as every session starts

    const std::string noLiveData =
        "この接続ではユニットのモニターデータの形式が読み込めなかったため、ライブデータを表示"
        "できません。\nライブデータを見るには、メインウィンドウを閉じ、オンライン通信で接続し直"
        "してください。";
    toolkit.ExpectMessageBox(platform::kIdOk, noLiveData);
    doc.OnMonitorStart();
    EXPECT_EQ(Messages().back(), noLiveData);
    EXPECT_EQ(doc.m_bSampling, 0);
    platform::CommandUi start(32777);
    doc.OnUpdateMonitorStart(start);
    platform::CommandUi stop(32778);
    doc.OnUpdateMonitorStop(stop);
    EXPECT_TRUE(start.Enabled()) << "Start stays as it was, and says why again";
    EXPECT_FALSE(stop.Enabled());
}

}  // namespace
}  // namespace connecttest
