#pragma once

#include <QPixmap>

#include "platform/resources.h"

namespace platform::qt {

// Pictures the program shows that this backend draws itself.

// A bitmap resource: a button face with its label, raised or pressed.
QPixmap BitmapImage(const BitmapResource& bitmap);

// The program icon.
QPixmap ProgramIcon(int size);

}  // namespace platform::qt
