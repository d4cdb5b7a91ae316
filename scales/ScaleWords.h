#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "resources/ChannelDef.h"

// The arithmetic between a channel's 16-bit scale words and the values the
// scale dialogs show. Values typed by the user are single-precision floats;
// products are formed in double and truncated toward zero, so some decimal
// fractions land one unit low (0.29 × 100 gives 28).
namespace scales {

// 10 to the power of the channel's decimals.
double Multiplier(const ChannelDef& channel);
// -1 for the kind counted downwards (atmospheric pressure), else +1.
int Sign(const ChannelDef& channel);

// Linear kinds: the value of a word, (word / m + offset) × s.
double ScaleWordToValue(const ChannelDef& channel, int word, double multiplier, int sign);
// Linear kinds: the whole number (value - offset) × m × s, before it is
// fitted into a word.
std::int64_t ScaleValueToWord(const ChannelDef& channel, float value, double multiplier, int sign);
// The highest maximum of a linear channel: 5120 for the voltage channels
// whose maximum is 5115, so that the preset 5120 is accepted.
double ScaleMaxLimit(const ChannelDef& channel);

// A computed word that a 16-bit scale word can hold.
std::optional<std::uint16_t> FitWord(std::int64_t word);

// Boost kinds: words 0-75 are vacuum in steps of 10 mmHg from -760, 76-276
// pressure in hundredths of kg/cm2 from 0.
inline constexpr int kBoostZeroWord = 76;
inline constexpr int kBoostTopWord = 276;
std::int64_t BoostMaxWord(float value);
std::int64_t BoostMinWord(float value);
std::string BoostText(int word);

// Temperature kind: word = degrees + 30.
inline constexpr int kTemperatureWordOffset = 30;

// The least distance between a maximum and a minimum word.
inline constexpr int kLeastSpan = 10;

}  // namespace scales
