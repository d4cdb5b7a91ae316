/*
 * Checks the simulated serial port that other tests talk through. Bytes are scheduled on a virtual
 * clock, and a read moves that clock forward until its count, a gap or a total time ends it, so
 * waiting costs no real time. Writes are recorded and passed to a peer that can schedule an
 * answer. The last test checks the opener that hands out such ports in place of real ones while it
 * exists.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/headless/fake_serial_port.h"

namespace {

using platform::SerialTimeouts;
using platform::headless::FakeSerialPort;
using Bytes = std::vector<std::uint8_t>;

class FakeSerialPortTest : public ::testing::Test {
protected:
    // Reads count bytes; returns them and the virtual time the read took.
    std::pair<Bytes, std::uint64_t> ReadTimed(std::size_t count) {
        // The buffer has room for the full request and is cut to what came, so a timed-out read
        // compares as a shorter list.
        Bytes buffer(count);
        std::size_t got = 0;
        const std::uint64_t start = clock.NowMs();
        EXPECT_TRUE(port.Read(buffer.data(), count, got));
        buffer.resize(got);
        return {buffer, clock.NowMs() - start};
    }
    std::uint32_t Queued() {
        std::uint32_t count = 0;
        EXPECT_TRUE(port.QueuedInput(count));
        return count;
    }

    platform::VirtualClock clock;
    FakeSerialPort port{clock};
};

struct ReadCase {
    const char* name;
    SerialTimeouts timeouts;
    std::size_t count;
    Bytes received;
    std::uint64_t took;
    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
};

class FakeSerialReadTest : public FakeSerialPortTest,
                           public ::testing::WithParamInterface<ReadCase> {};

// Bytes 1 2 arrive at 10 ms, byte 3 at 300 ms, byte 4 at 2000 ms.
TEST_P(FakeSerialReadTest, EndsByCountGapOrTotal) {
    port.DeliverAfter(10, {1, 2});
    port.DeliverAfter(300, {3});
    port.DeliverAfter(2000, {4});
    port.SetTimeouts(GetParam().timeouts);
    auto [bytes, took] = ReadTimed(GetParam().count);
    EXPECT_EQ(bytes, GetParam().received);
    EXPECT_EQ(took, GetParam().took);
}

// Switches the gap limit off, leaving a read to end by its count or its total time.
constexpr std::uint32_t kNone = SerialTimeouts::kNoInterval;

// The total time is the per-byte part times the count, plus the constant: 100 x 4 = 400 ms lets
// byte 3 in but not byte 4. The gap runs only after a byte has come: bytes at 10 ms and a limit of
// 50 end the read at 60, while a limit of 500 bridges the 290 ms to byte 3.
INSTANTIATE_TEST_SUITE_P(
    Timeouts, FakeSerialReadTest,
    ::testing::Values(ReadCase{"CountReached", {kNone, 0, 1000, 0, 0}, 2, {1, 2}, 10},
                      ReadCase{"TotalConstant", {kNone, 0, 1000, 0, 0}, 4, {1, 2, 3}, 1000},
                      ReadCase{"TotalPerByte", {kNone, 100, 0, 0, 0}, 4, {1, 2, 3}, 400},
                      ReadCase{"GapAfterTheFirstBytes", {50, 0, 0, 0, 0}, 4, {1, 2}, 60},
                      ReadCase{"GapLongEnough", {500, 0, 0, 0, 0}, 3, {1, 2, 3}, 300},
                      ReadCase{"NoLimitWaitsForAll", {kNone, 0, 0, 0, 0}, 4, {1, 2, 3, 4}, 2000}),
    [](const auto& info) { return std::string(info.param.name); });

// Nothing is scheduled and no time limit is set, so a real port would block. The simulated one
// throws, and the test stops instead of hanging.
TEST_F(FakeSerialPortTest, AReadThatWouldNeverEndIsAFaultOfTheTest) {
    port.SetTimeouts({kNone, 0, 0, 0, 0});
    std::uint8_t byte = 0;
    std::size_t got = 0;
    EXPECT_THROW(port.Read(&byte, 1, got), std::logic_error);
}

TEST_F(FakeSerialPortTest, QueuedInputCountsOnlyWhatHasArrived) {
    port.DeliverAfter(0, {1, 2});
    port.DeliverAfter(50, {3});
    EXPECT_EQ(Queued(), 2u);
    clock.Advance(50);
    EXPECT_EQ(Queued(), 3u);
}

// A purge drops what the driver holds; bytes still on their way arrive later.
TEST_F(FakeSerialPortTest, PurgeKeepsBytesNotYetArrived) {
    port.DeliverAfter(0, {1, 2});
    port.DeliverAfter(50, {3});
    ASSERT_TRUE(port.Purge());
    EXPECT_EQ(Queued(), 0u);
    clock.Advance(50);
    EXPECT_EQ(Queued(), 1u);
}

// Delivery goes by the due time first and by the order of the calls second, so the chunk scheduled
// last is read first.
TEST_F(FakeSerialPortTest, ChunksDueAtTheSameTimeKeepTheirOrder) {
    port.DeliverAfter(20, {1});
    port.DeliverAfter(20, {2});
    port.DeliverAfter(10, {3});
    port.SetTimeouts({kNone, 0, 100, 0, 0});
    EXPECT_EQ(ReadTimed(3).first, (Bytes{3, 1, 2}));
}

TEST_F(FakeSerialPortTest, WritesReachThePeerAndAreRecorded) {
    Bytes seen;
    // The peer is called from within Write, so what it saw can be checked as soon as Write
    // returns. Its answer is due 5 ms later and therefore counts as pending.
    port.SetPeer([&](FakeSerialPort& p, const Bytes& written) {
        seen = written;
        p.DeliverAfter(5, {0xAA});
    });
    // Moves off the clock's start, so a write stamped with zero would be noticed.
    clock.Advance(7);
    const Bytes out{1, 2, 3};
    std::size_t written = 0;
    ASSERT_TRUE(port.Write(out.data(), out.size(), written));
    EXPECT_EQ(written, 3u);
    EXPECT_EQ(seen, out);
    ASSERT_EQ(port.Writes().size(), 1u);
    EXPECT_EQ(port.Writes()[0].atMs, clock.NowMs());
    EXPECT_EQ(port.Writes()[0].bytes, out);
    EXPECT_EQ(port.PendingBytes(), 1u);
}

// A failed write must not appear in the record, or a test counting requests would count ones that
// never left.
TEST_F(FakeSerialPortTest, InjectedFailuresFailWithAReason) {
    port.FailWrites(true);
    port.FailReads(true);
    const std::uint8_t byte = 1;
    std::uint8_t in = 0;
    std::size_t count = 0;
    EXPECT_FALSE(port.Write(&byte, 1, count));
    EXPECT_FALSE(port.Read(&in, 1, count));
    EXPECT_FALSE(port.LastError().empty());
    EXPECT_TRUE(port.Writes().empty());
}

TEST_F(FakeSerialPortTest, TheOpenerHandsOutFakePortsUntilItEnds) {
    std::string error;
    {
        // Takes the place of the real opener for this block only; its destruction at the closing
        // brace puts the real one back.
        platform::headless::FakeSerialOpener opener(clock);
        int attached = 0;
        opener.onOpen = [&](FakeSerialPort&) { ++attached; };
        auto opened = platform::OpenSerialPort("COM3", error);
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(attached, 1);
        EXPECT_EQ(opener.OpenPorts(), 1);
        EXPECT_EQ(opener.LastPort(), opened.get());
        // The opener follows the ports it handed out: once the caller destroys one, it is no
        // longer counted and LastPort is null instead of a dangling pointer.
        opened.reset();
        EXPECT_EQ(opener.OpenPorts(), 0);
        EXPECT_EQ(opener.LastPort(), nullptr);

        opener.FailOpen("in use");
        EXPECT_EQ(platform::OpenSerialPort("COM4", error), nullptr);
        EXPECT_EQ(error, "in use");
        // A refused attempt is recorded by name as well.
        EXPECT_EQ(opener.OpenedNames(), (std::vector<std::string>{"COM3", "COM4"}));
    }
    // Cleared so that the text checked at the end cannot be the "in use" left from before.
    error.clear();
    // The real opener is back: a name that stands for nothing fails with its own reason.
    EXPECT_EQ(platform::OpenSerialPort("/nonexistent/port", error), nullptr);
    EXPECT_FALSE(error.empty());
}

}  // namespace
