#pragma once

#include "resources/LocalText.h"

// The fuel setting pages of layouts 0 to 2.
namespace printfueltext {

inline constexpr LocalText kTitle{"燃料系設定"};
inline constexpr LocalText kTitle1{"燃料系設定１"};
inline constexpr LocalText kTitle2{"燃料系設定２"};

inline constexpr LocalText kConversion{"燃料噴射時間変換係数："};
inline constexpr LocalText kInjector{"インジェクタ補正    ："};
inline constexpr LocalText kStartInjection{"始動時基本噴射量　　："};
inline constexpr LocalText kLowWater{"低水温補正　　　　　："};
inline constexpr LocalText kLowWaterLoad{"低水温補正負荷　　　："};
inline constexpr LocalText kLowWaterPressure1{"低水温補正絶対圧　"};
inline constexpr LocalText kLowWaterPressure2{"低水温補正絶対圧　　："};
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
inline constexpr LocalText kDeadTime{"ｲﾝｼﾞｪｸﾀ無効噴射量 ："};
inline constexpr LocalText kAccel{"  加速増量　  　："};
inline constexpr LocalText kAccelCorrection{"加速増量補正係数："};

inline constexpr LocalText kCoefficient{"係数"};
inline constexpr LocalText kTime{"時間"};
inline constexpr LocalText kTemperature{"温度"};
inline constexpr LocalText kCoefficient1{"係数1"};
inline constexpr LocalText kCoefficient2{"係数2"};
inline constexpr LocalText kVoltage{"電圧"};
inline constexpr LocalText kSpeed{"回転数"};
inline constexpr LocalText kEnrichment{"加速増量"};
inline constexpr LocalText kDecrement{"減算量"};

inline constexpr LocalText kWaterTemperatures[] = {{" 80"}, {" 50"}, {" 30"},
                                                   {" 10"}, {"-10"}, {"-30"}};
inline constexpr LocalText kIntakeTemperatures[] = {{" 70"}, {" 50"}, {" 30"},
                                                    {" 10"}, {"-10"}, {"-30"}};
inline constexpr LocalText kVoltages[] = {{"16"}, {"14"}, {"12"}, {"10"}, {" 8"}, {" 6"}};
inline constexpr LocalText kInjectorRows[] = {{"１"}, {"２"}, {"３"}, {"４"}, {"５"}, {"６"}};

}  // namespace printfueltext
