// Dialogs of the monitor view: the graph settings (354), the display
// position (340) and the print pens (318, 319). Their dialog classes fill
// the lists.

#include "platform/message_box.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/ResourceData.h"

using platform::ControlKind;
using platform::Rect;

namespace {

// A control at (x, y) of w x h dialog units.
constexpr Rect At(int x, int y, int w, int h) {
    // Rect stores edges, not a size, so width and height are added to the origin: At(64, 20, 106,
    // 80) gives {64, 20, 170, 100}.
    return {x, y, x + w, y + h};
}

// The position is the trace number: name k labels the combo kTraceCombos[k]. The loop below runs
// to a fixed 8, so the names, the combo ids and that bound have to change together.
constexpr const char* kTraceColourNames[] = {"赤",       "緑",     "青",   "灰色",
                                             "オレンジ", "ピンク", "水色", "紫"};

// A combo's rectangle holds its dropped list.
constexpr int kDropHeight = 80;
// The eighth row starts at 20 + 19 * 7 = 153, still inside the group box, which ends at 177. A
// ninth would start at 172 and run over its edge.
constexpr int kTraceRowTop = 20;
constexpr int kTraceRowStep = 19;

// Controls are added in the order in which Tab visits them, so a new one belongs where the user
// should reach it, not simply at the end.
platform::DialogTemplate GraphSettingDialog() {
    platform::DialogTemplate dialog{
        resid::kGraphSettingDialog, "グラフ設定", {0, 0, 187, 259}, "ＭＳ Ｐゴシック", 9, {}};
    auto& controls = dialog.controls;
    // The id -1 is the usual one for frames and labels that nobody needs to address.
    controls.push_back({ControlKind::GroupBox, -1, "Color Set", At(7, 7, 173, 170)});
    for (int k = 0; k < 8; ++k) {
        // The label sits 2 units lower than its combo so that the two texts line up. The combo
        // rectangles overlap from row to row, since each is 80 high and the step is 19; the closed
        // combos do not.
        const int top = kTraceRowTop + kTraceRowStep * k;
        controls.push_back(
            {ControlKind::Static, -1, kTraceColourNames[k], At(16, top + 2, 44, 10)});
        controls.push_back({ControlKind::ComboBox,
                            ctlid::graphsetting::kTraceCombos[static_cast<std::size_t>(k)], "",
                            At(64, top, 106, kDropHeight), false, false, true});
    }
    controls.push_back({ControlKind::Static, -1, "グラフ表示範囲", At(7, 186, 80, 10)});
    controls.push_back({ControlKind::ComboBox, ctlid::graphsetting::kRangeCombo, "",
                        At(7, 198, 56, kDropHeight), false, false, true});
    controls.push_back({ControlKind::Static, -1, "sec", At(67, 200, 20, 10)});
    controls.push_back({ControlKind::Static, -1, "サンプリング時間", At(96, 186, 84, 10)});
    // A DropDownList restricts the user to the listed sampling times, while the range above is a
    // ComboBox.
    controls.push_back({ControlKind::DropDownList, ctlid::graphsetting::kSamplingCombo, "",
                        At(96, 198, 50, kDropHeight), false, false, true});
    controls.push_back({ControlKind::Static, -1, "msec", At(150, 200, 30, 10)});
    controls.push_back({ControlKind::DefPushButton, platform::kIdOk, "OK", At(30, 232, 50, 14),
                        false, false, true});
    controls.push_back(
        {ControlKind::PushButton, platform::kIdCancel, "ｷｬﾝｾﾙ", At(107, 232, 50, 14)});
    return dialog;
}

platform::DialogTemplate DisplayPositionDialog() {
    return {resid::kDisplayPositionDialog,
            "開始位置指定",
            {0, 0, 160, 50},
            "ＭＳ Ｐゴシック",
            9,
            {{ControlKind::Edit, ctlid::displaypos::kStartEdit, "", At(15, 17, 70, 13), false,
              false, true},
             {ControlKind::DefPushButton, platform::kIdOk, "OK", At(105, 7, 45, 14), false, false,
              true},
             {ControlKind::PushButton, platform::kIdCancel, "ｷｬﾝｾﾙ", At(105, 27, 45, 14)}}};
}

// The pens of the printed log, extra thick at the top; both templates look
// alike, their classes fill the lists from different channel names.
constexpr const char* kPenCaptions[] = {"極 細", "細", "太", "極 太"};
// With a step of 20 the four rows start at 10, 30, 50 and 70, which leaves the buttons at 96 free.
constexpr int kPenRowTop = 10;
constexpr int kPenRowStep = 20;

// The id is the only difference between the two print templates, so a layout change here reaches
// both.
platform::DialogTemplate PrintChannelDialog(int id) {
    platform::DialogTemplate dialog{id, "プリント選択", {0, 0, 170, 118}, "ＭＳ Ｐゴシック", 9, {}};
    auto& controls = dialog.controls;
    for (int row = 0; row < 4; ++row) {
        // Rows run from thick to thin while the pen index runs from thin to thick: row 0 shows pen
        // 3 at y = 10, row 3 shows pen 0 at y = 70. Caption and combo id both use pen, which keeps
        // them paired.
        const auto pen = static_cast<std::size_t>(3 - row);
        const int top = kPenRowTop + kPenRowStep * row;
        controls.push_back({ControlKind::Static, -1, kPenCaptions[pen], At(10, top + 2, 30, 10)});
        controls.push_back({ControlKind::DropDownList, ctlid::printchannel::kPenCombos[pen], "",
                            At(44, top, 116, kDropHeight), false, false, true});
    }
    controls.push_back({ControlKind::DefPushButton, platform::kIdOk, "OK", At(25, 96, 50, 14),
                        false, false, true});
    controls.push_back({ControlKind::PushButton, platform::kIdCancel, "ｷｬﾝｾﾙ", At(95, 96, 50, 14)});
    return dialog;
}

}  // namespace

std::vector<LocalDialog> MonitorDialogs() {
    // The empty second member means that a dialog has no English form.
    return {{GraphSettingDialog(), {}},
            {DisplayPositionDialog(), {}},
            {PrintChannelDialog(resid::kPrintChannelDialog318), {}},
            {PrintChannelDialog(resid::kPrintChannelDialog319), {}}};
}
