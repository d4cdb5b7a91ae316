#pragma once

#include "platform/canvas.h"
#include "resources/LocalText.h"
#include "settings/kit/TabStrip.h"

class PageCanvas;

// What the IDLE-D and idle air screens share around their one page: the
// scroll area of 45 × 30 cells, the heading's rule of 50 cells with the data
// file at cell 25, the page frame (8, 20)-(168, 112) in quarter cells and a
// single tab from 8 to 27 quarter cells over it.
namespace idleframe {

inline constexpr platform::Size kScrollCells{45, 30};
inline constexpr int kRuleCells = 50;
inline constexpr int kDataFileCell = 25;
inline constexpr int kTabRow = 4;  // cell row of the tab band; a press there selects the page

// The one tab of a screen, captioned.
TabSet SingleTab(const LocalText& caption);

// The tab's caption, the frame's left, bottom and right sides, the grey tab
// outline and the top side opened at the tab.
void DrawPageFrame(PageCanvas& pc, const TabSet& tabs);

}  // namespace idleframe
