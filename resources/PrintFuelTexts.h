/*
 * Supplies the captions, units and row labels of the fuel setting pages as constants, without any
 * logic. Each text is given in Japanese only. Blanks inside a text are part of the layout: they
 * pad labels to a common width so that the colons stand in one column, and a full-width character
 * counts as two half-width ones. Several names therefore hold the same words with different
 * padding and can't be swapped freely.
 */
#pragma once

#include "resources/LocalText.h"

// The fuel setting pages of layouts 0 to 2.
namespace printfueltext {

inline constexpr LocalText kTitle{"燃料系設定"};
inline constexpr LocalText kTitle1{"燃料系設定１"};
inline constexpr LocalText kTitle2{"燃料系設定２"};

// Down to the low water load, these labels are padded to 20 half-width columns before the colon.
// kConversion fills them with ten full-width characters; kInjector has eight, which make 16, plus
// four half-width blanks.
inline constexpr LocalText kConversion{"燃料噴射時間変換係数："};
inline constexpr LocalText kInjector{"インジェクタ補正    ："};
inline constexpr LocalText kStartInjection{"始動時基本噴射量　　："};
inline constexpr LocalText kLowWater{"低水温補正　　　　　："};
inline constexpr LocalText kLowWaterLoad{"低水温補正負荷　　　："};
// Ends without a colon, unlike the otherwise equal text below, so it suits a place where something
// follows before the colon.
inline constexpr LocalText kLowWaterPressure1{"低水温補正絶対圧　"};
inline constexpr LocalText kLowWaterPressure2{"低水温補正絶対圧　　："};
// Same words as kHighWater with one blank fewer: 18 columns here to match kHighWaterLoad, 19 there
// to match kHighWaterPressure.
inline constexpr LocalText kHighWater0{"高水温補正        ："};
inline constexpr LocalText kHighWater{"高水温補正         ："};
inline constexpr LocalText kHighWaterLoad{"高水温補正負荷　　："};
inline constexpr LocalText kHighWaterPressure{"高水温補正絶対圧   ："};
inline constexpr LocalText kIntakeTemp0{"吸気温補正　　　　："};
inline constexpr LocalText kHighIntake{"高吸気温補正　　　："};
inline constexpr LocalText kHighIntakePressure{"高吸気温絶対圧　　："};
inline constexpr LocalText kIntakeTemp{"吸気温補正   　 　："};
inline constexpr LocalText kDeadTime0{"無効噴射時間　  　："};
inline constexpr LocalText kAccel0{"加速増量　　　　　："};
inline constexpr LocalText kAccelCorrection0{"加速増量補正係数　："};
inline constexpr LocalText kThrottle{"スロットル補正係数："};
// Half-width kana save space, but a voiced mark takes a column of its own: ｼﾞ counts as two. The
// label comes to 18 columns, like kThrottle.
inline constexpr LocalText kDeadTime{"ｲﾝｼﾞｪｸﾀ無効噴射量 ："};
inline constexpr LocalText kAccel{"  加速増量　  　："};
// Two columns narrower than kAccelCorrection0, which has a full-width blank before the colon.
inline constexpr LocalText kAccelCorrection{"加速増量補正係数："};

// Layout 3.
inline constexpr LocalText kTitle3{"燃料系設定３"};
inline constexpr LocalText kInjectorCorrection3{"インジェクター補正："};
inline constexpr LocalText kSecondaryMinimum{"セカンダリ最小噴射時間："};
inline constexpr LocalText kPrimaryReductionWait{"ﾌﾟﾗｲﾏﾘ減量待ち回数："};
// Has no colon, as it reads as a heading rather than as the label of one value.
inline constexpr LocalText kSecondaryStart{"ｾｶﾝﾀﾞﾘ噴射開始"};
inline constexpr LocalText kPrimaryOpenRatio{"ﾌﾟﾗｲﾏﾘ開弁率："};
inline constexpr LocalText kInjectorFlow{"インジェクター噴射量："};
inline constexpr LocalText kPrimaryInjMinimum{"ﾌﾟﾗｲﾏﾘINJ最低噴射時間："};
inline constexpr LocalText kTimeMs{"時間(ms)"};
inline constexpr LocalText kFront{"Front"};
inline constexpr LocalText kRear{"Rear"};
inline constexpr LocalText kPrimary{"プライマリ"};
inline constexpr LocalText kSecondary{"セカンダリ"};
inline constexpr LocalText kMsec{"msec"};
inline constexpr LocalText kUsec{"usec"};
inline constexpr LocalText kLoad{"負荷"};
inline constexpr LocalText kCount{"回数"};
// The range is fixed text; changing the permitted limits elsewhere doesn't update it.
inline constexpr LocalText kOpenRatioRange{"％ (10～90％)"};
inline constexpr LocalText kFlowUnit{"cc/min"};
inline constexpr LocalText kHighWaterLoad3{"高水温補正負荷   ："};
inline constexpr LocalText kHighIntakeLoad{"高吸気温負荷　　　："};
inline constexpr LocalText kFuelTemperature{"燃温燃料補正係数："};
inline constexpr LocalText kMopHighWater{"ＭＯＰ高水温補正："};
// The leading blank of this and the following column texts shifts them to the right; the plain
// forms of voltage, coefficient and temperature stand further below.
inline constexpr LocalText kPrimaryColumn{" Pr"};
inline constexpr LocalText kSecondaryColumn{" Sc"};
inline constexpr LocalText kVoltageIndented{"　電圧"};
inline constexpr LocalText kCoefficientIndented{" 係数"};
inline constexpr LocalText kTemperatureIndented{"　温度"};

inline constexpr LocalText kCoefficient{"係数"};
inline constexpr LocalText kTime{"時間"};
inline constexpr LocalText kTemperature{"温度"};
inline constexpr LocalText kCoefficient1{"係数1"};
inline constexpr LocalText kCoefficient2{"係数2"};
inline constexpr LocalText kVoltage{"電圧"};
inline constexpr LocalText kSpeed{"回転数"};
inline constexpr LocalText kEnrichment{"加速増量"};
inline constexpr LocalText kDecrement{"減算量"};

// Row labels from hot to cold, padded to three characters so that the digits line up with the
// signed rows. The order must match that of the values printed beside them.
inline constexpr LocalText kWaterTemperatures[] = {{" 80"}, {" 50"}, {" 30"},
                                                   {" 10"}, {"-10"}, {"-30"}};
inline constexpr LocalText kIntakeTemperatures[] = {{" 70"}, {" 50"}, {" 30"},
                                                    {" 10"}, {"-10"}, {"-30"}};
// Highest voltage first, in steps of 2 from 16 down to 6. The ignition page has a table of its own
// with other steps.
inline constexpr LocalText kVoltages[] = {{"16"}, {"14"}, {"12"}, {"10"}, {" 8"}, {" 6"}};
inline constexpr LocalText kInjectorRows[] = {{"１"}, {"２"}, {"３"}, {"４"}, {"５"}, {"６"}};

}  // namespace printfueltext
