#pragma once

#include <string>
#include <string_view>

#include "platform/canvas.h"

class CQVCOMDoc;

// The top of every setting screen and its frame's title.

// "name - engine code" online, "name - [open path]" in the other modes.
std::string SettingFrameCaption(std::string_view name, int operatingMode, const CQVCOMDoc& doc);

// What the heading of a screen shows and how wide its rule is.
struct SettingHeading {
    std::string_view title;  // in the heading font at (w, h / 3)
    int ruleCells;           // length of the rule below it
    int dataFileCell;        // x in cells of the settings file's path (mode 2 only)
};

// In the draw pass, with the text font selected and the cell measured: the
// settings file's path (mode 2), the title in the heading font, then a grey
// rule 3 pixels wide over a black one 2 pixels wide, which keep their place
// on the screen when the view is scrolled sideways (scrollX). The canvas's
// font is the text font again afterwards.
void DrawSettingHeading(platform::Canvas& dc, const CQVCOMDoc& doc, int operatingMode,
                        platform::Size cell, int scrollX, const SettingHeading& heading);
