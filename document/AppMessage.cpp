/*
 * Routes messages through the running application, or through an ownerless platform box when there
 * is none. The two file failures put the path into the current language's text and go the same
 * way.
 */
#include "document/AppMessage.h"

#include "platform/application.h"
#include "platform/text.h"
#include "resources/DocTexts.h"

int ShowAppMessage(const std::string& text, unsigned style) {
    if (platform::Application* app = platform::AppInstance())
        return app->AppMessageBox(text, style);
    return platform::MessageBox(nullptr, text, {}, style);
}

void ShowCannotOpenFile(const std::string& path) {
    ShowAppMessage(platform::Format(InCurrentLanguage(doctext::kCannotOpen), path.c_str()));
}

void ShowCannotWriteFile(const std::string& path) {
    ShowAppMessage(platform::Format(InCurrentLanguage(doctext::kCannotWrite), path.c_str()));
}
