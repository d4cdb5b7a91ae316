#pragma once

#include "platform/geometry.h"
#include "settings/ignition/IgnitionPages.h"

// Where the mouse and the arrow keys take the cursor on an ignition page.

// The cell under a press at a document point, or -1. Where two rows share
// an edge the upper one keeps it on the two-column pages and the lower one
// on the one-column pages.
int IgnitionClickCell(IgnitionPage page, const CQVCOMDoc& doc, platform::Point point,
                      platform::Size cell);
// The cell under a double-click, or -1; a shared edge belongs to the lower row.
int IgnitionDoubleClickCell(IgnitionPage page, const CQVCOMDoc& doc, platform::Point point,
                            platform::Size cell);
// The cursor after an arrow key (0 right, 1 left, 2 up, 3 down); a move
// that would leave the page's grid keeps it.
int IgnitionMovedCursor(IgnitionPage page, const CQVCOMDoc& doc, int cursor, int direction);
