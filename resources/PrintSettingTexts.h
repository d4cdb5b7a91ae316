/*
 * Holds the wording of the printed setting pages as compile-time constants, grouped by page, with
 * no logic and no state. Each entry gives one string and no second, English one, unlike the
 * preview texts in printtext. Blanks inside the quotes are part of the layout: texts meant for the
 * same table column are padded to equal width, counting a full-width character as two columns and
 * a half-width one, voicing marks included, as one. Where layouts differ in spacing or letter
 * forms, the same wording appears under several names, so check the width before merging or
 * editing any of them.
 */
#pragma once

#include "resources/LocalText.h"

// The setting pages' titles, captions and fixed headings.
namespace printsettingtext {

// Automatic transmission.
inline constexpr LocalText kSltTitle{"ＳＬＴ ＤＵＴＹ設定"};
inline constexpr LocalText kSltCaption{"ＳＬＴ ＤＵＴＹ："};
inline constexpr LocalText kOpeningHeading{"開度"};
inline constexpr LocalText kDutyHeading{"DUTY"};
inline constexpr LocalText kSpeedHeading{"速度"};
inline constexpr LocalText kShiftMapTitle{"シフトマップ設定"};
// The six shift captions and the four lock-up captions below are all 17 columns wide. Here that is
// 7 for the map name, 4 for the direction, 4 for the gears with a full-width arrow, and 2 for the
// colon.
inline constexpr LocalText kShiftUp12{"ｼﾌﾄﾏｯﾌﾟｱｯﾌﾟ1→2："};
inline constexpr LocalText kShiftUp23{"ｼﾌﾄﾏｯﾌﾟｱｯﾌﾟ2→3："};
inline constexpr LocalText kShiftUp34{"ｼﾌﾄﾏｯﾌﾟｱｯﾌﾟ3→4："};
inline constexpr LocalText kShiftDown43{"ｼﾌﾄﾏｯﾌﾟﾀﾞｳﾝ4→3："};
inline constexpr LocalText kShiftDown32{"ｼﾌﾄﾏｯﾌﾟﾀﾞｳﾝ3→2："};
inline constexpr LocalText kShiftDown21{"ｼﾌﾄﾏｯﾌﾟﾀﾞｳﾝ2→1："};
inline constexpr LocalText kLockUpTitle{"ロックアップ設定"};
// The four captions combine Flex or Full with Hi or Lo; both words have four letters, so the
// colons line up.
inline constexpr LocalText kLockUpFlexHi{"ﾛｯｸｱｯﾌﾟ Flex Hi："};
inline constexpr LocalText kLockUpFlexLo{"ﾛｯｸｱｯﾌﾟ Flex Lo："};
inline constexpr LocalText kLockUpFullHi{"ﾛｯｸｱｯﾌﾟ Full Hi："};
inline constexpr LocalText kLockUpFullLo{"ﾛｯｸｱｯﾌﾟ Full Lo："};

// Other settings, layout 0.
inline constexpr LocalText kOtherSettingsTitle{"その他設定"};
inline constexpr LocalText kRevHeading{"回転系設定"};
// The labels follow the row order of kRevSetDialog0, not the order of the words in the rev image.
// The rows of that dialog read words 0, 3, 5, 4, 6 and 7, so a label's index must not be used as
// its word number.
inline constexpr LocalText kRevLabels[] = {
    {"レブリミッター"},       {"燃料ｶｯﾄ復帰回転数(A/C OFF)"}, {"燃料ｶｯﾄ復帰回転数(A/C ON)"},
    {"ｱｲﾄﾞﾙ回転数(A/C OFF)"}, {"ｱｲﾄﾞﾙ回転数(A/C ON)"},        {"ﾊﾞﾙﾌﾞﾀｲﾐﾝｸﾞ切換回転数"}};
inline constexpr LocalText kBoostHeading{"ブースト系設定"};
inline constexpr LocalText kBoostKitLabel{"ﾌﾞｰｽﾄｺﾝﾄﾛｰﾙｷｯﾄの使用"};
inline constexpr LocalText kNormalDutyLabel{"ﾉｰﾏﾙｿﾚﾉｲﾄﾞﾃﾞｭｰﾃｨ"};
// Shares its index with kSetDutyLabels: index 2 gives pressure 3 here and duty 3 there.
// Lengthening one array calls for the same change in the other.
inline constexpr LocalText kSetPressureLabels[] = {
    {"設定圧１"}, {"設定圧２"}, {"設定圧３"}, {"設定圧４"}};
inline constexpr LocalText kSetDutyLabels[] = {
    {"ﾃﾞｭｰﾃｨ１"}, {"ﾃﾞｭｰﾃｨ２"}, {"ﾃﾞｭｰﾃｨ３"}, {"ﾃﾞｭｰﾃｨ４"}};
inline constexpr LocalText kWarningHeading{"ウォーニングランプ設定"};
// Three groups of three, for injector, air flow meter and knocking, each in the order alarm,
// threshold, blink time. The index is 3 * group + item, so the air flow voltage is 3 * 1 + 1 = 4.
inline constexpr LocalText kWarningLabels[] = {
    {"ｲﾝｼﾞｪｸﾀｰ開弁率ｱﾗｰﾑ"}, {"ｲﾝｼﾞｪｸﾀｰ開弁率"}, {"ｲﾝｼﾞｪｸﾀｰｱﾗｰﾑ点滅時間"},
    {"ｴｱﾌﾛﾒｰﾀｱﾗｰﾑ"},        {"ｴｱﾌﾛﾒｰﾀ電圧"},    {"ｴｱﾌﾛｱﾗｰﾑ点滅時間"},
    {"ﾉｯｷﾝｸﾞｱﾗｰﾑ"},         {"ﾉｯｷﾝｸﾞﾚﾍﾞﾙ"},     {"ﾉｯｷﾝｸﾞｱﾗｰﾑ点滅時間"}};
inline constexpr LocalText kAirFlowFrequencyLabel{"ｴｱﾌﾛﾒｰﾀ周波数"};
inline constexpr LocalText kO2Heading{"０２ﾌｨｰﾄﾞﾊﾞｯｸ設定"};
inline constexpr LocalText kO2Label{"０２ﾌｨｰﾄﾞﾊﾞｯｸ"};
inline constexpr LocalText kO2StopLabel{"Ｏ２フィードバック停止"};
inline constexpr LocalText kO2CoefficientLabel{"燃料マップ係数"};
inline constexpr LocalText kKerrolHeading{"ケロル設定"};
// The positions are not those of kKerrolNames: index 2 is "Air Flow" here but "PIM Sen" in set 0
// and "VVT Map" in set 1.
inline constexpr LocalText kKerrolFixedLabels[] = {
    {"Ign Map"}, {"Inj Map"}, {"Air Flow"}, {"Injector"},   {"Boost"},
    {"Accler"},  {"Ign/Inj"}, {"Cranking"}, {"Water Temp"}, {"Rev Idle"}};

// Other settings 2: the hand-controller item names (set 0, and set 1 of
// hand-controller item set 100), unit model 3's own names, the alarms and
// the pressure sensor.
inline constexpr LocalText kKerrolNames[2][14] = {{{"Ign Map"},
                                                   {"Inj Map"},
                                                   {"PIM Sen"},
                                                   {"Injector"},
                                                   {"Boost"},
                                                   {"Acceler"},
                                                   {"Ign/Inj"},
                                                   {"Cranking"},
                                                   {"Wtr temp"},
                                                   {"Rev/Idle"},
                                                   {""},
                                                   {""},
                                                   {""},
                                                   {""}},
                                                  {{"Ign Map"},
                                                   {"Inj Map"},
                                                   {"VVT Map"},
                                                   {"Air Flow"},
                                                   {"Injector"},
                                                   {"Boost"},
                                                   {"Acceler"},
                                                   {"Ig/Ij/Vt"},
                                                   {"Wtr temp"},
                                                   {"Rev/Idle"},
                                                   {"Shift Up"},
                                                   {"Shift Dn"},
                                                   {"Full L/U"},
                                                   {"Flex L/U"}}};
// Ten names, against 14 places in each set of kKerrolNames, so a loop bound taken from that array
// would run past the end of this one. The first three places are maps here, which moves "Injector"
// to index 4.
inline constexpr LocalText kKerrolModel3Names[] = {
    {"IGL Map"}, {"IGT Map"}, {"INJ Map"},  {"PIM Volt"}, {"Injector"},
    {"Boost"},   {"Acceler"}, {"IGL/T,Fi"}, {"Wtr temp"}, {"Rev/Idle"}};
inline constexpr LocalText kOtherSettings2Title{"その他設定２"};
inline constexpr LocalText kKerrolSettingHeading{"ＱＶケロル設定："};
inline constexpr LocalText kInjectorAlarmHeading{"ｲﾝｼﾞｪｸﾀ/ｴｱﾌﾛ ："};
// Padded to the 15 columns of kInjectorAlarmHeading, so that the two can stand as two lines of one
// heading cell.
inline constexpr LocalText kAlarmHeading{"  アラーム     "};
inline constexpr LocalText kKnockingHeading{"   ノッキング ："};
// Has the same word as kAlarmHeading but is 14 columns wide, not 15, so the two are not
// interchangeable.
inline constexpr LocalText kKnockingAlarmHeading{"   アラーム   "};
inline constexpr LocalText kShowLabel{"表示"};
inline constexpr LocalText kAfVoltageLabel{"A/F電圧"};
inline constexpr LocalText kBlinkLabel{"点滅時間"};
inline constexpr LocalText kInjectorDutyLabel{"Ij開弁率"};
inline constexpr LocalText kLevelLabel{"レベル"};
inline constexpr LocalText kRegularHeading{"ﾚｷﾞｭﾗｰ判定停止："};
inline constexpr LocalText kRegularLabel{"ﾚｷﾞｭﾗｰ判定停止"};
inline constexpr LocalText kOn{"on"};
inline constexpr LocalText kOff{"off"};
inline constexpr LocalText kShowYes{" する "};
inline constexpr LocalText kPressureSensorHeading{"圧力センサデータ"};
inline constexpr LocalText kSelectColumn{"選択"};
// Both this and kOffsetColumn fill 8 columns, partly with a full-width blank that counts as two;
// an editor that trims or converts blanks would shift the table.
inline constexpr LocalText kSlopeColumn{"  傾き　"};
inline constexpr LocalText kOffsetColumn{"　ｵﾌｾｯﾄ "};
// Four columns, like kUnselectedMark and the heading kSelectColumn, so a row keeps its width
// whichever mark it shows.
inline constexpr LocalText kSelectedMark{" on "};
inline constexpr LocalText kUnselectedMark{" off"};

// Other settings 1, layouts 1, 2, 3 and 9.
inline constexpr LocalText kOtherSettings1Title{"その他設定１"};
inline constexpr LocalText kRevTableHeading{"回転系設定   ："};
inline constexpr LocalText kRevLimiter{"レブリミッター"};
inline constexpr LocalText kFuelCutRecovery{"燃料カット復帰"};
inline constexpr LocalText kIdleSpeed{"アイドル回転数"};
// From here through kValveTimingLine2 every text is 14 columns wide. This one is 1 blank, 2 for
// the full-width parenthesis, 9 for the rest up to the closing one, and 2 blanks.
inline constexpr LocalText kAcOffFull{" （A/C  OFF)  "};
// Two blanks and a half-width parenthesis take the same three columns as the one blank and
// full-width parenthesis of kAcOffFull, so the letters start at the same place.
inline constexpr LocalText kAcOffHalf{"  (A/C  OFF)  "};
inline constexpr LocalText kElOn{" （E/L  ON)   "};
// The third blank before ON puts the closing parenthesis under that of kAcOffHalf; kAcOnHalf has
// two blanks there and makes up the width at its end.
inline constexpr LocalText kAcOnWide{"  (A/C   ON)  "};
inline constexpr LocalText kAcOnFull{" （A/C  ON)   "};
inline constexpr LocalText kAcOnHalf{"  (A/C  ON)   "};
inline constexpr LocalText kAcInGear{" (A/C In-Gear)"};
inline constexpr LocalText kVtecHysHi{"VTEC Hys-Hi   "};
inline constexpr LocalText kVtecHysLo{"VTEC Hys-Lo   "};
inline constexpr LocalText kBps{"BPS           "};
// One label split over two lines; the changeover speed in kValveTimingLine2 completes it.
inline constexpr LocalText kValveTimingLine1{" ﾊﾞﾙﾌﾞﾀｲﾐﾝｸﾞ  "};
inline constexpr LocalText kValveTimingLine2{" 切替回転数   "};
inline constexpr LocalText kInjectorDutyHeading{"ｲﾝｼﾞｪｸﾀ開弁率 ："};
inline constexpr LocalText kDutyLabel{"開弁率"};
inline constexpr LocalText kO2TableHeading{"０２ﾌｨｰﾄﾞﾊﾞｯｸ設定："};
inline constexpr LocalText kO2StopRow{"Ｏ２ﾌｨｰﾄﾞﾊﾞｯｸ停止"};
// Padded to 17 columns like kO2StopRow and kO2CoefficientRow2, the latter being the second line of
// this label.
inline constexpr LocalText kO2CoefficientRow{" 燃料マップ係数  "};
inline constexpr LocalText kO2CoefficientRow2{"  ０２ﾌｨｰﾄﾞﾊﾞｯｸ  "};
// The names ending in 9 or 9b write O2 in half-width characters, which makes this heading 17
// columns instead of the 19 of kO2TableHeading.
inline constexpr LocalText kO2TableHeading9{"O2ﾌｨｰﾄﾞﾊﾞｯｸ設定："};
inline constexpr LocalText kO2StopRow9{"O2ﾌｨｰﾄﾞﾊﾞｯｸ停止"};
inline constexpr LocalText kO2CoefficientRow9{"燃料マップ係数  "};
inline constexpr LocalText kO2CoefficientRow9b{" O2ﾌｨｰﾄﾞﾊﾞｯｸ  "};
inline constexpr LocalText kBoostTableHeading{"ブースト系設定 ："};
inline constexpr LocalText kBoostKitUse{"ﾌﾞｰｽﾄｺﾝﾄﾛｰﾙｷｯﾄ使用"};
inline constexpr LocalText kSequentialUse{"ｼｰｹﾝｼｬﾙﾀｰﾎﾞ使用"};
inline constexpr LocalText kPressureColumn{"設定圧"};
inline constexpr LocalText kDutyColumn{"ﾃﾞｭｰﾃｨ"};
inline constexpr LocalText kPrimary{"ﾌﾟﾗｲﾏﾘ"};
inline constexpr LocalText kSecondary{"ｾｶﾝﾀﾞﾘ"};
inline constexpr LocalText kSetOn{"on "};
inline constexpr LocalText kSequentialHeading{"シーケンシャル設定："};
inline constexpr LocalText kThrottleLabel{"ｽﾛｯﾄﾙ"};
inline constexpr LocalText kVoltageMv{"電圧(mV)"};
inline constexpr LocalText kChangeoverLabel{"ｼｰｹﾝｼｬﾙ切替回転数"};
inline constexpr LocalText kHysLo{"Hys Lo"};
inline constexpr LocalText kHysHi{"Hys Hi"};
inline constexpr LocalText kIdleIgHeading{"ＩＤＬＥ－ＩＧ設定："};
// Four leading blanks bring the half-width wording to the 17 columns of kO2TableHeading9.
inline constexpr LocalText kIdleIgHeading9{"    IDLE-IG設定："};
inline constexpr LocalText kIdleIgStop{"IDLE-IG 停止"};
inline constexpr LocalText kLockUpHeading{"ﾛｯｸｱｯﾌﾟ系設定："};
inline constexpr LocalText kLockUpDisplay{"ﾛｯｸｱｯﾌﾟ表示"};
inline constexpr LocalText kFullLockUpMode{"ﾌﾙﾛｯｸｱｯﾌﾟﾓｰﾄﾞ"};
inline constexpr LocalText kOnSpaced{" on"};
inline constexpr LocalText kOffSpaced{" off"};
// Four columns, matching kOffSpaced, while kOnSpaced and kSetOn are three, matching kOff.
inline constexpr LocalText kOnWide{"  on"};

}  // namespace printsettingtext
