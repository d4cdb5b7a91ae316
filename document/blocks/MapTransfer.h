#pragma once

#include "resources/LocalText.h"

// Refuses the send of a map or axis set whose last read from the unit failed
// in part: its unread cells hold zeros, not the unit's values.
void ShowIncompleteRefusal(const LocalText& name);
