/*
 * Supplies the Japanese labels, column headings and row captions of the ignition settings pages.
 * As on the fuel pages, blanks pad the texts so that colons and digits line up, so they must
 * survive any edit.
 */
#pragma once

#include "resources/LocalText.h"

// The ignition settings pages.
namespace printignitiontext {

inline constexpr LocalText kTitle{"点火系設定"};
// The short labels of this group fill 14 half-width columns before the colon; kIdleTarget is the
// longer exception.
inline constexpr LocalText kStartTiming{"始動時点火時期："};
inline constexpr LocalText kLowWater{"低水温補正    ："};
inline constexpr LocalText kIdleTarget{"低水温リタード用アイドル目標："};
inline constexpr LocalText kHighWater{"高水温補正    ："};
inline constexpr LocalText kRetardPressure{"リタード絶対圧："};
inline constexpr LocalText kRetardLoad{"リタード負荷  ："};
inline constexpr LocalText kThrottle{"ｽﾛｯﾄﾙ補正     ："};
inline constexpr LocalText kIntake{"吸気温補正　　　　　　："};
inline constexpr LocalText kDwellLd{"Ｉｇコイル通電角度(Ld) ："};
inline constexpr LocalText kDwellTr{"Ｉｇコイル通電角度(Tr) ："};
inline constexpr LocalText kDwell{"Ｉｇコイル通電角度 　　："};
inline constexpr LocalText kDwellCoefficient{"igｺｲﾙ通電角度補正係数 ："};
// One blank more than kDwellCoefficient, which gives 23 columns instead of 22 and lines up with
// kDwell and its Ld and Tr forms.
inline constexpr LocalText kDwellCoefficientWide{"igｺｲﾙ通電角度補正係数  ："};

inline constexpr LocalText kTemperature{"温度"};
inline constexpr LocalText kTiming{"点火時期"};
inline constexpr LocalText kSpeedDeviation{"回転偏差"};
inline constexpr LocalText kPressure{" 絶対圧 "};
inline constexpr LocalText kVoltage{"電圧"};
inline constexpr LocalText kSpeed{"回転"};
inline constexpr LocalText kAngle{"　角度"};
inline constexpr LocalText kCoefficient{"　係数　"};

inline constexpr LocalText kLowWaterRows[] = {{" 60"}, {" 30"}, {"  0"}, {"-30"}};
// Right-aligned to five characters, highest speed first.
inline constexpr LocalText kDwellSpeeds[] = {{"10000"}, {" 8000"}, {" 4000"},
                                             {" 2000"}, {" 1000"}, {"  400"}};
// The steps narrow at the low end, from 2 down to 1: 10, 9, 8.
inline constexpr LocalText kDwellVoltages[] = {{"16"}, {"14"}, {"12"}, {"10"}, {" 9"}, {" 8"}};

}  // namespace printignitiontext
