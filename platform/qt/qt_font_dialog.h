#pragma once

#include <QWidget>

#include "platform/font_dialog.h"

namespace platform::qt {

// Runs Qt's own font dialog with the effects, preselecting choice when it
// names a face (the program's face names through this backend's mapping).
// True with the chosen font in choice.
bool RunQtFontDialog(QWidget* parent, FontChoice& choice);

}  // namespace platform::qt
