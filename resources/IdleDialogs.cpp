// The idle learning dialog (414): the six idle air values, each a label with
// its edit to the right, in one group; below it on the left the learning
// start temperature; 設定 and ｷｬﾝｾﾙ below each other on the right. It exists
// in Japanese only.

#include "platform/message_box.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/ResourceData.h"

using platform::ControlKind;
using platform::Rect;

namespace {

// A control at (x, y) of w x h dialog units.
constexpr Rect At(int x, int y, int w, int h) {
    return {x, y, x + w, y + h};
}

constexpr int kFirstRowTop = 22;
constexpr int kRowPitch = 18;

platform::DialogTemplate IdleLearnDialog() {
    namespace id = ctlid::idlelearn;
    platform::DialogTemplate dialog{resid::kIdleLearnDialog,
                                    "アイドル学習値初期化",
                                    {0, 0, 193, 203},
                                    "ＭＳ Ｐゴシック",
                                    9,
                                    {}};
    auto& controls = dialog.controls;
    controls.push_back({ControlKind::GroupBox, -1, "アイドル設定", At(7, 7, 179, 124)});
    for (std::size_t row = 0; row < id::kValueEdits.size(); ++row) {
        const int top = kFirstRowTop + kRowPitch * static_cast<int>(row);
        controls.push_back({ControlKind::Static, id::kRowLabels[row], "", At(18, top + 2, 90, 9)});
        controls.push_back({ControlKind::Edit, id::kValueEdits[row], "", At(114, top, 60, 12),
                            false, false, true});
    }
    controls.push_back(
        {ControlKind::GroupBox, -1, "アイドルエア学習開始水温", At(7, 140, 112, 56)});
    controls.push_back(
        {ControlKind::Edit, id::kLearnTempEdit, "", At(30, 162, 60, 12), false, false, true});
    controls.push_back({ControlKind::DefPushButton, platform::kIdOk, "設定", At(132, 146, 50, 14),
                        false, false, true});
    controls.push_back(
        {ControlKind::PushButton, platform::kIdCancel, "ｷｬﾝｾﾙ", At(132, 170, 50, 14)});
    return dialog;
}

}  // namespace

std::vector<LocalDialog> IdleDialogs() {
    return {{IdleLearnDialog(), {}}};
}
