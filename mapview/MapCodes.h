#pragma once

// The BlockVariant codes (m_aVariant) the map view reads, and the values
// that mean something to it. -1 always means that the unit lacks the block.
namespace mapcode {
inline constexpr int kAxesLo = 0;     // 40: axis set B belongs to the injection Lo map
inline constexpr int kAxesHi = 1;     // 40: axis set C belongs to the injection Hi map
inline constexpr int kIgnition = 2;   // 30: ignition angles are kept 25 higher
inline constexpr int kIgnition2 = 3;  // second ignition map: 30 Tr, 80 regular
inline constexpr int kVvtIn = 4;
inline constexpr int kVvtEx = 5;
inline constexpr int kInjection = 6;    // 40: the injection map is the Lo one of a pair
inline constexpr int kInjectionHi = 7;  // 40: the unit has the injection Hi map
inline constexpr int kPressureTiming = 12;
inline constexpr int kOwnAxes = 24;   // 40: the injection maps may have axes of their own
inline constexpr int kLoadAxis = 28;  // 10: the load axis is the absolute pressure

inline constexpr int kOffsetIgnition = 30;
inline constexpr int kTrIgnition = 30;
inline constexpr int kRegularIgnition = 80;
inline constexpr int kLoHiInjection = 40;
inline constexpr int kOwnAxisSet = 40;
inline constexpr int kAbsolutePressure = 10;
}  // namespace mapcode
