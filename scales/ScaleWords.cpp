/*
 * Converts between 16-bit scale words and the values or texts that stand for them. For linear
 * kinds the caller fetches multiplier and sign once per channel and must pass the same pair in
 * both directions. Boost kinds use a scale that changes its step at word 76. Results stay 64 bits
 * wide until FitWord, which refuses what lies outside 0 to 65535.
 */
#include "scales/ScaleWords.h"

#include <cmath>
#include <limits>

#include "document/channels/ChannelKinds.h"
#include "platform/text.h"

namespace scales {

namespace {

constexpr double kVoltageMaximum = 5115.0;
constexpr double kVoltageLimit = 5120.0;
// Typed boost values lie a little below the step they name.
constexpr double kBoostRounding = 0.01;
constexpr double kVacuumStep = 10.0;
constexpr double kVacuumFactor = 0.1;  // mmHg to vacuum steps
constexpr double kVacuumBottom = 760.0;
constexpr double kPressureStep = 100.0;

// Truncation toward zero that never overflows: whatever lies beyond the
// 64-bit range (or is no number) stays beyond a word's range.
std::int64_t Truncate(double value) {
    constexpr double kBeyond = 1e15;
    // Written as a negation so that a NaN, which fails every comparison, also ends here.
    if (!(value > -kBeyond))
        return static_cast<std::int64_t>(-kBeyond);
    if (!(value < kBeyond))
        return static_cast<std::int64_t>(kBeyond);
    return static_cast<std::int64_t>(std::trunc(value));
}

}  // namespace

double Multiplier(const ChannelDef& channel) {
    return std::pow(10.0, channel.m_nDecimals);
}

int Sign(const ChannelDef& channel) {
    return channel.m_nKind == channelkind::kAtmospheric ? -1 : 1;
}

// Word 125 with multiplier 10, offset 0 and sign 1 gives 12.5.
double ScaleWordToValue(const ChannelDef& channel, int word, double multiplier, int sign) {
    return (word / multiplier + channel.m_nValueOffset) * sign;
}

std::int64_t ScaleValueToWord(const ChannelDef& channel, float value, double multiplier, int sign) {
    return Truncate((static_cast<double>(value) - channel.m_nValueOffset) * multiplier * sign);
}

double ScaleMaxLimit(const ChannelDef& channel) {
    return channel.m_dMaximum == kVoltageMaximum ? kVoltageLimit : channel.m_dMaximum;
}

std::optional<std::uint16_t> FitWord(std::int64_t word) {
    if (word < 0 || word > std::numeric_limits<std::uint16_t>::max())
        return std::nullopt;
    return static_cast<std::uint16_t>(word);
}

// A pressure of 0.5 gives 50 + 76 = 126; a vacuum of -100 gives 66.001, cut to 66.
std::int64_t BoostMaxWord(float value) {
    const double v = value;
    if (v >= 0)
        return Truncate(v * kPressureStep + kBoostZeroWord);
    return Truncate((v + kBoostRounding) * kVacuumFactor + kBoostZeroWord);
}

std::int64_t BoostMinWord(float value) {
    const double v = value;
    if (v >= 0)
        return Truncate(v * kPressureStep + kBoostZeroWord);
    // Cut to whole mmHg first, then divided as integers: -100 gives 660.01, then 660, then word
    // 66.
    return Truncate(v + kVacuumBottom + kBoostRounding) / static_cast<std::int64_t>(kVacuumStep);
}

std::string BoostText(int word) {
    if (word >= kBoostZeroWord) {
        const int hundredths = word - kBoostZeroWord;
        return platform::Format("%d.%02d", hundredths / 100, hundredths % 100);
    }
    return platform::Format("-%d", (kBoostZeroWord - word) * 10);
}

}  // namespace scales
