#include "document/AppMessage.h"

#include "platform/application.h"

int ShowAppMessage(const std::string& text, unsigned style) {
    if (platform::Application* app = platform::AppInstance()) return app->AppMessageBox(text, style);
    return platform::MessageBox(nullptr, text, {}, style);
}
