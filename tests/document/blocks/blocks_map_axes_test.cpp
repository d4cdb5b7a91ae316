/*
 * Checks how map axes travel between the document and the simulated unit. Reads compare the
 * document's axis sets with the blocks the unit holds, and writes compare the frames the unit
 * received with bytes built by hand. Failed and inhibited transfers are checked through the
 * recorded messages, the kept axes and the frame counts. Sending is run for each of the three sets
 * through one parameterised fixture.
 */
#include <string>
#include <vector>

#include "tests/document/blocks/blocks_fixture.h"

namespace {

using B = UnitBlock;
using Bytes = std::vector<std::uint8_t>;

// 20 load words then 20 rpm words, little-endian.
void ExpectAxes(const MapAxes& axes, const std::vector<std::uint8_t>& data) {
    // Two axes of 20 words make 80 bytes. The assertion leaves this helper before the loop could
    // index past shorter data.
    ASSERT_EQ(data.size(), 80u);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(axes.awLoad[i], data[2 * i] | data[2 * i + 1] << 8) << "load " << i;
        EXPECT_EQ(axes.awRpm[i], data[40 + 2 * i] | data[41 + 2 * i] << 8) << "rpm " << i;
    }
}

TEST_F(BlocksTest, AUnitWithOneAxisSetIsAskedForSetAOnly) {
    UseUnit(0, 0);
    // The unit sends 20 load words, so index 20 lies just past them and must survive the read.
    doc.m_axisA.awLoad[20] = 0x5555;  // spare words are not the unit's
    doc.ReadMapAxes();
    ExpectAxes(doc.m_axisA, Held(B::MapAxes));
    EXPECT_EQ(doc.m_axisA.awLoad[20], 0x5555);
    EXPECT_EQ(unit.CountReceived(0x60), 0);
    EXPECT_EQ(unit.CountReceived(0x61), 0);
}

TEST_F(BlocksTest, AUnitWithThreeAxisSetsFillsAllThree) {
    UseUnit(4, 0);  // V0 40, V1 40
    doc.ReadMapAxes();
    ExpectAxes(doc.m_axisA, Held(B::MapAxes));
    ExpectAxes(doc.m_axisB, Held(B::MapAxesLo));
    ExpectAxes(doc.m_axisC, Held(B::MapAxesHi));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(BlocksTest, AnAxisReplyOfTheWrongLengthShowsTheResultAndKeepsTheAxes) {
    UseUnit(0, 0);
    // A known value from before the read shows whether the rejected reply reached the axes.
    doc.m_axisA.awLoad.fill(7);
    unit.InjectAlways(unitsim::Fault::WrongLength());
    doc.ReadMapAxes();
    EXPECT_EQ(Messages(), std::vector<std::string>{"kosi失敗2"});
    EXPECT_EQ(doc.m_axisA.awLoad[0], 7);
}

TEST_F(BlocksTest, TheOtherAxisSetsShowTheirOwnFailureText) {
    UseUnit(4, 0);
    // Set A still answers, so the two messages belong to the Lo and Hi sets.
    deaf = {0x60, 0x61};
    doc.ReadMapAxes();
    // No echo: result 0.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"失敗0", "失敗0"}));
}

TEST_F(BlocksTest, AnAxisSetGoesOutAsEightyThreeBytes) {
    UseUnit(0, 0);
    Bytes data;
    for (int i = 0; i < 20; ++i) {
        // The low byte is 3 and the high byte is i, so swapped bytes would show: i = 2 gives
        // 0x0203, sent as 03 02.
        doc.m_axisA.awLoad[i] = static_cast<std::uint16_t>(0x0100 * i + 3);
        data.insert(data.end(), {3, static_cast<std::uint8_t>(i)});
    }
    for (int i = 0; i < 20; ++i) {
        doc.m_axisA.awRpm[i] = static_cast<std::uint16_t>(500 * i);
        data.insert(data.end(), {static_cast<std::uint8_t>(500 * i & 0xFF),
                                 static_cast<std::uint8_t>(500 * i >> 8)});
    }
    doc.SendMapAxes();
    const auto frames = WrittenFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], unitsim::MakeFrame(0x8A, data));
    // The length byte counts the whole frame except the checksum: 1 + 1 + 80 = 82, or 0x52.
    EXPECT_EQ(frames[0][1], 0x52);
    EXPECT_EQ(Held(B::MapAxes), data);
}

struct AxisSendCase {
    const char* name;
    void (CQVCOMDoc::*send)();
    std::uint8_t command;
    const char* failure;
    friend void PrintTo(const AxisSendCase& c, std::ostream* os) { *os << c.name; }
};

// Model 4 has all three axis sets, so one setup serves every sender in the table.
class AxisSendTest : public BlocksTest, public ::testing::WithParamInterface<AxisSendCase> {
protected:
    void SetUp() override { UseUnit(4, 0); }
};

TEST_P(AxisSendTest, AnUnacknowledgedSetShowsItsMessage) {
    deaf.insert(GetParam().command);
    (doc.*GetParam().send)();
    // A deaf command is still counted as received: three attempts are made, but the user sees one
    // message.
    EXPECT_EQ(unit.CountReceived(GetParam().command), 3);
    EXPECT_EQ(Messages(), std::vector<std::string>{GetParam().failure});
}

TEST_P(AxisSendTest, NothingGoesOutWhileSendingIsInhibited) {
    doc.m_bSendInhibit = 1;
    (doc.*GetParam().send)();
    // This looks at all received frames, not just those with data, so a bare request would fail
    // the test too.
    EXPECT_TRUE(unit.FramesReceived().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Sets, AxisSendTest,
    ::testing::Values(AxisSendCase{"A", &CQVCOMDoc::SendMapAxes, 0x8A,
                                   "マップ格子データ送信エラー：接続の確認をしてください。"},
                      AxisSendCase{"Lo", &CQVCOMDoc::SendMapAxesLo, 0x60,
                                   "マップ格子データ送信エラー(Lo)：接続の確認をしてください。"},
                      AxisSendCase{"Hi", &CQVCOMDoc::SendMapAxesHi, 0x61,
                                   "マップ格子データ送信エラー(Hi)：接続の確認をしてください。"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
