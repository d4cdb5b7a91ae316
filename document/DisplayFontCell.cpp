// The display font as the views and printouts draw with it, and the
// character cell they lay out in.

#include "document/DisplayFont.h"

#include "document/SessionState.h"

platform::Font DisplayFontAt(const SessionState* doc, int height) {
    platform::Font font;
    font.height = -height;
    if (doc) {
        font.face = doc->m_strFontFace;
        font.weight = doc->m_nFontWeight;
        font.italic = doc->m_bFontItalic != 0;
        font.underline = doc->m_bFontUnderline != 0;
        font.strikeOut = doc->m_bFontStrikeOut != 0;
    }
    return font;
}

int DisplayFontHeight(const SessionState* doc) {
    return doc ? doc->m_nFontSize / 10 : 0;
}

platform::Size CharCell(platform::Canvas& dc) {
    return dc.GetTextExtent("あ");
}
