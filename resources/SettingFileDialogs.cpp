// Dialogs of the settings files: the engine-code choice.

#include "platform/message_box.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/ResourceData.h"

using platform::ControlKind;

namespace {

// The list is the dialog class's to fill; the edit field takes any text.
platform::DialogTemplate EngineCodeDialog() {
    return {resid::kEngineCodeDialog,
            "エンジン型式変更",
            {0, 0, 170, 62},
            "ＭＳ Ｐゴシック",
            9,
            {{ControlKind::ComboBox,
              ctlid::enginecode::kCodeCombo,
              "",
              {12, 15, 100, 110},
              false,
              false,
              true},
             {ControlKind::DefPushButton,
              platform::kIdOk,
              "OK",
              {112, 12, 160, 26},
              false,
              false,
              true},
             {ControlKind::PushButton, platform::kIdCancel, "ｷｬﾝｾﾙ", {112, 32, 160, 46}}}};
}

}  // namespace

std::vector<LocalDialog> SettingFileDialogs() {
    return {{EngineCodeDialog(), {}}};
}
