#pragma once

#include <string>

namespace platform {

class Window;

// Button sets, icons and answers by the numbers the program uses.
namespace mb {
inline constexpr unsigned kOk = 0x0;
inline constexpr unsigned kOkCancel = 0x1;
inline constexpr unsigned kYesNoCancel = 0x3;
inline constexpr unsigned kYesNo = 0x4;
inline constexpr unsigned kIconStop = 0x10;
inline constexpr unsigned kIconQuestion = 0x20;
inline constexpr unsigned kIconExclamation = 0x30;
inline constexpr unsigned kIconInformation = 0x40;
inline constexpr unsigned kDefButton2 = 0x100;
}  // namespace mb

inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdYes = 6;
inline constexpr int kIdNo = 7;

// Shows a modal message box owned by the window (null: the main window) and
// returns the id of the pressed button.
int MessageBox(Window* owner, const std::string& text, const std::string& caption,
               unsigned style = mb::kOk);

}  // namespace platform
