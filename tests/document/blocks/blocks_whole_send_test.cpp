// The sends of one command go to the unit whole or not at all: held back
// until every frame is built, and dropped with one message when a block on
// the way was not read from the unit.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "document/blocks/WholeSend.h"
#include "tests/document/blocks/blocks_fixture.h"

namespace {

class WholeSendTest : public BlocksTest {
protected:
    // A unit of warning layout 0, whose warning setting is three frames:
    // 0xA7, 0xA8, 0xA9.
    void UseThreeFrameWarning() {
        BlockVariants codes = *FindEngineRecord(0, 0);
        codes[22] = 0;
        UseCodes(codes, ExtVariantTable[0], 0);
    }
    std::vector<std::uint8_t> WrittenCommands() const {
        std::vector<std::uint8_t> commands;
        for (const auto& frame : WrittenFrames())
            commands.push_back(frame[0]);
        return commands;
    }
    void SendWarning() {
        SendWhole(doc, [this] { doc.SendWarningSetting(); });
    }
};

TEST_F(WholeSendTest, EveryBlockReadTheFramesGoInTheOrderBuilt) {
    UseThreeFrameWarning();
    doc.ReadWarningSetting();
    SendWarning();
    EXPECT_EQ(WrittenCommands(), (std::vector<std::uint8_t>{0xA7, 0xA8, 0xA9}));
    EXPECT_TRUE(Messages().empty());
}

// The frames go as one run: the first that still fails after its attempts,
// for any cause, ends it with one message that names the cause and how many
// frames reached the unit; no frame goes after it.
struct RunFaultCase {
    const char* name;
    std::uint8_t failing;  // the frame the unit does not take
    bool silent;           // silent on it; else it answers a stray byte
    std::vector<std::uint8_t> written;
    const char* message;
};

const RunFaultCase kRunFaults[] = {
    {"SilentOnTheFirst",
     0xA7,
     true,
     {0xA7, 0xA7, 0xA7},
     "接続の確認をしてください。\n"
     "ユニットからの応答がありません。接続を確認してください。\n"
     "ユニットに届いたブロック：0 / 3\n残りのブロックは送信していません。"},
    {"NoAckToTheFirst",
     0xA7,
     false,
     {0xA7, 0xA7, 0xA7},
     "接続の確認をしてください。\n"
     "ユニットからの応答が正しくありません。接続を確認してください。\n"
     "ユニットに届いたブロック：0 / 3\n残りのブロックは送信していません。"},
    {"SilentOnTheSecond",
     0xA8,
     true,
     {0xA7, 0xA8, 0xA8, 0xA8},
     "接続の確認をしてください。\n"
     "ユニットからの応答がありません。接続を確認してください。\n"
     "ユニットに届いたブロック：1 / 3\n残りのブロックは送信していません。"},
};

class WholeSendRunTest : public WholeSendTest,
                         public ::testing::WithParamInterface<RunFaultCase> {};

TEST_P(WholeSendRunTest, TheFirstFailedFrameEndsTheSendWithOneMessage) {
    const RunFaultCase& c = GetParam();
    UseThreeFrameWarning();
    doc.ReadWarningSetting();
    (c.silent ? deaf : garbled).insert(c.failing);
    SendWarning();
    EXPECT_EQ(WrittenCommands(), c.written);
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(toolkit.ProgressDialogsOpened(), 1) << "the retries outlast half a second";
    const auto& steps = toolkit.ProgressSteps();
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back().steps, 3) << "the progress counts the frames";
}

INSTANTIATE_TEST_SUITE_P(Faults, WholeSendRunTest, ::testing::ValuesIn(kRunFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// Cancel in the progress dialog: nothing more goes, and the one message
// says how many frames reached the unit.
TEST_F(WholeSendTest, CancelEndsTheSendWithWhatReachedTheUnit) {
    UseThreeFrameWarning();
    doc.ReadWarningSetting();
    deaf.insert(0xA8);
    toolkit.CancelProgressAtStep(2);
    SendWarning();
    EXPECT_EQ(WrittenCommands(), (std::vector<std::uint8_t>{0xA7, 0xA8}));
    EXPECT_EQ(Messages(), std::vector<std::string>{"送信を中止しました。\n"
                                                   "ユニットに届いたブロック：1 / 3\n"
                                                   "残りのブロックは送信していません。"});
}

TEST_F(WholeSendTest, AnUnreadBlockInTheMiddleStopsEveryFrameWithOneMessage) {
    UseThreeFrameWarning();
    deaf.insert(0xA8);
    doc.ReadWarningSetting();
    deaf.clear();
    const std::size_t readMessages = Messages().size();
    SendWarning();
    EXPECT_TRUE(WrittenFrames().empty()) << "not even 0xA7, built before the refusal";
    ASSERT_EQ(Messages().size(), readMessages + 1);
    EXPECT_EQ(Messages().back(), "ワーニングの読込が完了していないため送信できません。");
}

TEST_F(WholeSendTest, TheCheckSendsNothingEvenWhenAllWereRead) {
    UseThreeFrameWarning();
    doc.ReadWarningSetting();
    EXPECT_TRUE(CheckWholeSend(doc, [this] { doc.SendWarningSetting(); }));
    EXPECT_TRUE(WrittenFrames().empty());
    EXPECT_TRUE(Messages().empty());
}

// Two groups refused: one message naming both, each once.
TEST_F(WholeSendTest, RefusalsOfSeveralGroupsMakeOneMessage) {
    UseUnit(0, 0);
    deaf = {0xAC, 0x8B};
    doc.ReadKerrolSetting();
    doc.ReadRevSetting();
    deaf.clear();
    const std::size_t readMessages = Messages().size();
    const bool sendable = CheckWholeSend(doc, [this] {
        doc.SendKerrolSetting();
        doc.SendRevSetting();
        doc.SendKerrolSetting();
    });
    EXPECT_FALSE(sendable);
    EXPECT_TRUE(WrittenFrames().empty());
    ASSERT_EQ(Messages().size(), readMessages + 1);
    EXPECT_EQ(Messages().back(),
              "ケロルの読込が完了していないため送信できません。\n"
              "回転系の読込が完了していないため送信できません。");
}

// A map is refused by its own name, its frames with it.
TEST_F(WholeSendTest, AnUnreadMapIsRefusedWithTheBlocksBeforeIt) {
    UseThreeFrameWarning();
    doc.ReadWarningSetting();
    deaf.insert(0x89);
    doc.ReadFuelMap();
    deaf.clear();
    const std::size_t readMessages = Messages().size();
    SendWhole(doc, [this] {
        doc.SendWarningSetting();
        doc.SendFuelMap();
    });
    EXPECT_TRUE(WrittenFrames().empty());
    ASSERT_EQ(Messages().size(), readMessages + 1);
    EXPECT_EQ(Messages().back(), "燃料マップの読込が完了していないため送信できません。");
}

}  // namespace
