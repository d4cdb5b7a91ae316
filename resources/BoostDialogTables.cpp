// The O2 feedback, boost and boost-control dialogs. Slots: O2 feedback 0 the
// flag and 1 the coefficient; boost bytes 0-10 of the boost image.

#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/SetupDialogRows.h"

namespace setupdlg {
namespace {

using C = Conversion;
using platform::ControlKind;

// BoostSetDialog uses all four texts, BoostControlDialog only the first two, one for each of its
// settings.
constexpr LocalText kRadioTexts[] = {{"１"}, {"２"}, {"３"}, {"４"}};
// Column heads shared by both boost dialogs, so a change of wording shows in both.
constexpr LocalText kPressureHead{"設定圧", "SETUP PRESSURE"};
constexpr LocalText kDutyHead{"デューティ", "DUTY"};

Dialog O2FeedbackDialog() {
    using namespace ctlid::o2feedback;
    // The decoration list is empty because each field brings its own label. The coefficient's
    // label starts at 10, well left of its edit at 178, to leave room for the long text.
    return {resid::kO2FeedbackDialog,
            {"Ｏ２フィードバック設定", "O2 FEED BACK SETUP"},
            true,
            {240, 82},
            At(60, 60, 50, 14),
            At(130, 60, 50, 14),
            {},
            {{.id = kNoFeedback,
              .control = Control::Check,
              .label = {"Ｏ２ﾌｨｰﾄﾞﾊﾞｯｸしない", "NO O2 FEED BACK"},
              .rect = At(10, 10, 150, 10),
              .slot = 0,
              .conversion = C::Check},
             {.id = kCoefficient,
              .label = {"Ｏ２フィードバック停止燃料マップ係数",
                        "O2 FEED BACK STOP\nFUEL MAP COEFFICIENT"},
              .labelLeft = 10,
              .rect = At(178, 32, 50, 12),
              .slot = 1,
              .conversion = C::O2Coefficient,
              .order = 1}}};
}

Dialog BoostSetDialog() {
    using namespace ctlid::boostset;
    // The radio field names only the first button and has no rectangle or label: it stands for the
    // whole group and ties it to slot 2. The loop below draws the four buttons as decorations.
    Dialog dialog{
        resid::kBoostSetDialog,
        {"ブースト設定", "BOOST SETUP"},
        true,
        {220, 186},
        At(50, 164, 50, 14),
        At(120, 164, 50, 14),
        {{ControlKind::GroupBox, -1, {"ブースト設定１", "BOOST SETUP 1"}, {7, 44, 213, 156}},
         {ControlKind::Static, -1, kPressureHead, At(60, 56, 75, 8)},
         {ControlKind::Static, -1, kDutyHead, At(140, 56, 50, 8)}},
        {{.id = kNoKit,
          .control = Control::Check,
          .label = {"ブーストコントロールキットを使用しない", "NOT USING BOOST CONTROL KIT"},
          .rect = At(10, 8, 200, 10),
          .slot = 0,
          .conversion = C::Check},
         {.id = kNormalDuty,
          .label = {"ノーマルソレノイドデューティ", "NOMAL SOLENOID DUTY"},
          .labelLeft = 10,
          .rect = At(140, 24, 40, 12),
          .slot = 1,
          .order = 1},
         {.id = kRadios[0], .control = Control::Radio, .slot = 2, .conversion = C::RadioIndex}}};
    for (int k = 0; k < 4; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // Rows are 20 apart, at 70, 90, 110 and 130; the last edit ends at 142, inside the group
        // box that ends at 156.
        const int y = 70 + 20 * k;
        // The last flag is set for the first radio only.
        dialog.decorations.push_back(
            {ControlKind::RadioButton, kRadios[i], kRadioTexts[i], At(20, y + 1, 25, 10), k == 0});
        // Pressures fill slots 3-6 and duties 7-10. Order runs the other way: duties take 2-5 and
        // pressures 6-9, although the pressures stand on the left. For k = 2 the pressure has slot
        // 5 and order 8, the duty slot 9 and order 4.
        dialog.fields.push_back({.id = kPressure[i],
                                 .rect = At(60, y, 50, 12),
                                 .slot = 3 + k,
                                 .conversion = C::BoostPressure,
                                 .order = 6 + k});
        dialog.fields.push_back(
            {.id = kDuty[i], .rect = At(140, y, 40, 12), .slot = 7 + k, .order = 2 + k});
    }
    return dialog;
}

Dialog BoostControlDialog() {
    using namespace ctlid::boostcontrol;
    // Uses the same slots as BoostSetDialog except 1, as it has no normal solenoid duty. Slot 0
    // goes with a different check box here, and slot 2 goes through RadioEven instead of
    // RadioIndex.
    Dialog dialog{
        resid::kBoostControlDialog,
        {"ブーストコントロール", "BOOST CONTOROL"},
        true,
        {230, 170},
        At(55, 148, 50, 14),
        At(125, 148, 50, 14),
        {{ControlKind::GroupBox, -1, {"ブースト設定", "BOOST SETUP"}, {7, 28, 223, 140}},
         {ControlKind::Static, -1, kPressureHead, At(100, 40, 68, 8)},
         {ControlKind::Static, -1, kDutyHead, At(170, 40, 50, 8)}},
        {{.id = kNoSequential,
          .control = Control::Check,
          .label = {"シーケンシャルターボを使用しない", "NOT USING SEQUENTIAL TURBO"},
          .rect = At(10, 10, 200, 10),
          .slot = 0,
          .conversion = C::Check},
         {.id = kRadios[0], .control = Control::Radio, .slot = 2, .conversion = C::RadioEven}}};
    // Indexed by k % 2, so primary comes before secondary within each setting.
    constexpr LocalText kRowLabels[] = {{"プライマリ", "PRIMARY"}, {"セカンダリ", "SECONDARY"}};
    for (int k = 0; k < 4; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // Two rows make one setting: k = 0 and 1 belong to setting 0, k = 2 and 3 to setting 1.
        const int setting = k / 2;
        // Gives 54, 72, 98 and 116: 18 between the rows of a setting and 26 between the settings,
        // which sets the pairs apart.
        const int y = 54 + 44 * setting + 18 * (k % 2);
        // One radio per setting, level with its primary row; without the test each secondary row
        // would get one as well.
        if (k % 2 == 0)
            dialog.decorations.push_back(
                {ControlKind::RadioButton, kRadios[static_cast<std::size_t>(setting)],
                 kRadioTexts[setting], At(12, y + 1, 25, 10), setting == 0});
        dialog.fields.push_back({.id = kPressure[i],
                                 .label = kRowLabels[k % 2],
                                 .labelLeft = 40,
                                 .rect = At(100, y, 50, 12),
                                 .slot = 3 + k,
                                 .conversion = C::BoostPressure,
                                 .order = 5 + k});
        // With no normal duty field ahead of them, the orders start one lower than in
        // BoostSetDialog: duties 1-4, pressures 5-8.
        dialog.fields.push_back(
            {.id = kDuty[i], .rect = At(170, y, 40, 12), .slot = 7 + k, .order = 1 + k});
    }
    return dialog;
}

}  // namespace

// Builds the tables anew on each call and returns them by value, so a caller may change its copy
// freely.
std::vector<Dialog> BoostDialogTables() {
    return {O2FeedbackDialog(), BoostSetDialog(), BoostControlDialog()};
}

}  // namespace setupdlg
