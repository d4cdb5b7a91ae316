#pragma once

#include "platform/canvas.h"

class PageCanvas;
struct TabSet;

// The vertical selector right of a page frame that switches between the
// normal page set (標準設定, upper tab) and the extended set (拡張設定, lower
// tab). Shown only when the settings carry the extension items; it then
// draws the frame's right edge and the frame's shadow. Quarter cells.

struct TableFrame {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The selector with the normal (extended false) or extended set in front.
void DrawSetSelector(PageCanvas& pc, const TableFrame& frame, bool extended);

// The frame of a page set behind its tabs: the captions (the current tab in
// its band), the frame open at the top, the tab outlines, and, while the
// settings carry the extension items, the selector, which draws the frame's
// right side.
struct SetFrame {
    const TabSet& tabs;
    int current;
    int band;
    TableFrame frame;
    bool extensionItems;
    bool extended;
};
void DrawSetFrame(PageCanvas& pc, const SetFrame& set);

// What a press at a document point does to the selector.
enum class SelectorHit {
    Outside,   // not in the selector's column
    Column,    // in the column, on neither tab
    Normal,    // the upper tab
    Extended,  // the lower tab
};
SelectorHit HitSetSelector(const TableFrame& frame, platform::Size cell, platform::Point point);
// A press at a document point while the selector is shown (the settings
// carry the extension items): a tab sets extended (0 normal, 1 extended);
// true when the press lies in the selector's column.
bool PressSetSelector(const TableFrame& frame, platform::Size cell, platform::Point point,
                      bool extensionItems, int& extended);
