/*
 * Supplies the Japanese texts of the extended settings page, grouped by panel: each group opens
 * with the panel's title, followed by its headings, labels and units. Units and column headings
 * are separate constants, so a panel can place them apart from the labels. Padding blanks keep the
 * colons of neighbouring labels in line.
 */
#pragma once

#include "resources/LocalText.h"

// The extended settings page and its seven panels.
namespace printpaneltext {

inline constexpr LocalText kPageTitle{"拡張設定"};

inline constexpr LocalText kFuelExtTitle{"拡張燃料系設定"};
inline constexpr LocalText kDecelHeading{"減速減量設定"};
inline constexpr LocalText kVoltageColumn{"電圧"};
inline constexpr LocalText kCoefficientColumn{"補正係数"};
inline constexpr LocalText kRecoveryHeading{"燃料カット復帰後増量設定"};
inline constexpr LocalText kRecoveryLabel{"燃料カット復帰後増量 ："};
inline constexpr LocalText kMicroseconds{"μsec"};
inline constexpr LocalText kPrimaryInjHeading{"ﾌﾟﾗｲﾏﾘINJ最低噴射時間設定"};
inline constexpr LocalText kPrimaryInjLabel{"ﾌﾟﾗｲﾏﾘINJ最低噴射時間 ："};

inline constexpr LocalText kIgnitionExtTitle{"拡張点火系設定"};
inline constexpr LocalText kRetardHeading{"F/C復帰加速リタード設定"};
// This label and the next both fill 16 columns before the colon, the second with one blank because
// TDC is half-width.
inline constexpr LocalText kMaxRetardLabel{"最大リタード量  :"};
inline constexpr LocalText kRetardTdcLabel{"リタード実行TDC :"};
inline constexpr LocalText kDegrees{"°"};
inline constexpr LocalText kTdc{"TDC"};

inline constexpr LocalText kIdleIgTitle{"アイドル-IG設定"};
inline constexpr LocalText kIdleIgHeading{"アイドル点火時期設定"};
inline constexpr LocalText kIdleIgLabel{"アイドル点火時期:"};

inline constexpr LocalText kLoadTitle{"負荷系設定"};
inline constexpr LocalText kLowRevHeading{"低回転負荷上限設定"};
inline constexpr LocalText kEngineSpeedLabel{"E/G回転数 ："};
inline constexpr LocalText kLoadLimitLabel{"負荷上限値 ："};
inline constexpr LocalText kFuelCutHeading{"燃料負荷ｶｯﾄﾎﾟｲﾝﾄ設定"};
inline constexpr LocalText kFuelCutLabel{"燃料ｶｯﾄﾎﾟｲﾝﾄ ："};
// One blank wider than kFuelCutLabel, 14 columns in all, to line up with kRecoveryPointLabel
// below.
inline constexpr LocalText kFuelCutLabelWide{"燃料ｶｯﾄﾎﾟｲﾝﾄ  ："};
inline constexpr LocalText kRecoveryPointLabel{"燃料復帰ﾎﾟｲﾝﾄ ："};
inline constexpr LocalText kRpm{"rpm"};
inline constexpr LocalText kPredictedHeading{"予測負荷"};
// Two pairs in a row: coefficient 1 with its correction rate, then coefficient 2 with its rate.
// The full-width blanks push the rate labels to the right so that the colons meet.
inline constexpr LocalText kPredictedLabels[] = {
    {"負荷平均化係数１:"}, {"　　　　補正率１:"}, {"負荷平均化係数２:"}, {"　　　　補正率２:"}};

inline constexpr LocalText kWaterTempRevTitle{"回転系設定"};
inline constexpr LocalText kWaterTempRevHeading{"水温別目標回転設定"};
inline constexpr LocalText kWaterTempRevSubheading{"水温別目標回転(ｱｯﾌﾟ分)"};
inline constexpr LocalText kTemperatureColumn{"温度"};
inline constexpr LocalText kRevUpColumn{"回転ｱｯﾌﾟ分"};
// Hottest first, padded to three characters; the rev-up values beside them have to follow the same
// order.
inline constexpr LocalText kWaterTemperatures[] = {{"110"}, {" 95"}, {" 80"},
                                                   {" 50"}, {" 20"}, {"-10"}};

inline constexpr LocalText kFanTitle{"ファン設定"};
// Water temperature on and off, then intake temperature on and off. Each label fills 14 columns
// before its colon: "FAN OFF 吸気温" needs no blank, "FAN ON 水温" three.
inline constexpr LocalText kFanLabels[] = {
    {"FAN ON 水温   :"}, {"FAN OFF 水温  :"}, {"FAN ON 吸気温 :"}, {"FAN OFF 吸気温:"}};
inline constexpr LocalText kCelsius{"℃"};
// Text to show in place of a number when a value isn't set.
inline constexpr LocalText kNotSet{"-----"};

inline constexpr LocalText kIdleDTitle{"アイドル－Ｄ設定"};
inline constexpr LocalText kIdleDHeading{"アイドル－Ｄ"};
inline constexpr LocalText kBoostColumn{"ブースト"};
inline constexpr LocalText kLoadColumn{"負荷"};

}  // namespace printpaneltext
