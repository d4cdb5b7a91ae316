#pragma once

#include "resources/LocalText.h"

// Texts the document shows.
namespace doctext {

// The status-bar pane of the target air/fuel ratio.
inline constexpr LocalText kTargetAfLabel{"目標A/F:"};

}  // namespace doctext
