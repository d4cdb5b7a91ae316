/*
 * Simulates a serial port on a virtual clock, so that time-outs pass without real waiting.
 * DeliverAfter queues bytes with their due times; Read takes those already due, then moves the
 * clock to the next byte or deadline. Write records the data and hands it to the peer, if set,
 * which can queue a reply. The opener installs itself as the source of ports and tracks the open
 * ones through their onClose callbacks.
 */
#include "platform/headless/fake_serial_port.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace platform::headless {

namespace {
constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();
}  // namespace

FakeSerialPort::FakeSerialPort(VirtualClock& clock) : m_clock(clock) {}

FakeSerialPort::~FakeSerialPort() {
    if (onClose)
        onClose();
}

// Keeps m_input sorted by due time, which Arrived and Read rely on. With bytes due at 5 and 10, a
// new chunk due at 5 goes between them.
void FakeSerialPort::DeliverAfter(std::uint64_t delayMs, const std::vector<std::uint8_t>& bytes) {
    const std::uint64_t at = m_clock.NowMs() + delayMs;
    // Later chunks never overtake earlier ones due at the same time.
    auto pos = std::upper_bound(m_input.begin(), m_input.end(), at,
                                [](std::uint64_t t, const Arrival& a) { return t < a.atMs; });
    std::vector<Arrival> chunk;
    for (std::uint8_t b : bytes)
        chunk.push_back({at, b});
    m_input.insert(pos, chunk.begin(), chunk.end());
}

// Counts the leading bytes that are due; one due exactly now has arrived.
std::size_t FakeSerialPort::Arrived() const {
    const std::uint64_t now = m_clock.NowMs();
    return static_cast<std::size_t>(std::find_if(m_input.begin(), m_input.end(),
                                                 [now](const Arrival& a) { return a.atMs > now; }) -
                                    m_input.begin());
}

bool FakeSerialPort::Fail(const std::string& why) {
    m_lastError = why;
    return false;
}

bool FakeSerialPort::GetLineSettings(LineSettings& settings) {
    if (m_failLineSettings)
        return Fail("line settings refused (simulated)");
    settings = m_line;
    return true;
}

bool FakeSerialPort::SetLineSettings(const LineSettings& settings) {
    if (m_failLineSettings)
        return Fail("line settings refused (simulated)");
    m_line = settings;
    return true;
}

bool FakeSerialPort::GetTimeouts(SerialTimeouts& timeouts) {
    if (m_failTimeouts)
        return Fail("time-outs refused (simulated)");
    timeouts = m_timeouts;
    return true;
}

bool FakeSerialPort::SetTimeouts(const SerialTimeouts& timeouts) {
    if (m_failTimeouts)
        return Fail("time-outs refused (simulated)");
    m_timeouts = timeouts;
    return true;
}

bool FakeSerialPort::Purge() {
    ++m_purges;
    // Bytes due later stay queued and still arrive after the purge.
    m_input.erase(m_input.begin(), m_input.begin() + static_cast<std::ptrdiff_t>(Arrived()));
    return true;
}

bool FakeSerialPort::QueuedInput(std::uint32_t& count) {
    count = static_cast<std::uint32_t>(Arrived());
    return true;
}

bool FakeSerialPort::Read(std::uint8_t* buffer, std::size_t count, std::size_t& got) {
    got = 0;
    if (m_failReads)
        return Fail("read failed (simulated)");
    const std::uint64_t start = m_clock.NowMs();
    // Both values at zero mean no total limit, not an immediate time-out.
    const bool hasTotal = m_timeouts.readTotalMultiplier != 0 || m_timeouts.readTotalConstant != 0;
    // Starting at 100 with multiplier 2, constant 50 and count 10, the deadline is 100 + 20 + 50 =
    // 170.
    const std::uint64_t totalDeadline =
        hasTotal ? start + std::uint64_t{m_timeouts.readTotalMultiplier} * count +
                       m_timeouts.readTotalConstant
                 : kNever;
    // Stays unlimited until a byte comes, so the gap limit cannot end a read that has received
    // nothing.
    std::uint64_t gapDeadline = kNever;
    for (;;) {
        const std::size_t take = std::min(Arrived(), count - got);
        for (std::size_t i = 0; i < take; ++i)
            buffer[got++] = m_input[i].byte;
        m_input.erase(m_input.begin(), m_input.begin() + static_cast<std::ptrdiff_t>(take));
        if (got == count)
            return true;
        // The gap limit counts from the last byte received.
        if (take > 0 && m_timeouts.HasIntervalLimit()) {
            gapDeadline = m_clock.NowMs() + m_timeouts.readInterval;
        }
        const std::uint64_t deadline = std::min(totalDeadline, gapDeadline);
        const std::uint64_t next = m_input.empty() ? kNever : m_input.front().atMs;
        // A byte due exactly at the deadline is still received. All due bytes were taken above, so
        // next lies after the present and the subtraction cannot wrap. The kNever test keeps an
        // empty queue without limits from advancing the clock to its end.
        if (next <= deadline && next != kNever) {
            m_clock.Advance(next - m_clock.NowMs());
            continue;
        }
        if (deadline == kNever) {
            // A real port would hang here; in a test that is a fault of the caller.
            throw std::logic_error(
                "FakeSerialPort: read without time-outs waits for bytes that never come");
        }
        m_clock.Advance(deadline - m_clock.NowMs());
        // A time-out counts as success; the caller learns of a short read from got being below
        // count.
        return true;
    }
}

bool FakeSerialPort::Write(const std::uint8_t* data, std::size_t count, std::size_t& written) {
    written = 0;
    if (m_failWrites)
        return Fail("write failed (simulated)");
    std::vector<std::uint8_t> bytes(data, data + count);
    // Recorded before the peer runs, so writes the peer causes in turn are listed after this one.
    m_writes.push_back({m_clock.NowMs(), bytes});
    written = count;
    if (m_peer)
        m_peer(*this, bytes);
    return true;
}

FakeSerialOpener::FakeSerialOpener(VirtualClock& clock) : m_clock(clock) {
    SetSerialOpener(
        [this](const std::string& name, std::string& error) -> std::unique_ptr<SerialPort> {
            // Refused attempts are listed too.
            m_names.push_back(name);
            if (!m_failReason.empty()) {
                error = m_failReason;
                return nullptr;
            }
            auto port = std::make_unique<FakeSerialPort>(m_clock);
            // The callback holds the shared state, not the opener, so a port may be closed after
            // the opener has gone.
            std::shared_ptr<State> state = m_state;
            FakeSerialPort* raw = port.get();
            port->onClose = [state, raw] {
                --state->open;
                // If A and then B were opened, closing A leaves last at B.
                if (state->last == raw)
                    state->last = nullptr;
            };
            ++state->open;
            state->last = raw;
            // Runs before the caller gets the port, so input or failures can be set up ahead of
            // its first call.
            if (onOpen)
                onOpen(*port);
            return port;
        });
}

FakeSerialOpener::~FakeSerialOpener() {
    // The installed function captures this object and must not outlast it.
    SetSerialOpener({});
}

}  // namespace platform::headless
