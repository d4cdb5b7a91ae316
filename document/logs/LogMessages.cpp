#include "document/logs/LogMessages.h"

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



}  // namespace

void ShowLogMessage(LogMessage message) {
    ShowAppMessage(InCurrentLanguage(kMessages[static_cast<std::size_t>(message)]));
}



}  // namespace logfile
