#include "platform/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace platform {

namespace {

class SteadyClock : public Clock {
    static constexpr std::chrono::microseconds kSpinMargin{1500};

public:
    std::uint32_t TickCount() override {
        // Truncation is the wrap of a 32-bit tick count; callers compare by difference.
        return static_cast<std::uint32_t>(Elapsed<std::chrono::milliseconds>());
    }
    std::int64_t WholeSeconds() override { return Elapsed<std::chrono::seconds>(); }
    void Wait(std::uint32_t milliseconds) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
    void WaitUntil(std::uint32_t tick) override {
        using namespace std::chrono;
        const steady_clock::time_point now = steady_clock::now();
        const std::int64_t nowMs = duration_cast<milliseconds>(now.time_since_epoch()).count();
        const auto ahead = static_cast<std::int32_t>(tick - static_cast<std::uint32_t>(nowMs));
        if (ahead <= 0)
            return;
        const steady_clock::time_point due{milliseconds(nowMs + ahead)};
        // A sleep may end late by the scheduler's slack: it stops short, and
        // the last stretch is watched on the clock itself.
        if (due - now > kSpinMargin)
            std::this_thread::sleep_until(due - kSpinMargin);
        while (steady_clock::now() < due)
            std::this_thread::yield();
    }

private:
    template <typename Unit>
    static std::int64_t Elapsed() {
        return std::chrono::duration_cast<Unit>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};

Clock* g_appClock = nullptr;

}  // namespace

CalendarDate Clock::Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

Clock& SystemClock() {
    static SteadyClock clock;
    return clock;
}

Clock& AppClock() {
    return g_appClock != nullptr ? *g_appClock : SystemClock();
}

void SetAppClock(Clock* clock) {
    g_appClock = clock;
}

}  // namespace platform
