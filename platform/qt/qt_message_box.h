#pragma once

#include <QWidget>

#include <string>

namespace platform::qt {

// Shows a modal message box with the button set, icon and default button of
// the style (platform::mb) and returns the id of the pressed button.
int RunMessageBox(QWidget* parent, const std::string& text, const std::string& caption,
                  unsigned style);

}  // namespace platform::qt
