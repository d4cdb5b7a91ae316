/*
 * Turns a raw SLT duty word into percent text, 875 giving 50.00.
 */
#include "document/SltDutyText.h"

#include "platform/text.h"

std::string SltDutyText(int raw) {
    constexpr double kPercentPerRaw = 0.05714285714285714;  // 100 / 1750
    return platform::Format("%3.02f", raw * kPercentPerRaw);
}
