// Dialogs of the connection to the unit: the password entry.

#include "platform/message_box.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/ResourceData.h"

using platform::ControlKind;

namespace {

// The entry box's characters are not to be shown; the label gives the length.
platform::DialogTemplate PasswordDialog() {
    return {
        resid::kPasswordDialog,
        "パスワード入力",
        {0, 0, 186, 50},
        "ＭＳ Ｐゴシック",
        9,
        {{ControlKind::Static, -1, "パスワード", {5, 11, 47, 19}},
         {ControlKind::Edit,
          ctlid::password::kPasswordEdit,
          "",
          {48, 9, 120, 21},
          false,
          false,
          true,
          true},
         {ControlKind::Static, -1, "（最大８文字）", {48, 27, 120, 35}},
         {ControlKind::DefPushButton, platform::kIdOk, "OK", {129, 7, 179, 21}, false, false, true},
         {ControlKind::PushButton, platform::kIdCancel, "ｷｬﾝｾﾙ", {129, 26, 179, 40}}}};
}

}  // namespace

std::vector<LocalDialog> ConnectDialogs() {
    return {{PasswordDialog(), {}}};
}
