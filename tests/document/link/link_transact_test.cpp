#include <string>

#include "tests/document/link/link_fixture.h"

namespace {

using unitsim::Fault;

constexpr std::uint8_t kUnitId = 0xF5;  // answered with 5 data bytes: Request(6, 7)

class TransactTest : public LinkTest {};

TEST_F(TransactTest, StoresDataAndChecksumOfTheReply) {
    unit.Config().unitId = "AB123";
    PlaceRequest(kUnitId);
    ASSERT_EQ(doc.Request(6, 7), 1);
    const std::vector<std::uint8_t> reply =
        unitsim::MakeFrame(kUnitId, std::vector<std::uint8_t>{'A', 'B', '1', '2', '3'});
    EXPECT_EQ(std::vector<std::uint8_t>(doc.m_abFrame, doc.m_abFrame + 6),
              std::vector<std::uint8_t>(reply.begin() + 2, reply.end()));
    EXPECT_EQ(unit.FramesReceived().front().bytes, (std::vector<std::uint8_t>{0xF5, 0x02, 0x08}));
}

struct FaultCase {
    const char* name;
    Fault fault;
    int result;
    int requests;
    friend void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }
};

class TransactFaultTest : public LinkTest, public ::testing::WithParamInterface<FaultCase> {};

// The echo is searched for in two bytes; a checksum error is final, every
// other failure is tried three times.
TEST_P(TransactFaultTest, ResultAndAttempts) {
    unit.InjectAlways(GetParam().fault);
    PlaceRequest(kUnitId);
    EXPECT_EQ(doc.Request(6, 7), GetParam().result);
    EXPECT_EQ(unit.CountReceived(kUnitId), GetParam().requests);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, TransactFaultTest,
    ::testing::Values(FaultCase{"OneStrayByte", Fault::Stray(1), 1, 1},
                      FaultCase{"TwoStrayBytes", Fault::Stray(2), 0, 3},
                      FaultCase{"BadChecksum", Fault::BadChecksum(), 0, 1},
                      FaultCase{"WrongLength", Fault::WrongLength(), 2, 3},
                      FaultCase{"HalfReply", Fault::Truncated(), 4, 3},
                      FaultCase{"Silence", Fault::Silence(), 0, 3},
                      FaultCase{"SlowWithinOneReadTimeout", Fault::Slow(900), 1, 1},
                      // The first attempt gives up after one silent read; the
                      // second one finds the late answer.
                      FaultCase{"SlowerThanOneReadTimeout", Fault::Slow(1500), 1, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransactTest, OneBadAnswerIsRecoveredByTheNextAttempt) {
    unit.InjectOnce(Fault::Truncated());
    PlaceRequest(kUnitId);
    EXPECT_EQ(doc.Request(6, 7), 1);
    EXPECT_EQ(unit.CountReceived(kUnitId), 2);
}

TEST_F(TransactTest, AFailedEchoReadGivesThree) {
    port->FailReads(true);
    PlaceRequest(kUnitId);
    EXPECT_EQ(doc.Request(6, 7), 3);
    EXPECT_EQ(port->Writes().size(), 3u);
}

TEST_F(TransactTest, AFailedWriteGivesZero) {
    port->FailWrites(true);
    PlaceRequest(kUnitId);
    EXPECT_EQ(doc.Request(6, 7), 0);
}

TEST_F(TransactTest, HalfAReplyCostsThreeGatheringsOfTwoToThreeSeconds) {
    unit.InjectAlways(Fault::Truncated());
    PlaceRequest(kUnitId);
    const std::uint64_t start = clock.NowMs();
    ASSERT_EQ(doc.Request(6, 7), 4);
    const std::uint64_t elapsed = clock.NowMs() - start;
    // First pacing (101 ms), then three gatherings of more than 2 s and at most 3 s.
    EXPECT_GT(elapsed, 101u + 3 * 2000u);
    EXPECT_LE(elapsed, 101u + 3 * 3000u);
}

// The first echo read that brings nothing ends an attempt; the next one
// starts at once, its pacing long past.
TEST_F(TransactTest, SilenceCostsOneReadTimeoutPerAttempt) {
    unit.InjectAlways(Fault::Silence());
    PlaceRequest(kUnitId);
    const std::uint64_t start = clock.NowMs();
    ASSERT_EQ(doc.Request(6, 7), 0);
    EXPECT_EQ(clock.NowMs() - start, 101u + 3 * 1000u);
    EXPECT_EQ(unit.CountReceived(kUnitId), 3);
}

TEST_F(TransactTest, AttemptsStartMoreThan100MsApart) {
    unit.InjectAlways(Fault::WrongLength());  // fails at once, so pacing alone spaces the attempts
    PlaceRequest(kUnitId);
    const std::uint64_t start = clock.NowMs();
    ASSERT_EQ(doc.Request(6, 7), 2);
    const std::vector<std::int64_t> times = WriteTimes(start);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_GT(times[0], 100);
    EXPECT_GT(times[1] - times[0], 100);
    EXPECT_GT(times[2] - times[1], 100);
    EXPECT_LT(times[2], 400);
}

TEST_F(TransactTest, CountsOutsideTheFrameBufferAreRefused) {
    PlaceRequest(kUnitId);
    for (int count : {0, -1, 118}) {
        EXPECT_EQ(doc.Transact(count, count + 1), 0) << count;
    }
    EXPECT_TRUE(port->Writes().empty());
}

TEST_F(TransactTest, WithoutAPortFails) {
    doc.m_hPort.reset();
    PlaceRequest(kUnitId);
    EXPECT_EQ(doc.Request(6, 7), 0);
}

TEST_F(TransactTest, ExtraBytesAfterTheReplyAreNotStored) {
    unit.SetBlock(0x40, {1, 2, 3, 4});
    PlaceRequest(0x40);
    doc.m_abFrame[2] = 0xEE;
    // Asking for two bytes of a longer reply: the second stored byte is taken
    // as the checksum and is wrong, nothing beyond it is touched.
    EXPECT_EQ(doc.Transact(2, 6), 0);
    EXPECT_EQ(doc.m_abFrame[0], 1);
    EXPECT_EQ(doc.m_abFrame[1], 2);
    EXPECT_EQ(doc.m_abFrame[2], 0xEE);
}

}  // namespace
