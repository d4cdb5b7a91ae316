#pragma once

#include "platform/geometry.h"

namespace platform {
class View;
}

// The context menu of the setting views: the setting menu's edit popup with
// every item but "入力" (Input, 32888) taken out, tracked at the screen
// point; the chosen command is routed from the view.
void TrackInputMenu(platform::View& view, platform::Point screenPoint);
