#pragma once

#include <string>
#include <string_view>
#include <vector>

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
// font is the text font again afterwards. Returns the title's right end.
int DrawSettingHeading(platform::Canvas& dc, const CQVCOMDoc& doc, int operatingMode,
                       platform::Size cell, int scrollX, const SettingHeading& heading);

// Where the heading's not-read marks may stand, in document pixels.
struct UnreadMarkRoom {
    int titleRight;    // the title's right end: the marks stand right of it
    int ruleRight;     // the rule's right end: no mark goes past it
    int visibleRight;  // the right edge of what the window shows
};

// The not-read marks of the named groups ("<name>：未読込"), in red on the
// heading's first text row, one after the other. They end where the rule
// ends or, in a window too narrow to show that, half a cell inside its right
// edge, and begin one cell or more right of the title; marks too wide for
// that room are drawn at a smaller height, so that the words that say why
// values show dashes stay in sight. The canvas's font and text colour are
// as they were afterwards.
void DrawUnreadMarks(platform::Canvas& dc, const CQVCOMDoc& doc, platform::Size cell,
                     const UnreadMarkRoom& room, const std::vector<std::string>& names);
