#pragma once

#include <cstdint>

namespace platform {

// A day of the calendar.
struct CalendarDate {
    int year = 1999;
    int month = 7;  // 1-12
    int day = 15;   // 1-31
};

// Monotonic time as the program sees it. The program's busy waits become
// waits on this clock, so tests run them on a virtual clock at no real cost.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start; wraps around at 2^32.
    virtual std::uint32_t TickCount() = 0;
    // Whole seconds since an arbitrary start (the coarse clock of the gathering loops).
    virtual std::int64_t WholeSeconds() = 0;
    // Blocks for the given time without processing events.
    virtual void Wait(std::uint32_t milliseconds) = 0;
    // Blocks without processing events until TickCount() reaches tick (by
    // difference, across the wrap), ending within a millisecond of that moment;
    // a tick already reached returns at once.
    virtual void WaitUntil(std::uint32_t tick) = 0;
    // The local date (printed page headers carry it).
    virtual CalendarDate Today();
};

// The real monotonic clock.
Clock& SystemClock();

// A clock that only moves when told to: Wait() advances it at once.
class VirtualClock : public Clock {
public:
    std::uint32_t TickCount() override { return static_cast<std::uint32_t>(m_nowMs); }
    std::int64_t WholeSeconds() override { return static_cast<std::int64_t>(m_nowMs / 1000); }
    void Wait(std::uint32_t milliseconds) override { m_nowMs += milliseconds; }
    void WaitUntil(std::uint32_t tick) override {
        const auto ahead = static_cast<std::int32_t>(tick - TickCount());
        if (ahead > 0)
            m_nowMs += static_cast<std::uint64_t>(ahead);
    }
    void Advance(std::uint64_t milliseconds) { m_nowMs += milliseconds; }
    CalendarDate Today() override { return m_today; }
    void SetToday(CalendarDate today) { m_today = today; }
    std::uint64_t NowMs() const { return m_nowMs; }

private:
    std::uint64_t m_nowMs = 1'000'000;  // not zero, so a wrap-free "long ago" exists
    CalendarDate m_today;
};

// The clock the program uses; the backend installs its own at start.
Clock& AppClock();
void SetAppClock(Clock* clock);  // nullptr restores the system clock

}  // namespace platform
