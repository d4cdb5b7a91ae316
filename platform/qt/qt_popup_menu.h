#pragma once

#include <QPoint>
#include <QWidget>

#include "platform/resources.h"

namespace platform::qt {

// Runs a popup menu of the program's resources at a global point; returns
// the command chosen, 0 when the menu was dismissed.
int RunPopupMenu(QWidget* parent, const MenuItem& popup, QPoint globalPoint);

}  // namespace platform::qt
