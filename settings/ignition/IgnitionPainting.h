#pragma once

// What the ignition page painters share beyond the kit's page painting:
// their centred title, positions between quarter cells and one value shown.

#include <string>

#include "platform/text.h"
#include "settings/kit/PagePainting.h"

namespace ignitionpaint {

using namespace pagepaint;

// The bold title centred from cell 4 to cell 42 at row 6.
inline void Title(PageCanvas& pc, const CQVCOMDoc& doc, const LocalText& title) {
    pc.TextCentredIn(TitleFont(doc), 16, 168, kTitleY, InCurrentLanguage(title));
}

// A text at x given in thousandths of a cell (for labels between quarter
// cells) and quarter-cell y.
inline void TextAtMilli(PageCanvas& pc, int xMilli, int yQ, const std::string& text) {
    pc.Dc().TextOut(xMilli * pc.W() / 1000 - pc.Offset().x, pc.Y(yQ), text);
}

// "%3d" and the like of one value.
inline std::string Shown(const char* format, int value) {
    return platform::Format(format, value);
}

}  // namespace ignitionpaint
