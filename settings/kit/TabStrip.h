#pragma once

#include <array>

#include "platform/canvas.h"
#include "resources/LocalText.h"

class PageCanvas;

// A setting screen's pages sit behind one or two rows of tabs above the page
// frame. Positions are quarter cells; the front row (band kFrontBand, cell
// row 4) holds the current tab, so with two rows the rows change places when
// the current tab moves to the other row: the band rotation.

struct TabEntry {
    int row = -1;  // -1: no tab
    int column = -1;
    int left = -1;  // quarter cells
    int right = -1;
    LocalText caption;
};

inline constexpr int kMaxTabs = 12;

struct TabSet {
    int rows = 1;
    int count = 0;
    std::array<TabEntry, kMaxTabs> tabs{};

    const TabEntry* Tab(int index) const {
        return index >= 0 && index < count && tabs[static_cast<std::size_t>(index)].row >= 0
                   ? &tabs[static_cast<std::size_t>(index)]
                   : nullptr;
    }
};

inline constexpr int kFrontBand = 4;

// The cell row in which tab index's caption stands while current is the
// current tab: frontBand - ((row - current's row + rows) mod rows).
int TabBand(const TabSet& set, int index, int current, int frontBand = kFrontBand);

// Every caption centred over its tab in its band, one pixel below the middle.
void DrawTabCaptions(PageCanvas& pc, const TabSet& set, int current, int frontBand = kFrontBand);
// The grey outlines of every tab in its own row's band (not rotated).
void DrawTabOutlines(PageCanvas& pc, const TabSet& set);
// The frame's top edge from tableLeft to tableRight (quarter cells) at cell
// row 5, broken by the current tab's outline so the tab opens onto the page;
// with the canvas's pen.
void DrawCurrentTab(PageCanvas& pc, const TabSet& set, int current, int tableLeft, int tableRight);
// The tab whose rectangle in its band holds the document point (the last of
// them), or -1.
int HitTab(const TabSet& set, int current, platform::Size cell, platform::Point point,
           int frontBand = kFrontBand);
