#pragma once

class QWidget;

namespace platform::qt {

// Moves a top-level window, and sizes it where it is too big, so that all
// of it, its frame included, stands in the available area of its screen
// (the primary screen when it stands on none). The frame is the window
// system's once the window has shown; before that only the window counts.
void FitOnScreen(QWidget& window);

}  // namespace platform::qt
