// The rev setting dialogs, one per rev layout: a column of labelled edit
// boxes, each holding one word of the rev image as a plain number.

#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/SetupDialogRows.h"

namespace setupdlg {
namespace {

// One row: the edit, its label, the word it holds and its place in the
// parse order (1 first).
struct RevRow {
    // Needs to be unique only within its dialog: kRevSetDialog40 uses the revset21 ids again.
    int id;
    // A newline in the text breaks the label into its two lines.
    LocalText label;
    // Index into the rev image, distinct within each dialog but not in row order. Its meaning
    // depends on the layout: word 7 is the valve timing changeover in kRevSetDialog0 and the
    // bypass solenoid in kRevSetDialog40.
    int word;
    // Within each dialog the numbers run from 1 to the row count without gaps or repeats, so a new
    // row takes the next number or the others have to be renumbered. They are independent of the
    // place on screen: kRevSetDialog0 has 1, 5, 4, 3, 2, 6 from top to bottom.
    int order;
};

// Shared by the dialogs for layouts 0 and 10; the others pass their own title.
constexpr LocalText kTitle{"回転系設定", "RPM SYSTEM"};

// Rows 22 units apart, the label (two lines in English) left of a 50-unit edit.
Dialog RevDialog(int templateId, LocalText title, bool english, const std::vector<RevRow>& rows) {
    // The initializer is positional, so its order must follow the members of Dialog; fields,
    // buttons and size start empty and are filled in below.
    Dialog dialog{templateId, title, english, {}, {}, {}, {}, {}};
    // Top of the current row. The edit sits 3 units lower, so the first one is at 13 and the next
    // at 35.
    int y = 10;
    for (const RevRow& row : rows) {
        dialog.fields.push_back({.id = row.id,
                                 .label = row.label,
                                 .labelLeft = 10,
                                 .rect = At(132, y + 3, 50, 12),
                                 .slot = row.word,
                                 .order = row.order});
        y += 22;
    }
    // After the loop y is 10 + 22 * rows, just below the last row, so the buttons move down as
    // rows are added. Six rows give y = 142 and buttons at 146.
    dialog.ok = At(38, y + 4, 50, 14);
    // The buttons span 38 to 88 and 104 to 154, which leaves 38 units on either side of the
    // 192-unit width.
    dialog.cancel = At(104, y + 4, 50, 14);
    // The buttons end at y + 18, leaving 8 units below them; six rows make the dialog 168 high.
    // The width leaves 10 units right of the edits, which end at 182, as much as left of the
    // labels.
    dialog.size = {192, y + 26};
    return dialog;
}

}  // namespace

// The order of the rows in each list sets only their place on screen; moving one changes neither
// the word it edits nor its parse order. Dialogs that pass false for english have no English title
// or labels, so these must be added before the flag is turned on.
std::vector<Dialog> RevDialogTables() {
    using namespace ctlid;
    // Some layouts extend others and should be kept in step. Layout 40 has the seven rows of 21
    // with the same words and orders, with VTEC in place of OVL, and adds word 7. Layouts 90 and
    // 100 both contain the seven rows of 10 unchanged; 90 adds word 7 as number 8, and 100 adds
    // the in-gear words 8 and 9 under the same numbers, leaving word 7 without a box.
    return {
        RevDialog(resid::kRevSetDialog0, kTitle, true,
                  {{revset0::kRevLimiter, {"レブリミッター", "REV LIMITER"}, 0, 1},
                   {revset0::kFuelCutAcOff,
                    {"燃料ｶｯﾄ復帰回転（A/C OFF)", "(A/C OFF)\nFUEL CUT RETURN RPM"},
                    3,
                    5},
                   {revset0::kFuelCutAcOn,
                    {"燃料ｶｯﾄ復帰回転（A/C ON)", "(A/C ON))\nFUEL CUT RETURN RPM"},
                    5,
                    4},
                   {revset0::kIdleAcOff, {"アイドル回転数（A/C OFF)", "(A/C OFF)\nIDLE RPM"}, 4, 3},
                   {revset0::kIdleAcOn, {"アイドル回転数（A/C ON)", "(A/C ON)\nIDLE RPM"}, 6, 2},
                   {revset0::kValveTimingChange,
                    {"ﾊﾞﾙﾌﾞﾀｲﾐﾝｸﾞ切替回転数", "VALVE TIMING\nCHANGE RPM"},
                    7,
                    6}}),
        RevDialog(
            resid::kRevSetDialog10, kTitle, true,
            {{revset10::kRevLimiter, {"レブリミッター", "REV LIMITER"}, 0, 1},
             {revset10::kFuelCutAcOff,
              {"燃料ｶｯﾄ復帰回転（A/C OFF)", "(A/C OFF)\nFUEL CUT RETURN RPM"},
              3,
              7},
             {revset10::kFuelCutElOn,
              {"燃料ｶｯﾄ復帰回転（E/L ON)", "(E/L ON))\nFUEL CUT RETURN RPM"},
              1,
              6},
             {revset10::kFuelCutAcOn,
              {"燃料ｶｯﾄ復帰回転（A/C ON)", "(A/C ON))\nFUEL CUT RETURN RPM"},
              5,
              5},
             {revset10::kIdleAcOff, {"アイドル回転数（A/C OFF)", "(A/C OFF)\nIDLE RPM"}, 4, 4},
             {revset10::kIdleElOn, {"アイドル回転数（E/L  ON)", "(E/L  ON)\nIDLE RPM"}, 2, 3},
             {revset10::kIdleAcOn, {"アイドル回転数（A/C ON)", "(A/C ON)\nIDLE RPM"}, 6, 2}}),
        RevDialog(resid::kRevSetDialog21, {"回転系設定"}, false,
                  {{revset21::kRevLimiter, {"レブリミッター"}, 0, 1},
                   {revset21::kHysteresisHi, {"OVL (Hys Hi)"}, 1, 2},
                   {revset21::kHysteresisLo, {"OVL (Hys Lo)"}, 2, 3},
                   {revset21::kFuelCutAcOff, {"燃料ｶｯﾄ復帰回転\n(A/C off)"}, 3, 4},
                   {revset21::kFuelCutAcOn, {"燃料ｶｯﾄ復帰回転\n(A/C on)"}, 5, 5},
                   {revset21::kIdleAcOff, {"アイドル回転数\n（A/C off)"}, 4, 6},
                   {revset21::kIdleAcOn, {"アイドル回転数\n(A/C on)"}, 6, 7}}),
        RevDialog(
            resid::kRevSetDialog40, {"回転系設定", "RPM SETUP"}, true,
            {{revset21::kRevLimiter, {"レブリミッター", "REV LIMITER"}, 0, 1},
             {revset21::kHysteresisHi, {"VTEC (Hys Hi)", "VTEC (Hys Hi)"}, 1, 2},
             {revset21::kHysteresisLo, {"VTEC (Hys Lo)", "VTEC (Hys Lo)"}, 2, 3},
             {revset21::kFuelCutAcOff,
              {"燃料ｶｯﾄ復帰回転\n(A/C off)", "(A/C off)\nFUEL CUT RETURN RPM"},
              3,
              4},
             {revset21::kFuelCutAcOn,
              {"燃料ｶｯﾄ復帰回転\n(A/C on)", "(A/C on)\nFUEL CUT RETURN RPM"},
              5,
              5},
             {revset21::kIdleAcOff, {"アイドル回転数\n（A/C off)", "(A/C off)\nIDLE RPM"}, 4, 6},
             {revset21::kIdleAcOn, {"アイドル回転数\n(A/C on)", "(A/C on)\nIDLE RPM"}, 6, 7},
             {revset21::kBypassSolenoid,
              {"バイパスコントロール\nソレノイド", "BYPASS CONTROLL SOLENOID"},
              7,
              8}}),
        RevDialog(resid::kRevSetDialog90, {"回転系設定"}, false,
                  {{revset90::kRevLimiter, {"レブリミッター"}, 0, 1},
                   {revset90::kFuelCutAcOff, {"燃料ｶｯﾄ復帰回転（A/C OFF)"}, 3, 7},
                   {revset90::kFuelCutElOn, {"燃料ｶｯﾄ復帰回転（E/L ON)"}, 1, 6},
                   {revset90::kFuelCutAcOn, {"燃料ｶｯﾄ復帰回転（A/C ON)"}, 5, 5},
                   {revset90::kIdleAcOff, {"アイドル回転数（A/C OFF)"}, 4, 4},
                   {revset90::kIdleElOn, {"アイドル回転数（E/L  ON)"}, 2, 3},
                   {revset90::kIdleAcOn, {"アイドル回転数（A/C ON)"}, 6, 2},
                   {revset90::kValveTimingChange, {"ﾊﾞﾙﾌﾞﾀｲﾐﾝｸﾞ切替回転数"}, 7, 8}}),
        RevDialog(resid::kRevSetDialog100, {"回転系設定"}, false,
                  {{revset100::kRevLimiter, {"レブリミッター"}, 0, 1},
                   {revset100::kFuelCutInGear, {"燃料ｶｯﾄ復帰回転（A/C In-Gear)"}, 8, 8},
                   {revset100::kFuelCutAcOff, {"燃料ｶｯﾄ復帰回転（A/C OFF)"}, 3, 7},
                   {revset100::kFuelCutElOn, {"燃料ｶｯﾄ復帰回転（E/L ON)"}, 1, 6},
                   {revset100::kFuelCutAcOn, {"燃料ｶｯﾄ復帰回転（A/C ON)"}, 5, 5},
                   {revset100::kIdleInGear, {"アイドル回転数（A/C In-Gear)"}, 9, 9},
                   {revset100::kIdleAcOff, {"アイドル回転数（A/C OFF)"}, 4, 4},
                   {revset100::kIdleElOn, {"アイドル回転数（E/L  ON)"}, 2, 3},
                   {revset100::kIdleAcOn, {"アイドル回転数（A/C ON)"}, 6, 2}}),
    };
}

}  // namespace setupdlg
