#include "document/AppMessage.h"

#include "platform/application.h"
#include "platform/text.h"
#include "resources/LocalText.h"

namespace {

constexpr LocalText kCannotOpen = {"ファイルが開けません。【%s】", "Cannot open the file. [%s]"};
constexpr LocalText kCannotWrite = {"ファイルが書き込めません。【%s】",
                                    "Cannot write the file. [%s]"};

}  // namespace

int ShowAppMessage(const std::string& text, unsigned style) {
    if (platform::Application* app = platform::AppInstance()) return app->AppMessageBox(text, style);
    return platform::MessageBox(nullptr, text, {}, style);
}

void ShowCannotOpenFile(const std::string& path) {
    ShowAppMessage(platform::Format(InCurrentLanguage(kCannotOpen), path.c_str()));
}

void ShowCannotWriteFile(const std::string& path) {
    ShowAppMessage(platform::Format(InCurrentLanguage(kCannotWrite), path.c_str()));
}
