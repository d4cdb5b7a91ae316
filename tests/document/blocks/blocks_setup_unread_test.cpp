// A setting block whose read failed holds values the unit never gave: sending
// it (after an edit of one of its items) would write them all into the unit.

#include <cstdint>
#include <functional>
#include <string>

#include "document/link/TransferRun.h"
#include "tests/document/blocks/blocks_fixture.h"

namespace {

using D = CQVCOMDoc;

struct UnreadCase {
    const char* name;
    int model;
    std::uint8_t command;  // of the block's read and write
    std::function<void(CQVCOMDoc&)> read;
    std::function<void(CQVCOMDoc&)> send;
    const char* refusal;
    friend void PrintTo(const UnreadCase& c, std::ostream* os) { *os << c.name; }
};

const UnreadCase kCases[] = {
    {"Kerrol", 0, 0xAC, &D::ReadKerrolSetting, &D::SendKerrolSetting,
     "ケロルの読込が完了していないため送信できません。"},
    {"Rev", 0, 0x8B, &D::ReadRevSetting, &D::SendRevSetting,
     "回転系の読込が完了していないため送信できません。"},
    {"Boost", 3, 0xAB, &D::ReadBoostSetting, &D::SendBoostSetting,
     "ブーストの読込が完了していないため送信できません。"},
};

class UnreadBlockTest : public BlocksTest, public ::testing::WithParamInterface<UnreadCase> {};

TEST_P(UnreadBlockTest, ABlockWhoseReadFailedIsRefusedWithAMessage) {
    const UnreadCase& c = GetParam();
    UseUnit(c.model, 0);
    deaf.insert(c.command);
    c.read(doc);
    const std::size_t readMessages = Messages().size();
    deaf.clear();
    c.send(doc);
    EXPECT_EQ(unit.CountReceived(c.command), 3) << "the read's three attempts, no write";
    ASSERT_EQ(Messages().size(), readMessages + 1);
    EXPECT_EQ(Messages().back(), c.refusal);
}

TEST_P(UnreadBlockTest, ALaterReadThatSucceedsLetsItBeSentAgain) {
    const UnreadCase& c = GetParam();
    UseUnit(c.model, 0);
    deaf.insert(c.command);
    c.read(doc);
    deaf.clear();
    c.read(doc);
    const std::size_t messages = Messages().size();
    c.send(doc);
    EXPECT_EQ(unit.CountReceived(c.command), 5) << "three failed reads, one read, one write";
    EXPECT_EQ(Messages().size(), messages);
}

INSTANTIATE_TEST_SUITE_P(Blocks, UnreadBlockTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BlocksTest, TheUnreadRefusalHasAnEnglishText) {
    UseUnit(0, 0);
    deaf.insert(0xAC);
    doc.ReadKerrolSetting();
    platform::SetLanguage(platform::Language::English);
    doc.SendKerrolSetting();
    EXPECT_EQ(Messages().back(), "KERROL was not read completely from the unit; it is not sent.");
}

// A refused block is a failed block of the run it belongs to: the run ends at
// it with the refusal as its one message, and no later block reaches the unit.
TEST_F(BlocksTest, WithinARunAnUnreadBlockEndsTheRunWithItsOneMessage) {
    UseUnit(0, 0);
    deaf.insert(0xAC);
    doc.ReadKerrolSetting();
    deaf.clear();
    doc.ReadRevSetting();
    const std::size_t messages = Messages().size();
    {
        const TransferRun run(doc);
        doc.SendKerrolSetting();
        doc.SendRevSetting();
        doc.SendKerrolSetting();
    }
    EXPECT_EQ(unit.CountReceived(0x8B), 1) << "the read only: the run ended before the write";
    ASSERT_EQ(Messages().size(), messages + 1);
    EXPECT_EQ(Messages().back(), "ケロルの読込が完了していないため送信できません。");
}

TEST_F(BlocksTest, ABlockNeverAskedForIsSentAsBefore) {
    UseUnit(0, 0);
    doc.SendKerrolSetting();
    EXPECT_EQ(unit.CountReceived(0xAC), 1);
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
