/*
 * Builds a font from the document's face, weight and styles; without a document, only the height,
 * stored negated, is set.
 */
#include "monitor/MonitorFont.h"

#include "document/SessionState.h"

platform::Font MonitorFont(const SessionState* doc, int height) {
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
