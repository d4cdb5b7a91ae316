#include "document/link/LinkIo.h"

#include <algorithm>
#include <utility>

#include "platform/clock.h"

namespace unitlink {

namespace {
constexpr std::int64_t kGatherSeconds = 3;

std::function<void()>& WaitPump() {
    static std::function<void()> pump;
    return pump;
}
std::uint32_t g_lastPumpTick = 0;
}  // namespace

void SetWaitPump(std::function<void()> pump) {
    WaitPump() = std::move(pump);
    g_lastPumpTick = platform::AppClock().TickCount();
}

void PumpWhileWaiting() {
    if (!WaitPump())
        return;
    const std::uint32_t now = platform::AppClock().TickCount();
    if (now - g_lastPumpTick < kPumpEveryMs)
        return;
    g_lastPumpTick = now;
    WaitPump()();
}

void WaitPast(std::uint32_t referenceTick, std::uint32_t milliseconds) {
    platform::Clock& clock = platform::AppClock();
    const std::uint32_t due = referenceTick + milliseconds + 1;
    for (;;) {
        const std::uint32_t elapsed = clock.TickCount() - referenceTick;
        if (elapsed > milliseconds)
            return;
        // The last slice, a whole one, ends on the due tick itself: the events
        // handled before it and a sleep that ran late have its length to use up
        // instead of making the wait longer.
        const std::uint32_t left = milliseconds + 1 - elapsed;
        if (left <= kPumpEveryMs) {
            clock.WaitUntil(due);
            return;
        }
        clock.Wait(std::min(left - kPumpEveryMs, kPumpEveryMs));
        PumpWhileWaiting();
    }
}

bool WriteAll(platform::SerialPort& port, const std::uint8_t* data, std::size_t count) {
    std::size_t written = 0;
    return port.Write(data, count, written) && written == count;
}

bool ReadByte(platform::SerialPort& port, std::uint8_t& byte) {
    std::size_t got = 0;
    return port.Read(&byte, 1, got) && got == 1;
}

std::uint32_t AnswerWindowMs(const platform::SerialTimeouts& timeouts, int maxReads) {
    const std::uint64_t oneRead =
        std::uint64_t{timeouts.readTotalMultiplier} + timeouts.readTotalConstant;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(
        oneRead * static_cast<std::uint64_t>(maxReads), kAnswerWindowCapMs));
}

namespace {

// With a pump installed, a read's time-out is spent watching the queue in
// steps of a millisecond, so that the windows repaint while the unit is
// silent; true when a byte waits to be read. Without one the read itself waits.
bool ByteQueuedWithin(platform::SerialPort& port, std::uint32_t milliseconds) {
    if (!WaitPump())
        return true;
    platform::Clock& clock = platform::AppClock();
    const std::uint32_t start = clock.TickCount();
    for (;;) {
        std::uint32_t queued = 0;
        if (!port.QueuedInput(queued) || queued > 0)
            return true;  // a failed query is left to the read to report
        if (clock.TickCount() - start >= milliseconds)
            return false;
        clock.Wait(1);
        PumpWhileWaiting();
    }
}

}  // namespace

Awaited AwaitByte(platform::SerialPort& port, const platform::SerialTimeouts& timeouts,
                  std::uint8_t wanted, int maxReads, bool& heard) {
    platform::Clock& clock = platform::AppClock();
    const std::uint32_t start = clock.TickCount();
    const std::uint32_t window = AnswerWindowMs(timeouts, maxReads);
    for (int i = 0; i < maxReads; ++i) {
        if (i > 0 && clock.TickCount() - start >= window)
            return Awaited::Missing;
        if (!ByteQueuedWithin(port, AnswerWindowMs(timeouts, 1)))
            continue;  // this read's time-out passed without a byte
        std::uint8_t byte = 0;
        std::size_t got = 0;
        if (!port.Read(&byte, 1, got))
            return Awaited::ReadFailed;
        PumpWhileWaiting();
        if (got == 0)
            continue;
        heard = true;
        if (byte == wanted)
            return Awaited::Found;
    }
    return Awaited::Missing;
}

LinkFault AwaitAck(platform::SerialPort& port, const platform::SerialTimeouts& timeouts,
                   int maxReads) {
    bool heard = false;
    const Awaited ack = AwaitByte(port, timeouts, kAckCommand, maxReads, heard);
    if (ack == Awaited::ReadFailed)
        return LinkFault::PortFailed;
    if (ack == Awaited::Missing)
        return heard ? LinkFault::BadReply : LinkFault::NoAnswer;
    std::uint8_t rest[2] = {};
    std::size_t got = 0;
    if (!port.Read(rest, sizeof rest, got))
        return LinkFault::PortFailed;
    return got == sizeof rest && rest[0] == kAckLength && rest[1] == kAckChecksum
               ? LinkFault::None
               : LinkFault::BadReply;
}

int GatherReply(platform::SerialPort& port, std::uint8_t* dest, int count) {
    platform::Clock& clock = platform::AppClock();
    const std::int64_t start = clock.WholeSeconds();
    int stored = 0;
    while (stored < count && clock.WholeSeconds() - start < kGatherSeconds) {
        std::uint32_t queued = 0;
        if (!port.QueuedInput(queued))
            break;
        if (queued == 0) {
            clock.Wait(1);  // poll the queue, not the processor
            PumpWhileWaiting();
            continue;
        }
        const std::size_t wanted =
            std::min<std::size_t>(queued, static_cast<std::size_t>(count - stored));
        std::size_t got = 0;
        if (!port.Read(dest + stored, wanted, got))
            break;
        stored += static_cast<int>(got);
    }
    return stored;
}

}  // namespace unitlink
