// Dialogs of the logging card and the external analog inputs: where the card
// configuration starts from (259), the card's drive (252), the card
// configuration (219), the sensor types of AN1-AN4 (337) and the averaging
// levels of 10 or 15 sensor types (265, 349).

#include "platform/message_box.h"
#include "resources/AnalogCardTexts.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/ResourceData.h"

using platform::ControlKind;
using platform::ControlTemplate;
using platform::Rect;

namespace {

// A control at (x, y) of w x h dialog units.
constexpr Rect At(int x, int y, int w, int h) {
    // Turns a position and size into edges, the form Rect stores: At(10, 10, 172, 8) gives left
    // 10, top 10, right 182, bottom 18.
    return {x, y, x + w, y + h};
}

// A combo's rectangle includes its drop-down list.
constexpr int kListHeight = 90;
// AddBottomButtons places both buttons by this width, so a change here moves their left edges too.
constexpr int kButtonWidth = 50;
// Also sets how far the bottom buttons sit above the lower edge; see AddBottomButtons.
constexpr int kButtonHeight = 14;

// Indexed by the same k as kSensorCombos in AddInputGroup, so label and combo id must stay in the
// same order.
constexpr const char* kInputLabels[] = {"ＡＮ１", "ＡＮ２", "ＡＮ３", "ＡＮ４"};

// Gives a template with no controls yet; the builders below append theirs. The rectangle starts at
// 0, 0, so rect.right is the width and rect.bottom the height, which AddBottomButtons and
// AddInputGroup rely on.
platform::DialogTemplate Dialog(int id, const char* caption, int width, int height) {
    return {id, caption, {0, 0, width, height}, "ＭＳ Ｐゴシック", 9, {}};
}

// The caller passes the captions because the dialogs write them in full-width, half-width or plain
// letters. OK is the default button, and both use the platform's standard ids.
void AddButtons(platform::DialogTemplate& dialog, const char* ok, const char* cancel, Rect okAt,
                Rect cancelAt) {
    dialog.controls.push_back(
        {ControlKind::DefPushButton, platform::kIdOk, ok, okAt, false, false, true});
    dialog.controls.push_back({ControlKind::PushButton, platform::kIdCancel, cancel, cancelAt});
}

// OK and Cancel side by side at the bottom of the dialog.
void AddBottomButtons(platform::DialogTemplate& dialog, const char* ok, const char* cancel) {
    // Right equals width only because Dialog() puts the left edge at 0.
    const int width = dialog.rect.right;
    // Leaves 8 units below the buttons. The card source dialog, 187 x 93, gets top 71, OK from 35
    // to 85 and Cancel from 101 to 151, so a gap of 16 straddles the middle.
    const int top = dialog.rect.bottom - kButtonHeight - 8;
    AddButtons(dialog, ok, cancel,
               At(width / 2 - kButtonWidth - 8, top, kButtonWidth, kButtonHeight),
               At(width / 2 + 8, top, kButtonWidth, kButtonHeight));
}

// The group "アナログチャネル" with the AN1-AN4 sensor combos, from y = top.
void AddInputGroup(platform::DialogTemplate& dialog, int top) {
    // The frame keeps 10 units free on either side and is 104 high whatever the dialog, so a
    // caller must leave that much room below top.
    dialog.controls.push_back({ControlKind::GroupBox, -1, "アナログチャネル",
                               At(10, top, dialog.rect.right - 20, 104), false, false, true});
    for (int k = 0; k < 4; ++k) {
        // Rows are 21 apart. With top = 64 the combos start at 82, 103, 124 and 145, inside the
        // frame that ends at 168.
        const int y = top + 18 + 21 * k;
        dialog.controls.push_back({ControlKind::Static, -1, kInputLabels[k], At(22, y + 2, 30, 8)});
        // The combo widens with the dialog and ends 20 units before the frame: at width 198 it
        // runs from 58 to 168, the frame to 188.
        dialog.controls.push_back(
            {ControlKind::ComboBox, ctlid::analoginput::kSensorCombos[static_cast<std::size_t>(k)],
             "", At(58, y, dialog.rect.right - 88, kListHeight), false, false, true});
    }
}

platform::DialogTemplate CardSourceDialog() {
    platform::DialogTemplate dialog = Dialog(resid::kCardSourceDialog, "ﾀﾞｲｱﾛｸﾞ", 187, 93);
    dialog.controls.push_back({ControlKind::Static, -1,
                               "カード設定のデフォルトをどちらにしますか？", At(10, 10, 172, 8)});
    dialog.controls.push_back({ControlKind::RadioButton, ctlid::cardsource::kCardRadio, "カード",
                               At(30, 28, 100, 10), false, false, true});
    // Leaves out the trailing flags that the first radio of the pair sets.
    dialog.controls.push_back({ControlKind::RadioButton, ctlid::cardsource::kCurrentDataRadio,
                               "現在のデータ", At(30, 44, 100, 10)});
    AddBottomButtons(dialog, "ＯＫ", "キャンセル");
    return dialog;
}

platform::DialogTemplate CardDriveDialog() {
    platform::DialogTemplate dialog =
        Dialog(resid::kCardDriveDialog, "カードドライブの設定", 187, 49);
    // The rectangle reaches y = 107 in a dialog only 49 high; that is the list part, not the
    // closed combo.
    dialog.controls.push_back({ControlKind::ComboBox, ctlid::carddrive::kDriveCombo, "",
                               At(14, 17, 80, kListHeight), false, false, true});
    // Stacked at the right, from 7 to 21 and 26 to 40, since the low dialog has no room for a
    // bottom row beneath the combo.
    AddButtons(dialog, "OK", "ｷｬﾝｾﾙ", At(126, 7, kButtonWidth, kButtonHeight),
               At(126, 26, kButtonWidth, kButtonHeight));
    return dialog;
}

platform::DialogTemplate CardConfigDialog() {
    platform::DialogTemplate dialog =
        Dialog(resid::kCardConfigDialog, "カードコンフィギュレーション", 198, 217);
    dialog.controls.push_back({ControlKind::Static, -1, "エンジン型式", At(14, 16, 60, 8)});
    dialog.controls.push_back({ControlKind::ComboBox, ctlid::cardconfig::kEngineCodeCombo, "",
                               At(80, 14, 80, kListHeight), false, false, true});
    dialog.controls.push_back({ControlKind::Static, -1, "サンプリング時間", At(14, 40, 64, 8)});
    dialog.controls.push_back({ControlKind::ComboBox, ctlid::cardconfig::kSamplingCombo, "",
                               At(80, 38, 50, kListHeight), false, false, true});
    dialog.controls.push_back({ControlKind::Static, -1, "ｍｓｅｃ", At(136, 40, 40, 8)});
    // The group fills 64 to 168; the bottom buttons start at 195.
    AddInputGroup(dialog, 64);
    AddBottomButtons(dialog, "OK", "ｷｬﾝｾﾙ");
    return dialog;
}

platform::DialogTemplate AnalogChannelDialog() {
    platform::DialogTemplate dialog = Dialog(resid::kAnalogChannelDialog, "アナログ設定", 199, 159);
    AddInputGroup(dialog, 10);
    AddBottomButtons(dialog, "OK", "ｷｬﾝｾﾙ");
    return dialog;
}

// One row per sensor type: its label and its level combo; OK and Cancel on the right.
platform::DialogTemplate AnalogFilterDialog(int id, int types, int height) {
    // The caller picks a height that fits the rows: 10 types put the last combo at y = 172 in 209
    // units, 15 types at 262 in 288.
    platform::DialogTemplate dialog = Dialog(id, "アナログフィルタ係数", 187, height);
    // types may not exceed 15, the length of kFilterLabels.
    for (int t = 0; t < types; ++t) {
        const int y = 10 + 18 * t;
        dialog.controls.push_back(
            {ControlKind::Static, -1, analogcardtext::kFilterLabels[t], At(14, y + 2, 62, 8)});
        // The id is the first combo's plus the sensor type, so the level combo ids must be
        // consecutive: type 14 uses kFirstLevelCombo + 14.
        dialog.controls.push_back({ControlKind::ComboBox, ctlid::analogfilter::kFirstLevelCombo + t,
                                   "", At(80, y, 40, kListHeight), false, false, true});
    }
    // Narrower than kButtonWidth to fit beside the combos: those end at 120, the buttons run from
    // 130 to 176 of 187.
    AddButtons(dialog, "OK", "ｷｬﾝｾﾙ", At(130, 10, 46, kButtonHeight),
               At(130, 30, 46, kButtonHeight));
    return dialog;
}

}  // namespace

// Builds the templates anew on each call. The second member of each entry stays empty, and both
// filter dialogs come from one builder with a different row count and height.
std::vector<LocalDialog> AnalogCardDialogs() {
    return {{CardSourceDialog(), {}},
            {CardDriveDialog(), {}},
            {CardConfigDialog(), {}},
            {AnalogChannelDialog(), {}},
            {AnalogFilterDialog(resid::kAnalogFilterDialog, 10, 209), {}},
            {AnalogFilterDialog(resid::kAnalogFilterExDialog, 15, 288), {}}};
}
