/*
 * Installs a virtual clock as the program's clock, waits three seconds on it and then restores the
 * system clock.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using platform::AppClock;
using platform::SetAppClock;
using platform::SystemClock;
using platform::VirtualClock;

TEST(AppClock, IsTheSystemClockUnlessAnotherIsInstalled) {
    EXPECT_EQ(&AppClock(), &SystemClock());
    VirtualClock virtualClock;
    SetAppClock(&virtualClock);
    EXPECT_EQ(&AppClock(), &virtualClock);
    const std::uint32_t before = AppClock().TickCount();
    AppClock().Wait(3000);
    EXPECT_EQ(AppClock().TickCount() - before, 3000u);
    // Null brings the system clock back, before the installed local clock is destroyed.
    SetAppClock(nullptr);
    EXPECT_EQ(&AppClock(), &SystemClock());
}

}  // namespace
