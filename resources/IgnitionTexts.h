/*
 * Supplies the fixed wording of the ignition setting screen as compile-time constants that screen
 * code picks by name. Every entry gives the Japanese member alone, so InCurrentLanguage falls back
 * to it when English is selected. Several wordings also occur in fueltext, but the two namespaces
 * share no constants, and a change here does not reach the fuel screen.
 */
#pragma once

#include "resources/LocalText.h"

// What the ignition setting screen shows: its title and heading, the tab
// captions, and the titles, captions, row labels and units of its pages.
namespace ignitiontext {

inline constexpr LocalText kFrameName{"Ignite Setting"};
inline constexpr LocalText kHeading{"ＩＧＮＩＴＥ　ＳＥＴＴＩＮＧ"};

// Tab captions.
inline constexpr LocalText kTabStartTiming{"始動点火"};
inline constexpr LocalText kTabLowWaterTemp{"低水温補正"};
inline constexpr LocalText kTabHighWaterTemp{"高水温補正"};
inline constexpr LocalText kTabThrottle{"ｽﾛｯﾄﾙ補正"};
inline constexpr LocalText kTabIntakeTemp{"吸気温補正"};
inline constexpr LocalText kTabCoilDwell{"通電角度"};
inline constexpr LocalText kTabVoltageCorrection{"電圧補正"};
inline constexpr LocalText kTabIdleTarget{"ｱｲﾄﾞﾙ目標"};
inline constexpr LocalText kTabLowWaterRetard{"低水温ﾘﾀｰﾄﾞ"};
inline constexpr LocalText kTabHighWaterRetard{"高水温ﾘﾀｰﾄﾞ"};
inline constexpr LocalText kTabHighIntakeRetard{"高吸気温ﾘﾀｰﾄﾞ"};
// The dwell captions come plain, with (Ld) and with (Tr), and the page titles repeat the same
// three forms; a tab and its title need the same suffix.
inline constexpr LocalText kTabCoilDwellLd{"通電角度(Ld)"};
inline constexpr LocalText kTabCoilDwellTr{"通電角度(Tr)"};
inline constexpr LocalText kTabAccelRetard{"加速ﾘﾀｰﾄﾞ"};

// Page titles.
inline constexpr LocalText kStartTimingTitle{"始動時点火時期"};
inline constexpr LocalText kLowWaterRetardTitle{"低水温リタード補正"};
inline constexpr LocalText kLowWaterAdvanceTitle{"低水温アドバンス補正"};
inline constexpr LocalText kHighWaterTitle{"高水温リタード補正"};
inline constexpr LocalText kColdIdleTargetTitle{"低水温リタード用アイドル目標"};
inline constexpr LocalText kThrottleRetardTitle{"スロットルリタード補正"};
inline constexpr LocalText kThrottleCorrectionTitle{"スロットル補正"};
// The text speaks of high intake temperature and retard, which the constant's name does not show.
inline constexpr LocalText kIntakeTempTitle{"高吸気温リタード補正"};
inline constexpr LocalText kCoilDwellLdTitle{"Ｉｇコイル通電角度(Ld)"};
inline constexpr LocalText kCoilDwellTrTitle{"Ｉｇコイル通電角度(Tr)"};
inline constexpr LocalText kCoilDwellTitle{"Ｉｇコイル通電角度"};
inline constexpr LocalText kCoilCorrectionTitle{"Ｉｇコイル通電角度補正係数"};
inline constexpr LocalText kFuelCutRetardTitle{"F/C復帰加速リタード"};

// Column headers and axis captions.
inline constexpr LocalText kSpeed{"回転"};
inline constexpr LocalText kTiming{"点火時期"};
inline constexpr LocalText kTemperatureC{"温度(℃)"};
inline constexpr LocalText kTemperature{"温度"};
inline constexpr LocalText kSpeedDeviation{"回転偏差"};
inline constexpr LocalText kPressure{"絶対圧"};
// The blanks are part of the text: two full-width characters and two blanks take 4 + 2 = 6
// half-width cells, as wide as the three characters of kPressure.
inline constexpr LocalText kLoad{" 負荷 "};
inline constexpr LocalText kVoltsV{"電圧(V)"};
inline constexpr LocalText kVolts{"電圧"};
inline constexpr LocalText kEngineSpeed{"回転数"};
inline constexpr LocalText kAngle{"角度"};
inline constexpr LocalText kCoefficient{"係数"};
inline constexpr LocalText kMaxRetard{"最大リタード量"};
inline constexpr LocalText kRetardTdcs{"リタード実行TDC数"};
inline constexpr LocalText kDegreeUnit{"°"};
inline constexpr LocalText kTdcUnit{"TDC"};

}  // namespace ignitiontext
