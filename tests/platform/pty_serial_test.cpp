// The real port on a pseudo-terminal pair: the test holds the master side as
// the unit would, the port opens the slave side by its path.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/serial_port.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using platform::SerialPort;
using platform::SerialTimeouts;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

// Gives each test a fresh pseudo-terminal pair with the port open on the slave side. Tests play
// the unit through PeerWrites and PeerReads on the master, and use the port through the Port
// helpers or directly.
class PtySerialTest : public testing::Test {
protected:
    void SetUp() override {
        // O_NOCTTY keeps the terminal from becoming the test process's controlling one. O_NONBLOCK
        // lets PeerReads come back when nothing has arrived, so that its deadline holds.
        m_master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        ASSERT_GE(m_master, 0);
        // Access has to be granted and the slave unlocked before its path can be opened.
        ASSERT_EQ(grantpt(m_master), 0);
        ASSERT_EQ(unlockpt(m_master), 0);
        // Copied into a string at once, because ptsname returns a buffer that a later call may
        // overwrite.
        m_slavePath = ptsname(m_master);
        termios state{};
        ASSERT_EQ(tcgetattr(m_master, &state), 0);
        cfmakeraw(&state);
        ASSERT_EQ(tcsetattr(m_master, TCSANOW, &state), 0);
        m_port = Open(m_slavePath);
        ASSERT_NE(m_port, nullptr) << m_error;
        ASSERT_TRUE(m_port->SetLineSettings(platform::LineSettings{})) << m_port->LastError();
    }
    void TearDown() override {
        // The port is closed first, while its peer still exists. This also runs after a failed
        // SetUp, so the master may still be -1.
        m_port.reset();
        if (m_master >= 0) {
            close(m_master);
        }
    }

    std::unique_ptr<SerialPort> Open(const std::string& name) {
        return platform::OpenSerialPort(name, m_error);
    }

    // All values are milliseconds. A read's total limit is multiplier times the bytes asked for
    // plus constant: 25 and 100 with 4 bytes give 200. The interval limits the gap between bytes,
    // and kNoInterval turns it off.
    void SetReadTimeouts(std::uint32_t interval, std::uint32_t multiplier, std::uint32_t constant) {
        SerialTimeouts timeouts;
        timeouts.readInterval = interval;
        timeouts.readTotalMultiplier = multiplier;
        timeouts.readTotalConstant = constant;
        ASSERT_TRUE(m_port->SetTimeouts(timeouts));
    }

    void PeerWrites(const Bytes& bytes) {
        ASSERT_EQ(write(m_master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    // What the peer receives within a second, up to count bytes.
    Bytes PeerReads(std::size_t count) {
        Bytes got;
        pollfd watched{m_master, POLLIN, 0};
        const auto deadline = steady_clock::now() + milliseconds(1000);
        // Each wait lasts at most 50 ms, so the deadline is looked at again even if nothing comes.
        // A wait without data leads to a failed read, which adds nothing.
        while (got.size() < count && steady_clock::now() < deadline && poll(&watched, 1, 50) >= 0) {
            std::uint8_t buffer[256];
            // Never takes more than is still wanted; further bytes stay queued for the next call.
            const ssize_t n = read(m_master, buffer, std::min(sizeof buffer, count - got.size()));
            if (n > 0) {
                got.insert(got.end(), buffer, buffer + n);
            }
        }
        return got;
    }

    Bytes PortReads(std::size_t count) {
        Bytes buffer(count);
        std::size_t got = 0;
        EXPECT_TRUE(m_port->Read(buffer.data(), count, got)) << m_port->LastError();
        // Cut to what really arrived, so comparing the result also checks the length.
        buffer.resize(got);
        return buffer;
    }

    bool PortWrites(const Bytes& bytes) {
        std::size_t written = 0;
        // A write counts only if it succeeded and took all the bytes.
        return m_port->Write(bytes.data(), bytes.size(), written) && written == bytes.size();
    }

    // Milliseconds a read of count bytes takes, and what it got.
    long TimedRead(std::size_t count, std::size_t& got) {
        Bytes buffer(count);
        const auto start = steady_clock::now();
        EXPECT_TRUE(m_port->Read(buffer.data(), count, got)) << m_port->LastError();
        return std::chrono::duration_cast<milliseconds>(steady_clock::now() - start).count();
    }

    int m_master = -1;
    std::string m_slavePath;
    std::string m_error;
    std::unique_ptr<SerialPort> m_port;
};

// Carriage return, XON, XOFF, Ctrl-C and the other characters a cooked
// terminal would translate, swallow or act on.
const Bytes kControlBytes = {0x0D, 0x0A, 0x11, 0x13, 0x03, 0x1A, 0x1C, 0x04, 0x15,
                             0x7F, 0x00, 0xFF, 0x0D, 0x0D, 0x11, 0x13, 0x03};

TEST_F(PtySerialTest, BytesPassUnchangedBothWays) {
    SetReadTimeouts(SerialTimeouts::kNoInterval, 0, 1000);
    ASSERT_TRUE(PortWrites(kControlBytes)) << m_port->LastError();
    // Asks for one byte more than was sent, so an added one, such as a line feed after a carriage
    // return, would show. The price is that the call waits out its full second.
    EXPECT_EQ(PeerReads(kControlBytes.size() + 1), kControlBytes);

    PeerWrites(kControlBytes);
    EXPECT_EQ(PortReads(kControlBytes.size()), kControlBytes);
}

TEST_F(PtySerialTest, LineSettingsThatAPtyDropsCountAsApplied) {
    // The second call differs from what the pty kept only by the parity.
    platform::LineSettings settings;
    ASSERT_TRUE(m_port->SetLineSettings(settings)) << m_port->LastError();
    // Reads back into the same object, so the later change of the rate starts from what the port
    // reports.
    ASSERT_TRUE(m_port->GetLineSettings(settings)) << m_port->LastError();
    EXPECT_EQ(settings.baudRate, 19200u);
    EXPECT_EQ(settings.dataBits, 8);
    EXPECT_EQ(settings.stopBits, 1);

    // Not a standard rate. It must be refused with an error that names it, unlike the settings a
    // pty silently drops.
    settings.baudRate = 12345;
    EXPECT_FALSE(m_port->SetLineSettings(settings));
    EXPECT_NE(m_port->LastError().find("12345 baud"), std::string::npos) << m_port->LastError();
}

TEST_F(PtySerialTest, ASecondOpenIsRefusedWhileTheFirstHoldsThePort) {
    EXPECT_EQ(Open(m_slavePath), nullptr);
    EXPECT_EQ(m_error, m_slavePath + " is in use by another program");

    m_port.reset();
    // The refusal must end with the port that caused it: once that one is released the same path
    // opens again.
    EXPECT_NE(Open(m_slavePath), nullptr) << m_error;
}

TEST_F(PtySerialTest, AWrittenRequestReachesThePeerEvenWhenAPurgeFollowsAtOnce) {
    const Bytes request = {0xF0, 0x02, 0x0D};
    // Whether a purge catches bytes still on their way out is a matter of timing, so a single pass
    // would prove little. Purging is meant for the input and must leave the request alone.
    for (int attempt = 0; attempt < 200; ++attempt) {
        ASSERT_TRUE(PortWrites(request)) << m_port->LastError();
        ASSERT_TRUE(m_port->Purge()) << m_port->LastError();
        ASSERT_EQ(PeerReads(request.size()), request) << "attempt " << attempt;
    }
}

TEST_F(PtySerialTest, PurgeDropsWhatWasReceived) {
    PeerWrites({1, 2, 3, 4, 5, 6, 7});
    std::uint32_t queued = 0;
    const auto deadline = steady_clock::now() + milliseconds(1000);
    // Waits until all seven bytes are queued. A purge before that would miss the late ones, and
    // they would turn up in the read below.
    while (m_port->QueuedInput(queued) && queued < 7 && steady_clock::now() < deadline) {
        usleep(1000);
    }
    EXPECT_EQ(queued, 7u);

    ASSERT_TRUE(m_port->Purge()) << m_port->LastError();
    ASSERT_TRUE(m_port->QueuedInput(queued));
    EXPECT_EQ(queued, 0u);
    // Nothing is expected, so a short total limit lets the empty read end after about 100 ms.
    SetReadTimeouts(SerialTimeouts::kNoInterval, 0, 100);
    EXPECT_EQ(PortReads(7), Bytes{});
}

TEST_F(PtySerialTest, ReadsEndByTheirTimeOuts) {
    // The limits of 180 and 400 ms surround a nominal 200, which the first three cases reach as
    // 200, 50 * 4 and 25 * 4 + 100. In the gap case two bytes come and the read ends about 100 ms
    // later, far short of its total of 2000. The last case gets all it asked for and must not wait
    // at all.
    struct Case {
        const char* what;
        std::uint32_t interval, multiplier, constant;
        Bytes sentBefore;
        std::size_t count;
        long minMs, maxMs;
        std::size_t got;
    };
    const Case cases[] = {
        {"total constant", SerialTimeouts::kNoInterval, 0, 200, {}, 8, 180, 400, 0},
        {"total per byte", SerialTimeouts::kNoInterval, 50, 0, {}, 4, 180, 400, 0},
        {"per byte plus constant", SerialTimeouts::kNoInterval, 25, 100, {}, 4, 180, 400, 0},
        {"part of the bytes", SerialTimeouts::kNoInterval, 0, 200, {9, 8}, 5, 180, 400, 2},
        {"gap after the bytes", 100, 0, 2000, {9, 8}, 5, 80, 400, 2},
        {"all bytes at once", SerialTimeouts::kNoInterval, 0, 2000, {1, 2, 3}, 3, 0, 150, 3},
    };
    for (const Case& c : cases) {
        // Drops whatever an earlier case left, which would otherwise count towards this one's
        // bytes.
        ASSERT_TRUE(m_port->Purge());
        SetReadTimeouts(c.interval, c.multiplier, c.constant);
        PeerWrites(c.sentBefore);
        std::size_t got = 0;
        const long elapsed = TimedRead(c.count, got);
        // Running out of time is no failure: the read still returns true and reports the bytes it
        // has, which may be none.
        EXPECT_EQ(got, c.got) << c.what;
        EXPECT_GE(elapsed, c.minMs) << c.what;
        EXPECT_LE(elapsed, c.maxMs) << c.what;
    }
}

TEST_F(PtySerialTest, AGapAfterTheFirstByteEndsARead) {
    // The gap counts only once a byte has come: before that the total holds.
    SetReadTimeouts(50, 0, 300);
    std::size_t got = 0;
    const long elapsed = TimedRead(4, got);
    EXPECT_EQ(got, 0u);
    // Had the 50 ms gap counted from the start, the read would have ended long before this; the
    // total of 300 has to end it.
    EXPECT_GE(elapsed, 280);
}

TEST_F(PtySerialTest, AWriteNobodyTakesEndsByItsTimeOut) {
    SerialTimeouts timeouts;
    timeouts.writeTotalConstant = 200;
    ASSERT_TRUE(m_port->SetTimeouts(timeouts));
    // One mebibyte is far more than the terminal buffers, and nobody reads the master, so the
    // write has to stall part of the way.
    const Bytes flood(1 << 20, 0x55);
    std::size_t written = 0;
    const auto start = steady_clock::now();
    EXPECT_FALSE(m_port->Write(flood.data(), flood.size(), written));
    const auto elapsed =
        std::chrono::duration_cast<milliseconds>(steady_clock::now() - start).count();
    EXPECT_LT(written, flood.size());
    EXPECT_GE(elapsed, 180);
    EXPECT_LE(elapsed, 400);
    EXPECT_NE(m_port->LastError().find("did not finish in time"), std::string::npos)
        << m_port->LastError();
}

TEST_F(PtySerialTest, AReadFailsOnceThePeerIsGone) {
    close(m_master);
    // Keeps TearDown from closing the same descriptor a second time.
    m_master = -1;
    // Far longer than the second allowed below, so a read that merely waited out its time would be
    // told apart from one that notices the hang-up.
    SetReadTimeouts(SerialTimeouts::kNoInterval, 0, 5000);
    Bytes buffer(4);
    std::size_t got = 0;
    const auto start = steady_clock::now();
    EXPECT_FALSE(m_port->Read(buffer.data(), buffer.size(), got));
    EXPECT_LT(steady_clock::now() - start, milliseconds(1000));
    EXPECT_FALSE(m_port->LastError().empty());
}

TEST_F(PtySerialTest, AComNameOpensTheDeviceItsVariableNames) {
    // The fixture's port still holds the slave, and a second open would be refused.
    m_port.reset();
    setenv("QV_COM3", m_slavePath.c_str(), 1);
    EXPECT_EQ(platform::ResolvePortName("COM3"), m_slavePath);
    m_port = Open("COM3");
    // Removed before the check, which leaves the test on failure and would otherwise leave the
    // variable set for later tests.
    unsetenv("QV_COM3");
    ASSERT_NE(m_port, nullptr) << m_error;
    ASSERT_TRUE(PortWrites({0xF2, 0x02, 0x0B})) << m_port->LastError();
    EXPECT_EQ(PeerReads(3), (Bytes{0xF2, 0x02, 0x0B}));
}

}  // namespace
