#pragma once

#include "platform/canvas.h"

class PageCanvas;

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

// What a press at a document point does to the selector.
enum class SelectorHit {
    Outside,   // not in the selector's column
    Column,    // in the column, on neither tab
    Normal,    // the upper tab
    Extended,  // the lower tab
};
SelectorHit HitSetSelector(const TableFrame& frame, platform::Size cell, platform::Point point);
