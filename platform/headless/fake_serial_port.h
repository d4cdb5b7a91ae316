#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/serial_port.h"

namespace platform::headless {

// A serial port on a virtual clock. What the program writes leaves at once
// (no transmission time) and goes to the peer; the peer (or the test)
// schedules bytes that arrive at virtual times. A read that lacks bytes moves the clock on to the
// next arrival or to its time-out, whichever comes first, exactly as a blocking read would spend
// the time. Purge drops what has arrived, as a driver does; bytes scheduled
// for later are still on the wire and arrive afterwards.
class FakeSerialPort : public SerialPort {
public:
    using Peer =
        std::function<void(FakeSerialPort& port, const std::vector<std::uint8_t>& written)>;

    struct WriteRecord {
        std::uint64_t atMs = 0;  // virtual time of the write
        std::vector<std::uint8_t> bytes;
    };

    explicit FakeSerialPort(VirtualClock& clock);
    ~FakeSerialPort() override;

    VirtualClock& Clock() const { return m_clock; }
    void SetPeer(Peer peer) { m_peer = std::move(peer); }
    // Called when the program closes (destroys) the port.
    std::function<void()> onClose;

    // Bytes that arrive delayMs after now (0: available at once).
    void DeliverAfter(std::uint64_t delayMs, const std::vector<std::uint8_t>& bytes);

    // Failure injection; each holds until cleared.
    void FailWrites(bool fail) { m_failWrites = fail; }
    void FailReads(bool fail) { m_failReads = fail; }
    void FailLineSettings(bool fail) { m_failLineSettings = fail; }
    void FailTimeouts(bool fail) { m_failTimeouts = fail; }

    const std::vector<WriteRecord>& Writes() const { return m_writes; }
    const SerialTimeouts& CurrentTimeouts() const { return m_timeouts; }
    const LineSettings& CurrentLineSettings() const { return m_line; }
    int PurgeCount() const { return m_purges; }
    // Bytes scheduled, arrived or not, and not yet read or purged.
    std::size_t PendingBytes() const { return m_input.size(); }

    // SerialPort
    bool GetLineSettings(LineSettings& settings) override;
    bool SetLineSettings(const LineSettings& settings) override;
    bool GetTimeouts(SerialTimeouts& timeouts) override;
    bool SetTimeouts(const SerialTimeouts& timeouts) override;
    bool Purge() override;
    bool QueuedInput(std::uint32_t& count) override;
    bool Read(std::uint8_t* buffer, std::size_t count, std::size_t& got) override;
    bool Write(const std::uint8_t* data, std::size_t count, std::size_t& written) override;
    std::string LastError() const override { return m_lastError; }

private:
    struct Arrival {
        std::uint64_t atMs;
        std::uint8_t byte;
    };

    std::size_t Arrived() const;
    bool Fail(const std::string& why);

    VirtualClock& m_clock;
    Peer m_peer;
    std::deque<Arrival> m_input;  // in arrival order
    std::vector<WriteRecord> m_writes;
    SerialTimeouts m_timeouts;
    LineSettings m_line;
    std::string m_lastError;
    int m_purges = 0;
    bool m_failWrites = false;
    bool m_failReads = false;
    bool m_failLineSettings = false;
    bool m_failTimeouts = false;
};

// Makes platform::OpenSerialPort hand out fake ports while it lives; the
// real opener comes back when it ends.
class FakeSerialOpener {
public:
    explicit FakeSerialOpener(VirtualClock& clock);
    ~FakeSerialOpener();
    FakeSerialOpener(const FakeSerialOpener&) = delete;
    FakeSerialOpener& operator=(const FakeSerialOpener&) = delete;

    // Opens fail with this reason while it is not empty.
    void FailOpen(std::string reason) { m_failReason = std::move(reason); }
    // Runs on every port handed out, before the program sees it (to attach a peer).
    std::function<void(FakeSerialPort&)> onOpen;

    const std::vector<std::string>& OpenedNames() const { return m_names; }  // every attempt
    int OpenPorts() const { return m_state->open; }  // handed out and not yet closed
    // The newest port handed out; null once it is closed.
    FakeSerialPort* LastPort() const { return m_state->last; }

private:
    // Shared with the ports, which may outlive the opener.
    struct State {
        int open = 0;
        FakeSerialPort* last = nullptr;
    };

    VirtualClock& m_clock;
    std::string m_failReason;
    std::vector<std::string> m_names;
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

}  // namespace platform::headless
