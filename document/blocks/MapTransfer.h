#pragma once

#include "document/LinkState.h"
#include "resources/LocalText.h"

// Refuses the send of a map or axis set whose last read from the unit failed
// in part: its unread cells hold zeros, not the unit's values. Within a
// transfer run the refusal ends the run and is its one message.
void ShowIncompleteRefusal(LinkState& link, const LocalText& name);
