/*
 * Supplies the fixed wording of the fuel setting screen as compile-time constants, one text per
 * constant, with no logic of its own. Each entry fills just the first member of LocalText, so its
 * English pointer stays null and InCurrentLanguage returns the same text in both languages. A
 * translation is added as a second string in the braces, and code that goes through
 * InCurrentLanguage then picks it up unchanged.
 */
#pragma once

#include "resources/LocalText.h"

// What the fuel setting screen shows: its title and heading, the tab
// captions, and the titles, captions and units of its pages.
namespace fueltext {

// English wording in the Japanese member; with no second string it serves both languages.
inline constexpr LocalText kFrameName{"Fuel Setting"};
// Full-width letters and full-width spaces, so a search for the plain ASCII words does not find
// this heading.
inline constexpr LocalText kHeading{"ＦＵＥＬ　ＳＥＴＴＩＮＧ"};

// Tab captions.
inline constexpr LocalText kTabInjection{"燃料噴射"};
inline constexpr LocalText kTabStartInjection{"始動時噴射"};
inline constexpr LocalText kTabLowWaterTemp{"低水温補正"};
inline constexpr LocalText kTabHighWaterTemp{"高水温補正"};
inline constexpr LocalText kTabIntake{"吸気補正"};
// Shorter wording than kTabDeadTime, which adds 時間; the two are separate captions, while the page
// titles have one dead time text.
inline constexpr LocalText kTabDeadTimeShort{"無効噴射"};
inline constexpr LocalText kTabAccelEnrichment{"加速増量"};
inline constexpr LocalText kTabAccelFactor{"加速係数"};
// Half-width katakana keeps the caption narrow: the injector word takes 7 half-width cells here,
// its voiced mark counting as one, against 12 for the same word in full width.
inline constexpr LocalText kTabInjector{"ｲﾝｼﾞｪｸﾀ補正"};
inline constexpr LocalText kTabHighIntakeTemp{"高吸気温補正"};
inline constexpr LocalText kTabIntakeTemp{"吸気温補正"};
inline constexpr LocalText kTabThrottle{"ｽﾛｯﾄﾙ補正"};
inline constexpr LocalText kTabDeadTime{"無効噴射時間"};
inline constexpr LocalText kTabAccelCorrection{"加速補正"};
inline constexpr LocalText kTabFuelTemp{"燃料温度補正"};
inline constexpr LocalText kTabMop{"MOP高水温補正"};
inline constexpr LocalText kTabDecel{"減速減量"};
inline constexpr LocalText kTabFuelCutRecovery{"F/C復帰増量"};

// Page titles.
inline constexpr LocalText kInjectorTitle{"インジェクター補正"};
inline constexpr LocalText kInjectorFlowTitle{"インジェクター噴射量"};
inline constexpr LocalText kReductionWaitTitle{"ﾌﾟﾗｲﾏﾘ減量待ち回数"};
inline constexpr LocalText kSecondaryMinTimeTitle{"セカンダリ最小噴射時間"};
inline constexpr LocalText kSecondaryStartTitle{"ｾｶﾝﾀﾞﾘ噴射開始"};
inline constexpr LocalText kPrimaryOpenRatioTitle{"ﾌﾟﾗｲﾏﾘ開弁率"};
inline constexpr LocalText kPrimaryMinTimeTitle{"ﾌﾟﾗｲﾏﾘINJ最低噴射時間"};
inline constexpr LocalText kStartInjectionTitle{"始動時基本噴射量"};
// Same wording as kTabLowWaterTemp but a separate constant, so a change to one leaves the other as
// it was.
inline constexpr LocalText kLowWaterTempTitle{"低水温補正"};
inline constexpr LocalText kHighWaterTempTitle{"高水温補正"};
inline constexpr LocalText kHighIntakeTempTitle{"高吸気温補正"};
inline constexpr LocalText kIntakeTempTitle{"吸気温燃料補正係数"};
inline constexpr LocalText kThrottleTitle{"スロットル補正"};
inline constexpr LocalText kDeadTimeTitle{"無効噴射時間"};
inline constexpr LocalText kAccelEnrichmentTitle{"加速増量"};
inline constexpr LocalText kAccelCorrectionTitle{"加速増量補正係数"};
inline constexpr LocalText kFuelTempTitle{"燃温燃料度補正係数"};
inline constexpr LocalText kMopTitle{"MOP高水温補正係数"};
inline constexpr LocalText kDecelTitle{"減速減量"};
inline constexpr LocalText kFuelCutRecoveryTitle{"燃料カット復帰後増量"};

// Table and graph captions.
inline constexpr LocalText kConversionFactor{"燃料噴射時間変換係数"};
inline constexpr LocalText kCoefficient{"係数"};
inline constexpr LocalText kTimeMs{"時間(ms)"};
inline constexpr LocalText kFront{"Front"};
// The trailing blank brings the text to five characters, the length of "Front".
inline constexpr LocalText kRear{"Rear "};
inline constexpr LocalText kPrimary{"プライマリ"};
inline constexpr LocalText kSecondary{"セカンダリ"};
inline constexpr LocalText kCcPerMin{"cc/min"};
inline constexpr LocalText kLoad{"負荷"};
inline constexpr LocalText kCount{"回数"};
inline constexpr LocalText kMsec{"msec"};
// The range is only wording and limits no input, so it has to be kept in step with whatever checks
// the value. The percent sign is full-width and does not start a printf conversion.
inline constexpr LocalText kOpenRatioRange{"％ (10～90％)"};
inline constexpr LocalText kUsec{"usec"};
// The same unit as kUsec in another spelling; the first character is not ASCII.
inline constexpr LocalText kMicroSec{"μsec"};
inline constexpr LocalText kTemperatureC{"温度(℃)"};
inline constexpr LocalText kTemperature{"温度"};
inline constexpr LocalText kTime{"時間"};
inline constexpr LocalText kLowLoad{"低負荷"};
inline constexpr LocalText kHighLoad{"高負荷"};
inline constexpr LocalText kLowPressure{"低絶対圧"};
inline constexpr LocalText kHighPressure{"高絶対圧"};
inline constexpr LocalText kPressure{"絶対圧"};
inline constexpr LocalText kCorrection{"補正量"};
inline constexpr LocalText kVoltageV{"電圧(V)"};
inline constexpr LocalText kVoltage{"電圧"};
inline constexpr LocalText kPrimaryTimeMs{"Pr時間(ms)"};
inline constexpr LocalText kSecondaryTimeMs{"Sc時間(ms)"};
inline constexpr LocalText kEngineSpeed{"回転数"};
inline constexpr LocalText kRpmUnit{"(rpm)"};
inline constexpr LocalText kMsUnit{"(ms)"};
inline constexpr LocalText kEnrichment{"加速増量"};
inline constexpr LocalText kSubtraction{"減算量"};
// Values under this caption count hundreds of rpm: 35 stands for 3500 rpm, unlike those under
// kRpmUnit.
inline constexpr LocalText kHundredRpm{"(*100rpm)"};
inline constexpr LocalText kCorrectionCoefficient{"補正係数"};
inline constexpr LocalText kThrottleChange{"電圧(ｽﾛｯﾄﾙ変化量)"};

}  // namespace fueltext
