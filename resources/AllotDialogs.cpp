// Dialogs of the map view's allotments: the block corners and the start and
// end of an axis stretch. They exist in Japanese only.

#include "platform/message_box.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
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
    platform::DialogTemplate dialog{
        resid::kEvenAllotDialog, "均等割り振り", {0, 0, 196, 84}, "ＭＳ Ｐゴシック", 9, {}};
    namespace id = ctlid::evenallot;
    AddCorner(dialog.controls, "Ｘ１Ｙ１", id::kX1Y1Label, id::kX1Y1Edit, 10, 12);
    AddCorner(dialog.controls, "Ｘ２Ｙ１", id::kX2Y1Label, id::kX2Y1Edit, 100, 12);
    AddCorner(dialog.controls, "Ｘ１Ｙ２", id::kX1Y2Label, id::kX1Y2Edit, 10, 34);
    AddCorner(dialog.controls, "Ｘ２Ｙ２", id::kX2Y2Label, id::kX2Y2Edit, 100, 34);
    AddOkCancel(dialog.controls, 41, 60);
    return dialog;
}

// The start and end edits under their labels, side by side.
platform::DialogTemplate AxisAllotDialog(int id, const char* caption, const char* start,
                                         const char* end) {
    platform::DialogTemplate dialog{id, caption, {0, 0, 150, 78}, "ＭＳ Ｐゴシック", 9, {}};
    dialog.controls.push_back({ControlKind::Static, -1, start, {14, 10, 70, 20}});
    dialog.controls.push_back({ControlKind::Edit,
                               ctlid::axisallot::kStartEdit,
                               "",
                               {14, 22, 70, 34},
                               false,
                               false,
                               true});
    dialog.controls.push_back({ControlKind::Static, -1, end, {80, 10, 136, 20}});
    dialog.controls.push_back(
        {ControlKind::Edit, ctlid::axisallot::kEndEdit, "", {80, 22, 136, 34}, false, false, true});
    AddOkCancel(dialog.controls, 18, 52);
    return dialog;
}

}  // namespace

std::vector<LocalDialog> AllotDialogs() {
    return {{EvenAllotDialog(), {}},
            {AxisAllotDialog(resid::kRpmAxisAllotDialog, "回転軸均等割り振り", "回転軸開始",
                             "回転軸終了"),
             {}},
            {AxisAllotDialog(resid::kLoadAxisAllotDialog, "負荷軸均等割り振り", "負荷軸開始",
                             "負荷軸終了"),
             {}}};
}
