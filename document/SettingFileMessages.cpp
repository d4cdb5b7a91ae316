/*
 * Each function picks a constant text in the current language, puts the path in where the text has
 * a place for it, and passes the result to ShowAppMessage.
 */
#include "document/SettingFileMessages.h"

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

// Each language's text needs exactly one %s, because the path is the only argument Format gets.
constexpr LocalText kCannotOpen = {"ファイルが開けません。【%s】", "Cannot open the file. [%s]"};
constexpr LocalText kCannotWrite = {"ファイルが書き込めません。【%s】",
                                    "Cannot write the file. [%s]"};
constexpr LocalText kChangeQuestion = {"エンジンコードを変更します。"};

const char* InCurrentLanguage(const LocalText& text) {
    // A text with no English version appears in Japanese even when English is current.
    if (platform::CurrentLanguage() == platform::Language::English && text.en != nullptr)
        return text.en;
    return text.ja;
}

}  // namespace

void ShowSettingMessage(SettingMessage message) {
    // The enum value is the index, so value 3 gives the unit-model text; a new value needs its
    // text at the same position.
    ShowAppMessage(InCurrentLanguage(kMessages[static_cast<std::size_t>(message)]));
}

void ShowCannotOpen(const std::string& path) {
    ShowAppMessage(platform::Format(InCurrentLanguage(kCannotOpen), path.c_str()));
}

void ShowCannotWrite(const std::string& path) {
    ShowAppMessage(platform::Format(InCurrentLanguage(kCannotWrite), path.c_str()));
}

bool ConfirmEngineCodeChange() {
    // Any answer other than Yes counts as a refusal.
    return ShowAppMessage(InCurrentLanguage(kChangeQuestion), platform::mb::kYesNo) ==
           platform::kIdYes;
}

}  // namespace settingfile
