#pragma once

#include <QPixmap>

#include <string>

#include "platform/geometry.h"
#include "platform/resources.h"

namespace platform::qt {

// Pictures the program shows that this backend draws itself.

// A toolbar button: a bevelled square with the first characters of its
// tooltip, tinted by its command so that neighbours differ.
QPixmap ToolButtonImage(int command, const std::string& tooltip, Size size);

// A bitmap resource: a button face with its label, raised or pressed.
QPixmap BitmapImage(const BitmapResource& bitmap);

// The program icon.
QPixmap ProgramIcon(int size);

}  // namespace platform::qt
