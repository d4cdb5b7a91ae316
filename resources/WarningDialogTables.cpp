// The warning-lamp dialogs, one per warning layout: group boxes, each with
// its display-stop check box on top and labelled edit boxes below. Slots of
// the warning image: flags 1-3 are 0-2, values 1-3 are 3-5, times 1-3 are 6-8.

#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/SetupDialogRows.h"

namespace setupdlg {
namespace {

using C = Conversion;
using platform::ControlKind;

// A number does not name the same alarm in every layout: WarnDialog0 keeps the injector in value 1
// and the air flow in value 2, while PairRows has them the other way round. The knocking level and
// time stay in value 3 and time 3 throughout.
constexpr int kFlag1 = 0, kFlag2 = 1, kFlag3 = 2;
constexpr int kValue1 = 3, kValue2 = 4, kValue3 = 5;
constexpr int kTime1 = 6, kTime2 = 7, kTime3 = 8;

constexpr LocalText kStop{"表示停止", "STOP DISPLAY"};
constexpr LocalText kBlink{"点滅時間", "BLINKING TIME"};
constexpr LocalText kMsec{"ｍｓｅｃ", "msec"};
constexpr LocalText kPercent{"％", "%"};
constexpr LocalText kLevel{"レベル", "LEVEL"};
constexpr LocalText kKnockGroup{"ノッキングアラーム", "KNOCKING ALARM"};
constexpr LocalText kTitle{"ウォーニングランプ設定", "WARNING LAMP SETUP"};

// One labelled edit box with the image slot it shows. The order number is separate from the
// position on screen: WarnDialog0 shows the air-flow rows first but numbers them 3 and 4, after
// the injector's 1 and 2.
struct WarnRow {
    int id;
    LocalText label;
    LocalText unit;
    int slot;
    Conversion conversion;
    LocalText message;
    int order;
};

// A group box with its check box (id 0: none) and its rows of edits.
struct WarnGroup {
    // With a check id of 0 the check text and slot are ignored. The rows may be empty, as in the
    // second group of layout 80, which is a check box alone.
    LocalText title;
    int checkId;
    LocalText checkText;
    int checkSlot;
    std::vector<WarnRow> rows;
};

// Stacks the groups from top to bottom and sizes the dialog to fit. Here y is the top of the
// current group and row the top of the next control inside it. A first group with a check box and
// two rows starts at 7, puts the check box at 19 and the edits at 35 and 53, and ends at 73; the
// next group starts at 79.
Dialog WarnDialog(int templateId, bool english, const std::vector<WarnGroup>& groups) {
    Dialog dialog{templateId, kTitle, english, {}, {}, {}, {}, {}};
    int y = 7;
    for (const WarnGroup& group : groups) {
        // Leaves room for the group's title above the first control.
        int row = y + 12;
        if (group.checkId != 0) {
            dialog.fields.push_back({.id = group.checkId,
                                     .control = Control::Check,
                                     .label = group.checkText,
                                     .rect = At(15, row, 90, 10),
                                     .slot = group.checkSlot,
                                     .conversion = C::Check});
            // The check box is 10 high, so a step of 16 leaves a gap of 6, the same as between the
            // edits, which are 12 high and step by 18.
            row += 16;
        }
        for (const WarnRow& r : group.rows) {
            // The control kind is not named here and keeps its default, unlike the check box
            // above. Labels start at 15 and edits at 100, so a label has 85 units of width.
            dialog.fields.push_back({.id = r.id,
                                     .label = r.label,
                                     .labelLeft = 15,
                                     .rect = At(100, row, 50, 12),
                                     .unit = r.unit,
                                     .slot = r.slot,
                                     .conversion = r.conversion,
                                     .message = r.message,
                                     .order = r.order});
            row += 18;
        }
        const int bottom = row + 2;
        // The frame is added after its contents because its bottom edge is known only once the
        // rows are placed.
        dialog.decorations.push_back(
            {ControlKind::GroupBox, -1, group.title, {7, y, 193, bottom}, false});
        y = bottom + 6;
    }
    // By now y is already 6 below the last frame, so the buttons come 8 below it. Two groups of a
    // check box and two rows each, as in layout 10, leave y at 151: the buttons run from 153 to
    // 167 and the dialog is 175 high.
    dialog.ok = At(45, y + 2, 50, 14);
    dialog.cancel = At(105, y + 2, 50, 14);
    dialog.size = {200, y + 24};
    return dialog;
}

// Layouts 0 and 60 differ in what 1004 holds.
Dialog WarnDialog0(int templateId, bool english, WarnRow airFlowValue) {
    using namespace ctlid::warnset0;
    using namespace mapviewtext;
    // The caller supplies the air-flow value row complete with slot and order. It must use value 2
    // and order 3 to fit the rows written here, which take the other slots and the orders 1, 2 and
    // 4 to 6.
    return WarnDialog(
        templateId, english,
        {{{"エアフロアラーム", "AIR FLOW ALARM"},
          kAirFlowStop,
          kStop,
          kFlag2,
          {airFlowValue, {kAirFlowTime, kBlink, kMsec, kTime2, C::BlinkTime, kInvalidEntry, 4}}},
         {{"インジェクター開弁率アラーム", "INJECTIOR VALUE (OPEN RATE)"},
          kInjectorStop,
          kStop,
          kFlag1,
          {{kInjectorDuty,
            {"開弁率", "OPEN RATE"},
            kPercent,
            kValue1,
            C::Duty,
            kInjectorDutyInvalid,
            1},
           {kInjectorTime, kBlink, kMsec, kTime1, C::BlinkTime, kInjectorAlarmInvalid, 2}}},
         {kKnockGroup,
          kKnockStop,
          kStop,
          kFlag3,
          {{kKnockLevel, kLevel, {}, kValue3, C::Plain, kInvalidEntry, 5},
           {kKnockTime, kBlink, kMsec, kTime3, C::BlinkTime, kInvalidEntry, 6}}}});
}

// Layouts 20 and 80: the injector and air-flow alarms share a group.
std::vector<WarnRow> PairRows(int duty, int dutyTime, int voltage, int voltageTime) {
    using namespace mapviewtext;
    // The rows stand as duty, duty time, voltage, voltage time, but their orders are 2, 4, 1 and
    // 3: both values come before both times, and the voltage before the duty. Reordering the rows
    // moves them on screen without changing that sequence.
    return {
        {duty,
         {"ＩＪ開弁率", "IJ OPEN VALVE RATE"},
         kPercent,
         kValue2,
         C::DutyPadded,
         kInjectorDutyInvalid,
         2},
        {dutyTime,
         {"ＩＪ点滅時間", "IJ BLINKING TIME"},
         kMsec,
         kTime2,
         C::BlinkTime,
         kInjectorAlarmInvalid,
         4},
        {voltage,
         {"エアフロ電圧", "AIR FLOW VOLTAGE"},
         {"mV"},
         kValue1,
         C::VoltageScaled,
         kAirFlowVoltageInvalid,
         1},
        {voltageTime,
         {"AIR点滅時間", "AIR BLINKING TIME"},
         kMsec,
         kTime1,
         C::BlinkTime,
         kAirFlowAlarmInvalid,
         3},
    };
}

// Appends the knocking rows for layouts that keep them in the injector and air-flow group. Orders
// 5 and 6 carry on from the 1 to 4 of PairRows. The list is taken by value, so the caller's
// temporary is extended and handed back.
std::vector<WarnRow> WithKnockRows(std::vector<WarnRow> rows, int level, int time) {
    using namespace mapviewtext;
    // Japanese captions suffice, as the two layouts that use these rows, 80 and 81, are built with
    // english false.
    rows.push_back({level, {"ノッキングレベル"}, {}, kValue3, C::Plain, kInvalidEntry, 5});
    rows.push_back({time, {"ノッキング点滅時間"}, kMsec, kTime3, C::BlinkTime, kInvalidEntry, 6});
    return rows;
}

}  // namespace

// Builds the six dialogs afresh on each call. Layouts 0, 10 and 20 have an English form; 60, 80
// and 81 do not.
std::vector<Dialog> WarningDialogTables() {
    using namespace ctlid;
    using namespace mapviewtext;
    // Layout 80 reuses the control ids of layout 20, while 81 has its own set. In 80 the knocking
    // rows sit under the pair's check box, and flag 3, the knocking stop in layouts 0, 10, 20 and
    // 60, belongs to the separate check box of its second group. Layout 81 has no box for flag 3.
    return {
        WarnDialog0(resid::kWarnSetDialog0, true,
                    {warnset0::kAirFlowValue,
                     {"電圧", "VOLATGE"},
                     {"ｍＶ", "mV"},
                     kValue2,
                     C::VoltageDivided,
                     kAirFlowVoltageInvalid,
                     3}),
        WarnDialog0(resid::kWarnSetDialog60, false,
                    {warnset0::kAirFlowValue,
                     {"電圧"},
                     {"Hz"},
                     kValue2,
                     C::Plain,
                     kAirFlowFrequencyInvalid,
                     3}),
        WarnDialog(
            resid::kWarnSetDialog10, true,
            {{{"インジェクター開弁率アラーム", "INJECTOR OPEN RATE ALARM"},
              warnset10::kInjectorStop,
              kStop,
              kFlag1,
              {{warnset10::kInjectorDuty,
                {"開弁率", "OPEN RATE"},
                kPercent,
                kValue1,
                C::Duty,
                kInjectorDutyInvalid,
                1},
               {warnset10::kInjectorTime, kBlink, kMsec, kTime1, C::BlinkTime,
                kInjectorAlarmInvalid, 2}}},
             {kKnockGroup,
              warnset10::kKnockStop,
              kStop,
              kFlag3,
              {{warnset10::kKnockLevel, kLevel, {}, kValue3, C::Plain, kInvalidEntry, 3},
               {warnset10::kKnockTime, kBlink, kMsec, kTime3, C::BlinkTime, kInvalidEntry, 4}}}}),
        WarnDialog(
            resid::kWarnSetDialog20, true,
            {{{"ｲﾝｼﾞｪｸﾀｰ/ｴｱﾌﾛ/ｱﾗｰﾑ", "INJECTOR / AIR FLOW ALARM"},
              warnset20::kPairStop,
              kStop,
              kFlag1,
              PairRows(warnset20::kInjectorDuty, warnset20::kInjectorTime,
                       warnset20::kAirFlowVoltage, warnset20::kAirFlowTime)},
             {kKnockGroup,
              warnset20::kKnockStop,
              kStop,
              kFlag3,
              {{warnset20::kKnockLevel, kLevel, {}, kValue3, C::Plain, kInvalidEntry, 5},
               {warnset20::kKnockTime, kBlink, kMsec, kTime3, C::BlinkTime, kInvalidEntry, 6}}}}),
        WarnDialog(resid::kWarnSetDialog80, false,
                   {{{"ｲﾝｼﾞｪｸﾀｰ/ｴｱﾌﾛアラーム"},
                     warnset20::kPairStop,
                     {"表示停止"},
                     kFlag1,
                     WithKnockRows(PairRows(warnset20::kInjectorDuty, warnset20::kInjectorTime,
                                            warnset20::kAirFlowVoltage, warnset20::kAirFlowTime),
                                   warnset20::kKnockLevel, warnset20::kKnockTime)},
                    {{"レギュラー判定設定"},
                     warnset20::kRegularStop,
                     {"レギュラー判定停止"},
                     kFlag3,
                     {}}}),
        WarnDialog(resid::kWarnSetDialog81, false,
                   {{{"ｲﾝｼﾞｪｸﾀｰ/ｴｱﾌﾛアラーム"},
                     warnset81::kPairStop,
                     {"表示停止"},
                     kFlag1,
                     WithKnockRows(PairRows(warnset81::kInjectorDuty, warnset81::kInjectorTime,
                                            warnset81::kAirFlowVoltage, warnset81::kAirFlowTime),
                                   warnset81::kKnockLevel, warnset81::kKnockTime)}}),
    };
}

}  // namespace setupdlg
