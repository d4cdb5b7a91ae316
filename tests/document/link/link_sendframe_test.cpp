/*
 * Checks how SendFrame writes the prepared frame buffer and waits for the unit's acknowledge.
 * Faults injected into the simulated unit decide what comes back, and the tests then compare the
 * result, the number of attempts and the virtual times of the writes. A failed attempt is repeated
 * up to three in all, with a pause between starts.
 */
#include <string>

#include "tests/document/link/link_fixture.h"

namespace {

using unitsim::Fault;

// The unit's initialization frame: command F6, one data byte 00.
const std::vector<std::uint8_t> kInitFrame{0xF6, 0x03, 0x00, 0x06};

class SendFrameTest : public LinkTest {
protected:
    // Placed once for the whole test: repeated sends and retries rely on the buffer keeping its
    // contents.
    SendFrameTest() { PlaceFrame(kInitFrame); }
    int Send(int flag = 0) { return doc.SendFrame(static_cast<int>(kInitFrame.size()), flag); }
};

TEST_F(SendFrameTest, WritesTheFrameAndTakesTheAcknowledge) {
    ASSERT_EQ(Send(), 1);
    ASSERT_EQ(unit.FramesReceived().size(), 1u);
    EXPECT_EQ(unit.FramesReceived()[0].bytes, kInitFrame);
}

struct AnswerCase {
    const char* name;
    Fault fault;
    int result;
    int attempts;
    friend void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }
};

class SendFrameAnswerTest : public SendFrameTest,
                            public ::testing::WithParamInterface<AnswerCase> {};

// Only F2 02 0B acknowledges; an F2 followed by anything else fails the attempt.
TEST_P(SendFrameAnswerTest, ResultAndAttempts) {
    unit.InjectAlways(GetParam().fault);
    EXPECT_EQ(Send(), GetParam().result);
    EXPECT_EQ(unit.CountReceived(0xF6), GetParam().attempts);
}

// The acknowledge is looked for in twenty bytes: after 19 stray bytes its F2 is the twentieth and
// still counts, after 20 it comes too late.
INSTANTIATE_TEST_SUITE_P(
    Answers, SendFrameAnswerTest,
    ::testing::Values(AnswerCase{"AckAfterNineteenStrayBytes", Fault::Stray(19), 1, 1},
                      AnswerCase{"AckAfterTwentyStrayBytes", Fault::Stray(20), 0, 3},
                      AnswerCase{"F2_02_0C", Fault::Ack({0xF2, 0x02, 0x0C}), 0, 3},
                      AnswerCase{"F2_03_0B", Fault::Ack({0xF2, 0x03, 0x0B}), 0, 3},
                      AnswerCase{"F2Alone", Fault::Ack({0xF2}), 0, 3},
                      AnswerCase{"Silence", Fault::Silence(), 0, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SendFrameTest, ANonZeroFlagWritesAtOnceAndZeroWaitsFirst) {
    const std::uint64_t start = clock.NowMs();
    // The flagged send goes first, at time 0, so the second one has a recent write to keep its
    // distance from.
    ASSERT_EQ(Send(1), 1);
    ASSERT_EQ(Send(0), 1);
    const std::vector<std::int64_t> times = WriteTimes(start);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_EQ(times[0], 0);
    EXPECT_GT(times[1] - times[0], 100);
}

TEST_F(SendFrameTest, AttemptsStartMoreThan100MsApartWhateverTheFlag) {
    unit.InjectAlways(Fault::Ack({0xF2, 0x02, 0x0C}));  // fails at once
    for (int flag : {0, 1}) {
        // The port's list of writes grows over both rounds, so each round looks at its own three
        // from this index on. Earlier writes come out with negative times relative to the new
        // start.
        const std::size_t before = port->Writes().size();
        const std::uint64_t start = clock.NowMs();
        ASSERT_EQ(Send(flag), 0);
        const std::vector<std::int64_t> times = WriteTimes(start);
        ASSERT_EQ(times.size() - before, 3u);
        EXPECT_GT(times[before + 1] - times[before], 100) << flag;
        EXPECT_GT(times[before + 2] - times[before + 1], 100) << flag;
    }
}

TEST_F(SendFrameTest, SilenceCostsEachAttemptItsWholeWindow) {
    unit.InjectAlways(Fault::Silence());
    const std::uint64_t start = clock.NowMs();
    ASSERT_EQ(Send(), 0);
    // The first attempt after the 101 ms pacing, each waiting its 20 reads of
    // 16 ms per byte + 16 ms for an acknowledge that may come late.
    EXPECT_EQ(WriteTimes(start), (std::vector<std::int64_t>{101, 741, 1381}));
    EXPECT_EQ(clock.NowMs() - start, 2021u);
}

TEST_F(SendFrameTest, AFrameFillingTheWholeBufferIsSent) {
    // 114 data bytes plus command, length and checksum make 117, the size of the buffer and the
    // largest count accepted.
    const std::vector<std::uint8_t> frame =
        unitsim::MakeFrame(0x50, std::vector<std::uint8_t>(114, 0x33));
    ASSERT_EQ(frame.size(), sizeof doc.m_abFrame);
    PlaceFrame(frame);
    EXPECT_EQ(doc.SendFrame(117, 1), 1);
    EXPECT_EQ(unit.FramesReceived().back().bytes, frame);
}

TEST_F(SendFrameTest, CountsOutsideTheFrameBufferAreRefused) {
    // 118 is the first count past the buffer. A refusal must come before anything is written, not
    // after a partial frame.
    for (int count : {0, -3, 118, 1000}) {
        EXPECT_EQ(doc.SendFrame(count, 1), 0) << count;
    }
    EXPECT_TRUE(port->Writes().empty());
}

}  // namespace
