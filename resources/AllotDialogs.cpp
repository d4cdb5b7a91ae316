// Dialogs of the map view's allotments: the block corners and the start and
// end of an axis stretch. They exist in Japanese only.

#include "platform/message_box.h"
#include "resources/ResourceData.h"

using platform::ControlKind;

namespace {

// A corner: its label, then its edit to the right.
void AddCorner(std::vector<platform::ControlTemplate>& controls, const char* label, int labelId,
               int editId, int left, int top) {
    controls.push_back({ControlKind::Static, labelId, label, {left, top + 2, left + 34, top + 12}});
    controls.push_back(
        {ControlKind::Edit, editId, "", {left + 36, top, left + 86, top + 12}, false, false, true});
}

void AddOkCancel(std::vector<platform::ControlTemplate>& controls, int left, int top) {
    const platform::Rect ok{left, top, left + 50, top + 14};
    const platform::Rect cancel{left + 64, top, left + 114, top + 14};
    controls.push_back({ControlKind::DefPushButton, platform::kIdOk, "OK", ok, false, false, true});
    controls.push_back({ControlKind::PushButton, platform::kIdCancel, "ｷｬﾝｾﾙ", cancel});
}

// A 2 x 2 square: X1 on the left, Y1 on top.
platform::DialogTemplate EvenAllotDialog() {
    platform::DialogTemplate dialog{339, "均等割り振り", {0, 0, 196, 84}, "ＭＳ Ｐゴシック", 9, {}};
    AddCorner(dialog.controls, "Ｘ１Ｙ１", 1070, 1072, 10, 12);
    AddCorner(dialog.controls, "Ｘ２Ｙ１", 1075, 1074, 100, 12);
    AddCorner(dialog.controls, "Ｘ１Ｙ２", 1076, 1077, 10, 34);
    AddCorner(dialog.controls, "Ｘ２Ｙ２", 1071, 1073, 100, 34);
    AddOkCancel(dialog.controls, 41, 60);
    return dialog;
}

// The start and end edits under their labels, side by side.
platform::DialogTemplate AxisAllotDialog(int id, const char* caption, const char* start,
                                         const char* end) {
    platform::DialogTemplate dialog{id, caption, {0, 0, 150, 78}, "ＭＳ Ｐゴシック", 9, {}};
    dialog.controls.push_back({ControlKind::Static, -1, start, {14, 10, 70, 20}});
    dialog.controls.push_back({ControlKind::Edit, 1070, "", {14, 22, 70, 34}, false, false, true});
    dialog.controls.push_back({ControlKind::Static, -1, end, {80, 10, 136, 20}});
    dialog.controls.push_back({ControlKind::Edit, 1071, "", {80, 22, 136, 34}, false, false, true});
    AddOkCancel(dialog.controls, 18, 52);
    return dialog;
}

}  // namespace

std::vector<LocalDialog> AllotDialogs() {
    return {{EvenAllotDialog(), {}},
            {AxisAllotDialog(341, "回転軸均等割り振り", "回転軸開始", "回転軸終了"), {}},
            {AxisAllotDialog(342, "負荷軸均等割り振り", "負荷軸開始", "負荷軸終了"), {}}};
}
