#pragma once

#include <QIcon>
#include <QPixmap>

#include "platform/resources.h"

namespace platform::qt {

// Toolbar buttons show 16×16 pictures, whatever size the bar's resource gives.
inline constexpr int kToolIconSize = 16;

// The freedesktop icon theme the standard actions are taken from, named
// here so that the buttons look the same on every desktop.
inline constexpr char kToolIconTheme[] = "breeze";

// Looks icons up in that theme, in the system's icon folders, whatever
// theme and folders the desktop (or none) would give.
void UseToolIconTheme();

// The grey a disabled button's picture draws its darkest ink in.
inline constexpr int kDisabledInk = 160;

// A button's picture: the theme's icon of its name, else its pictogram.
// Disabled, every button shows its picture in light greys, however dark
// the enabled one is, so that no disabled button passes for an enabled one.
QIcon ToolButtonIcon(const ToolIcon& icon);

// The pictogram alone, on a transparent ground.
QPixmap PictogramImage(const ToolIcon& icon);

}  // namespace platform::qt
