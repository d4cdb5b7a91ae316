#pragma once

#include "platform/geometry.h"
#include "settings/kit/CellRules.h"

// Where the mouse and the arrow keys take the shift map and lock-up screen:
// which tab and which table cell lie under a document point, how the cursor
// moves, and how the cell under it steps and takes a typed value. Cell 2r is
// the throttle opening of point r, cell 2r + 1 its vehicle speed.

// The page whose tab holds the point (bounds inclusive; the back row keeps
// the edge it shares with the front row, and of two tabs of a row the right
// one keeps their shared edge), or -1: no tab, or the empty tab.
int HitATTab(int currentPage, platform::Size cell, platform::Point point);

// The cell of a line page's table under the point, or -1. Of two cells
// sharing an edge, the throttle column keeps its left edge and the upper
// row its bottom edge.
int HitATCell(int page, platform::Size cell, platform::Point point);

// The cursor after an arrow key (0 right, 1 left, 2 up, 3 down); pages
// without a line keep it.
int MovedATCursor(int page, int cursor, int direction);

// The rule of a cell: throttle opening 0-100 %, vehicle speed 0-255 km/h,
// stepped by 1 (2 with Shift), typed as a whole number limited to the range.
CellRule ATCellRule(int cell);
