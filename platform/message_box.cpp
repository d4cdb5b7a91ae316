/*
 * Hands each request to the current toolkit and returns the toolkit's answer unchanged.
 */
#include "platform/message_box.h"

#include "platform/toolkit.h"

namespace platform {

int MessageBox(Window* owner, const std::string& text, const std::string& caption, unsigned style) {
    return CurrentToolkit().ShowMessageBox(owner, text, caption, style);
}

}  // namespace platform
