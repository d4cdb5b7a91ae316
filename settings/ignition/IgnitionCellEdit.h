#pragma once

#include "settings/ignition/IgnitionPages.h"

namespace platform {
class Window;
}

// Changing one cell of an ignition page in the document: Page Up / Page Down
// and the typed value, by the page's cell rules. Messages are owned by owner.

enum class StepOutcome {
    Taken,         // the value moved or stood at its limit
    Refused,       // the order refused it: the page is repainted whole
    RefusedDrawn,  // refused, but the page is redrawn as after a step
};

// One step up or down (Shift: the step and its limit twice) of the cell's
// byte. A series whose rule has a message refuses a result that breaks its
// order after the message; one without a message stops short silently.
StepOutcome StepIgnitionCell(platform::Window& owner, CQVCOMDoc& doc, IgnitionPage page, int cell,
                             bool up, bool shift);

// The value dialog preset with the cell's shown value; the typed number
// converted, limited, checked against its series and stored. Returns 1 when
// a value was stored (the page is then sent and its points reloaded), else
// 0: cancel, a text that is no number, OK on the unchanged preset, a value
// the order refuses. A refused value on the high water page's load row
// counts as done.
int EnterIgnitionCell(platform::Window& owner, CQVCOMDoc& doc, IgnitionPage page, int cell);
