// The sends of one command go to the unit whole or not at all: held back
// until every frame is built, and dropped with one message when a block on
// the way was not read from the unit.

#include <cstdint>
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
