#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "document/LinkState.h"
#include "platform/serial_port.h"

// Byte-level steps shared by every exchange with the unit.
namespace unitlink {

inline constexpr std::uint8_t kAckCommand = 0xF2;
inline constexpr std::uint8_t kAckLength = 0x02;
inline constexpr std::uint8_t kAckChecksum = 0x0B;

// Consecutive attempts of a paced exchange start more than this apart.
inline constexpr std::uint32_t kPacingMs = 100;

// Marks the link busy for one exchange. The port is shared by timers that
// run inside modal loops; a second exchange must not interleave its bytes
// with one in progress, so it is refused instead.
class LinkLock {
public:
    explicit LinkLock(bool& busy) : m_busy(busy), m_acquired(!busy) { m_busy = true; }
    ~LinkLock() {
        if (m_acquired)
            m_busy = false;
    }
    LinkLock(const LinkLock&) = delete;
    LinkLock& operator=(const LinkLock&) = delete;
    bool Acquired() const { return m_acquired; }

private:
    bool& m_busy;
    bool m_acquired;
};

// While a transfer run lives, the link's waits on the unit let the windows
// repaint through this (at most every kPumpEveryMs); null: nothing runs.
inline constexpr std::uint32_t kPumpEveryMs = 50;
void SetWaitPump(std::function<void()> pump);
void PumpWhileWaiting();

// Waits on the application clock until more than milliseconds have passed
// since the reference tick.
void WaitPast(std::uint32_t referenceTick, std::uint32_t milliseconds);

// Writes all bytes; false when the write failed or came short.
bool WriteAll(platform::SerialPort& port, const std::uint8_t* data, std::size_t count);

// Reads one byte within the port's time-outs.
bool ReadByte(platform::SerialPort& port, std::uint8_t& byte);

// How the search for one byte among the unit's next bytes ended.
enum class Awaited { Found, Missing, ReadFailed };

// The longest an attempt waits for the unit's answer to begin: a unit that
// has sent nothing for a second is not answering, and a lost unit must be
// reported within seconds, not after twenty read time-outs of one second.
inline constexpr std::uint32_t kAnswerWindowCapMs = 1000;

// The attempt's window for maxReads single-byte reads under these time-outs:
// their time-outs added up, at most kAnswerWindowCapMs.
std::uint32_t AnswerWindowMs(const platform::SerialTimeouts& timeouts, int maxReads);

// Reads single bytes, at most maxReads, until one equals wanted. A read that
// brings nothing does not end the search: the unit may answer anywhere in the
// attempt's window (AnswerWindowMs), which only ends it. heard is set (never
// cleared) once a read brought a byte.
Awaited AwaitByte(platform::SerialPort& port, const platform::SerialTimeouts& timeouts,
                  std::uint8_t wanted, int maxReads, bool& heard);

// Looks for the acknowledge F2 02 0B among the unit's next bytes (its F2 within
// maxReads reads, see AwaitByte). None when it came; anything but 02 0B after
// the F2 is no acknowledge.
LinkFault AwaitAck(platform::SerialPort& port, const platform::SerialTimeouts& timeouts,
                   int maxReads);

// Stores the bytes that arrive into dest until count are there or the
// whole-second clock has moved on 3 s (so 2 to 3 s of waiting); a failed
// queue query or read ends it early. Returns the number stored.
int GatherReply(platform::SerialPort& port, std::uint8_t* dest, int count);

}  // namespace unitlink
