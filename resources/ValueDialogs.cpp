// The value entry dialogs: a plain value (142), a value to add, subtract or
// take as it stands (161) and a factor or a value (215).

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

// What the three dialogs share in one language.
struct Wording {
    const char* caption;
    const char* fontFace;
    const char* cancel;
};

constexpr Wording kJapanese{"エディット", "ＭＳ Ｐゴシック", "ｷｬﾝｾﾙ"};
constexpr Wording kEnglish{"EDIT", "Arial", "CANCEL"};

// One language's form of a dialog; a dialog without a hint has none.
struct Layout {
    int width;
    int height;
    const char* hint;
    Rect hintRect;
    Rect edit;
    Rect ok;
    Rect cancel;
};

struct ValueDialogDef {
    int id;
    Layout japanese;
    Layout english;
};

// The hints are given room for their whole text: two lines where one line
// would run into the buttons.
const ValueDialogDef kValueDialogs[] = {
    {resid::kValueEditDialog,
     {187, 45, nullptr, {}, At(21, 15, 94, 13), At(144, 4, 31, 14), At(144, 24, 31, 14)},
     {187, 45, nullptr, {}, At(21, 15, 94, 13), At(144, 7, 33, 14), At(144, 24, 33, 14)}},
    {resid::kValueAddDialog,
     {200, 64, "＋：加算，－：減算， 無：ダイレクト入力", At(7, 13, 124, 16), At(19, 35, 73, 12),
      At(142, 7, 44, 16), At(142, 30, 44, 16)},
     {213, 52, "ADDING(+), DEPUCTING(-), DIRECT INPUT", At(8, 7, 138, 16), At(35, 27, 73, 12),
      At(161, 11, 44, 13), At(161, 28, 44, 13)}},
    {resid::kValueMulDialog,
     {187, 55, "*：乗算， 無：ダイレクト入力", At(7, 13, 122, 8), At(20, 28, 73, 12),
      At(132, 8, 44, 16), At(132, 32, 44, 16)},
     {187, 55, "MULTIPLY(*), DIRECT INPUT", At(7, 13, 96, 8), At(20, 28, 73, 12),
      At(132, 8, 44, 16), At(132, 32, 44, 16)}},
};

platform::DialogTemplate Build(int id, const Layout& layout, const Wording& wording) {
    platform::DialogTemplate dialog{
        id, wording.caption, {0, 0, layout.width, layout.height}, wording.fontFace, 9, {}};
    if (layout.hint)
        dialog.controls.push_back({ControlKind::Static, -1, layout.hint, layout.hintRect});
    dialog.controls.push_back(
        {ControlKind::Edit, ctlid::value::kValueEdit, "", layout.edit, false, false, true});
    dialog.controls.push_back(
        {ControlKind::DefPushButton, platform::kIdOk, "OK", layout.ok, false, false, true});
    dialog.controls.push_back(
        {ControlKind::PushButton, platform::kIdCancel, wording.cancel, layout.cancel});
    return dialog;
}

}  // namespace

std::vector<LocalDialog> ValueDialogs() {
    std::vector<LocalDialog> dialogs;
    for (const ValueDialogDef& def : kValueDialogs)
        dialogs.push_back(
            {Build(def.id, def.japanese, kJapanese), Build(def.id, def.english, kEnglish)});
    return dialogs;
}
