#include "document/files/SettingFileMessages.h"

#include <array>

#include "document/AppMessage.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "resources/LocalText.h"

namespace settingfile {

namespace {

// In SettingMessage order.
constexpr std::array<LocalText, 4> kMessages = {{
    {"拡張子が不正です。"},
    {"サポートされていないエンジンコードです。"},
    {"このファイルは不正です。"},
    {"接続中のユニットと機種が異なるため、このエンジンコードには変更できません。",
     "This engine code is for another unit model than the connected unit; the engine code is "
     "not changed."},
}};

constexpr LocalText kChangeQuestion = {"エンジンコードを変更します。"};


}  // namespace

void ShowSettingMessage(SettingMessage message) {
    ShowAppMessage(InCurrentLanguage(kMessages[static_cast<std::size_t>(message)]));
}



bool ConfirmEngineCodeChange() {
    return ShowAppMessage(InCurrentLanguage(kChangeQuestion), platform::mb::kYesNo) ==
           platform::kIdYes;
}

}  // namespace settingfile
