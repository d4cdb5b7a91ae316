// Dialogs of the map view: the 3-D graph's angles.

#include "platform/message_box.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/ResourceData.h"

using platform::ControlKind;

namespace {

// Entry k reads k * 15 degrees, so k = 3 is 45. The order has to match the radio button ids passed
// to AddAngleGroup. The blank before the single digit indents it.
constexpr const char* kAngleTexts[] = {" ０度",  "１５度", "３０度", "４５度",
                                       "６０度", "７５度", "９０度"};

// Seven radio buttons, 0 to 90 degrees from the top, in a group box.
void AddAngleGroup(std::vector<platform::ControlTemplate>& controls, const char* title, int left,
                   const std::array<int, 7>& ids) {
    // Rectangles hold left, top, right and bottom, not a size. The lefts 10 and 109 give boxes 10
    // to 98 and 109 to 197, which fit side by side in the 207 wide dialog.
    controls.push_back(
        {ControlKind::GroupBox, -1, title, {left, 7, left + 88, 148}, false, false, true});
    for (int k = 0; k < 7; ++k) {
        // The last button, k = 6, spans 124 to 134 and stays above the box's bottom edge at 148;
        // an eighth would end at 151, outside it.
        const int top = 22 + 17 * k;
        controls.push_back({ControlKind::RadioButton,
                            ids[static_cast<std::size_t>(k)],
                            kAngleTexts[k],
                            {left + 16, top, left + 76, top + 10},
                            false,
                            false,
                            k == 0});
    }
}

platform::DialogTemplate GraphAngleDialog() {
    platform::DialogTemplate dialog{
        resid::kGraphAngleDialog, "３Ｄ角度設定", {0, 0, 207, 185}, "ＭＳ Ｐゴシック", 9, {}};
    AddAngleGroup(dialog.controls, "横回転", 10, ctlid::graphangle::kHorizontalRadios);
    AddAngleGroup(dialog.controls, "縦回転", 109, ctlid::graphangle::kVerticalRadios);
    // Both buttons are 56 wide with 38 units left free at either side, and start 12 below the
    // group boxes.
    dialog.controls.push_back({ControlKind::DefPushButton,
                               platform::kIdOk,
                               "OK",
                               {38, 160, 94, 174},
                               false,
                               false,
                               true});
    dialog.controls.push_back(
        {ControlKind::PushButton, platform::kIdCancel, "ｷｬﾝｾﾙ", {113, 160, 169, 174}});
    return dialog;
}

}  // namespace

std::vector<LocalDialog> MapViewDialogs() {
    return {{GraphAngleDialog(), {}}};
}
