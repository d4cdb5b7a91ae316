/*
 * Holds the wording of the engine setting screens as compile-time constants; being inline, each is
 * one object shared by the source files that include it. Most are plain captions used by name. The
 * rev items are data as well as text: a screen takes the row whose variant is its rev layout,
 * walks the first count items in order, and uses each item's word to reach the value that belongs
 * to the name. Editing that table can therefore change which value stands beside a label, not just
 * the label.
 */
#pragma once

#include <array>

#include "resources/LocalText.h"

// What the load, pressure reading timing, rev, sequential and SLT duty
// setting screens show: frame names, headings, tab captions, page titles,
// item names, column captions and axis labels.
namespace enginetext {

// ---- Load setting ----------------------------------------------------------------
inline constexpr LocalText kLoadFrameName{"Load Setting"};
inline constexpr LocalText kLoadHeading{"ＬＯＡＤ　ＳＥＴＴＩＮＧ"};
inline constexpr LocalText kLoadTab{"負荷系設定"};
inline constexpr LocalText kPredictedLoadTab{"予測負荷"};
inline constexpr LocalText kLowRevLoadTitle{"低回転負荷上限設定"};
inline constexpr LocalText kLoadFuelCutTitle{"負荷燃料カットポイント設定"};
inline constexpr LocalText kLoadRev{"Ｅ／Ｇ 回転数"};
inline constexpr LocalText kLoadLimit{"負荷上限値"};
inline constexpr LocalText kFuelCutPoint{"燃料カットポイント"};
inline constexpr LocalText kFuelReturnPoint{"燃料復帰ポイント"};
// The items alternate, averaging coefficient then correction rate, so pair k (0 or 1) sits at
// indexes 2k and 2k + 1; index 3 is the second correction rate.
inline constexpr std::array<LocalText, 4> kPredictedLoadItems = {
    {{"負荷平均化係数１"}, {"補正率１"}, {"負荷平均化係数２"}, {"補正率２"}}};

// ---- Pressure reading timing --------------------------------------------------
inline constexpr LocalText kPressureFrameName{"Pressure Setting"};
inline constexpr LocalText kPressureHeading{"ＰＲＥＳＳＵＲＥ　ＳＥＴＴＩＮＧ"};
inline constexpr LocalText kPressureTab{"圧力読込Tm"};
inline constexpr LocalText kPressureTitle{"圧力読み込みタイミング"};
inline constexpr LocalText kRevColumn{"回転数"};
inline constexpr LocalText kAngleColumn{"角度"};
inline constexpr LocalText kRevAxis{"回転"};
// The axis counts in hundreds of rpm, so its end mark of 100 stands for 10,000 rpm.
inline constexpr LocalText kRevAxisEnd{"100 (*100rpm)"};

// ---- Rev setting ---------------------------------------------------------------
inline constexpr LocalText kRevFrameName{"Rev Setting"};
inline constexpr LocalText kRevHeading{"ＲＥＶ　ＳＥＴＴＩＮＧ"};
inline constexpr LocalText kRevTab{"回転系設定"};
inline constexpr LocalText kWaterTempTab{"水温別設定"};
inline constexpr LocalText kRevTitle{"回転系設定"};
inline constexpr LocalText kWaterTempTitle{"水温別目標回転数(アップ分)"};
inline constexpr LocalText kTempColumn{"温度(℃)"};
inline constexpr LocalText kRevUpColumn{"回転ｱｯﾌﾟ分"};
inline constexpr LocalText kTempAxis{"温度"};
inline constexpr LocalText kRevValueAxis{"回転数"};
// Label i stands for -20 + 20 * i degrees, so index 4 is 60 and index 7 is 120. The shorter
// numbers are padded with spaces to three characters, which keeps the strings equally long.
inline constexpr std::array<LocalText, 8> kTempAxisLabels = {
    {{"-20"}, {" 0 "}, {" 20"}, {" 40"}, {" 60"}, {" 80"}, {"100"}, {"120"}}};

// One row of the rev items: the rev layout and its items in display order,
// each the word of the rev image that holds it and its name. A \n in a
// name belongs to it and goes to the screen as it is.
struct RevItem {
    // An index into the rev image, not a position on the screen; the two differ in every layout of
    // kRevItems.
    int word;
    LocalText name;
};
// The array has room for ten items whatever the layout uses. Entries past count are
// zero-initialized and so carry word 0, the same word as the rev limiter; a loop must stop at
// count, not at items.size().
struct RevItemRow {
    int variant;
    int count;
    std::array<RevItem, 10> items;
};

// Shared by the layouts because each starts with the limiter in word 0. It must stay above
// kRevItems, whose constant initializer copies it.
inline constexpr RevItem kRevLimiter{0, {"レブリミッター"}};
// Words 3 to 6 mean the same in all six layouts, but others do not: word 1 is a fuel-cut return
// speed with E/L on in layouts 10, 90 and 100, and the upper hysteresis limit in 21 and 40. Word 7
// is the valve timing change in 0 and 90, the bypass solenoid in 40, and is not listed for 100,
// which goes on to 8 and 9. When adding an item, raise its row's count too, or the item stays
// outside the counted range; a new layout also needs a larger outer array size.
inline constexpr std::array<RevItemRow, 6> kRevItems = {{
    {0,
     6,
     {{kRevLimiter,
       {3, {"燃料ｶｯﾄ復帰回転（A/C OFF)"}},
       {5, {"燃料ｶｯﾄ復帰回転（A/C ON)"}},
       {4, {"アイドル回転数 （A/C OFF)"}},
       {6, {"アイドル回転数 （A/C ON)"}},
       {7, {"ﾊﾞﾙﾌﾞﾀｲﾐﾝｸﾞ切替回転数"}}}}},
    {10,
     7,
     {{kRevLimiter,
       {3, {"燃料ｶｯﾄ復帰回転（A/C OFF)"}},
       {1, {"燃料ｶｯﾄ復帰回転（E/L ON)"}},
       {5, {"燃料ｶｯﾄ復帰回転（A/C ON)"}},
       {4, {"アイドル回転数 （A/C OFF)"}},
       {2, {"アイドル回転数 （E/L ON)"}},
       {6, {"アイドル回転数 （A/C ON)"}}}}},
    {21,
     7,
     {{kRevLimiter,
       {1, {"OVL (Hys Hi)"}},
       {2, {"OVL (Hys Lo)"}},
       {3, {"燃料ｶｯﾄ復帰回転\n(A/C off)"}},
       {5, {"燃料ｶｯﾄ復帰回転\n(A/C on)"}},
       {4, {"アイドル回転数\n（A/C off)"}},
       {6, {"アイドル回転数\n(A/C on)"}}}}},
    {40,
     8,
     {{kRevLimiter,
       {1, {"VTEC (Hys Hi)"}},
       {2, {"VTEC (Hys Lo)"}},
       {3, {"燃料ｶｯﾄ復帰回転 (A/C off)"}},
       {5, {"燃料ｶｯﾄ復帰回転 (A/C on)"}},
       {4, {"アイドル回転数  (A/C off)"}},
       {6, {"アイドル回転数  (A/C on)"}},
       {7, {"バイパスコントロール ソレノイド"}}}}},
    {90,
     8,
     {{kRevLimiter,
       {3, {"燃料ｶｯﾄ復帰回転（A/C OFF)"}},
       {1, {"燃料ｶｯﾄ復帰回転（E/L ON)"}},
       {5, {"燃料ｶｯﾄ復帰回転（A/C ON)"}},
       {4, {"アイドル回転数 （A/C OFF)"}},
       {2, {"アイドル回転数 （E/L ON)"}},
       {6, {"アイドル回転数 （A/C ON)"}},
       {7, {"ﾊﾞﾙﾌﾞﾀｲﾐﾝｸﾞ切替回転数"}}}}},
    {100,
     9,
     {{kRevLimiter,
       {8, {"燃料ｶｯﾄ復帰回転（A/C In-Gear)"}},
       {3, {"燃料ｶｯﾄ復帰回転（A/C OFF)"}},
       {1, {"燃料ｶｯﾄ復帰回転（E/L ON)"}},
       {5, {"燃料ｶｯﾄ復帰回転（A/C ON)"}},
       {9, {"アイドル回転数 （A/C In-Gear)"}},
       {4, {"アイドル回転数 （A/C OFF)"}},
       {2, {"アイドル回転数 （E/L ON)"}},
       {6, {"アイドル回転数 （A/C ON)"}}}}},
}};

// ---- Sequential setting -------------------------------------------------------
inline constexpr LocalText kSequentialTitle{"シーケンシャル設定"};
inline constexpr LocalText kThrottleCaption{"ｽﾛｯﾄﾙ"};
inline constexpr LocalText kSwitchRevCaption{"ｼｰｹﾝｼｬﾙ切替回転数"};
// This column is in millivolts while kSequentialVoltAxis is in volts, so an entry of 2500 belongs
// at 2.5 on the axis.
inline constexpr LocalText kVoltsColumn{"電圧(mV)"};
inline constexpr LocalText kHysLoColumn{"Hys Lo"};
inline constexpr LocalText kHysHiColumn{"Hys Hi"};
inline constexpr LocalText kSequentialRevAxis{"回転 (*100rpm)"};
inline constexpr LocalText kSequentialVoltAxis{"電圧 (V)"};

// ---- SLT duty ------------------------------------------------------------------
inline constexpr LocalText kSltFrameName{"SLT Setting"};
inline constexpr LocalText kSltHeading{"ＳＬＴ　ＳＥＴＴＩＮＧ"};
inline constexpr LocalText kSltTab{"SLT DUTY"};
inline constexpr LocalText kSltTitle{"ＳＬＴ ＤＵＴＹ"};
inline constexpr LocalText kOpeningColumn{"開度(％)"};
inline constexpr LocalText kSltDutyColumn{"SLT DUTY"};
inline constexpr LocalText kThrottleAxis{"スロットル開度"};
inline constexpr LocalText kDutyAxis{"DUTY"};

}  // namespace enginetext
