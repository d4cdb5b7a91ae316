/*
 * Shows the log and file messages in the current language, with the path put into those that name
 * a file.
 */
#include "document/LogMessages.h"

#include <array>

#include "document/AppMessage.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "resources/LocalText.h"

namespace logfile {

namespace {

// In LogMessage order.
constexpr std::array<LocalText, 4> kMessages = {{
    {"物理値変換ファイル（ｐｈｙファイル）がありません。"},
    {"サポートされていないエンジンコードです。"},
    {"サンプリング時間が異常です。"},
    {"このファイルは不正です。"},
}};

// Both languages need exactly one %s, since Format gets only the path.
constexpr LocalText kCannotOpen = {"ファイルが開けません。【%s】", "Cannot open the file. [%s]"};
constexpr LocalText kCannotWrite = {"ファイルが書き込めません。【%s】",
                                    "Cannot write the file. [%s]"};

// A text without an English version is shown in Japanese even when the language is English.
const char* InCurrentLanguage(const LocalText& text) {
    if (platform::CurrentLanguage() == platform::Language::English && text.en != nullptr)
        return text.en;
    return text.ja;
}

}  // namespace

// The value indexes kMessages unchecked, so a new LogMessage needs its row at the same place.
void ShowLogMessage(LogMessage message) {
    ShowAppMessage(InCurrentLanguage(kMessages[static_cast<std::size_t>(message)]));
}

void ShowCannotOpenLog(const std::string& path) {
    ShowAppMessage(platform::Format(InCurrentLanguage(kCannotOpen), path.c_str()));
}

void ShowCannotWriteFile(const std::string& path) {
    ShowAppMessage(platform::Format(InCurrentLanguage(kCannotWrite), path.c_str()));
}

}  // namespace logfile
