/*
 * Converts IDLE-D pressures between words and mmHg with one shared offset and reciprocal step
 * factors: word 10000 reads as 0 mmHg and goes back as 10000.
 */
#include "document/blocks/IdleDPressure.h"

#include <cmath>

namespace {
constexpr double kMmHgPerStep = 0.076;
constexpr double kStepsPerMmHg = 13.157894736842104;  // 1 / 0.076
constexpr double kNoPressure = -760.0;
constexpr double kFloatMargin = 0.01;
constexpr double kLargestWord = 65535.0;
}  // namespace

float IdleDPressureFromWord(std::uint16_t word) {
    return static_cast<float>(word * kMmHgPerStep + kNoPressure);
}

std::uint16_t IdleDWordFromPressure(float pressure) {
    const double steps =
        (static_cast<double>(pressure) - kNoPressure) * kStepsPerMmHg + kFloatMargin;
    // Negated because NaN fails every comparison; it must return before the integer cast.
    if (!(steps > 0.0))
        return 0;  // also NaN
    if (steps >= kLargestWord)
        return 0xFFFF;
    return static_cast<std::uint16_t>(std::trunc(steps));
}
