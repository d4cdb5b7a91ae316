#pragma once

#include "platform/canvas.h"

struct SessionState;

// The display font used when the option file gives none that can be shown:
// the program's Japanese sans-serif face at a size whose character height
// (size / 10 pixels) is readable.
inline constexpr char kFallbackFontFace[] = "ＭＳ Ｐゴシック";
inline constexpr int kFallbackFontSize = 120;  // tenths of a point

// The one display font of every view and printout: the document's face and
// style at a character height in pixels. A view not yet given its document
// (null) gets the platform's face at that height.
platform::Font DisplayFontAt(const SessionState* doc, int height);
// The views' own character height: the font size in tenths of a point over
// 10 (0 without a document).
int DisplayFontHeight(const SessionState* doc);
// The character cell every view and printout is laid out in: the extent of
// "あ" in the canvas's font.
platform::Size CharCell(platform::Canvas& dc);
