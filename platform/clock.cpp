#include "platform/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace platform {

namespace {

class SteadyClock : public Clock {
public:
    std::uint32_t TickCount() override {
        // Truncation is the wrap of a 32-bit tick count; callers compare by difference.
        return static_cast<std::uint32_t>(Elapsed<std::chrono::milliseconds>());
    }
    std::int64_t WholeSeconds() override { return Elapsed<std::chrono::seconds>(); }
    void Wait(std::uint32_t milliseconds) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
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
