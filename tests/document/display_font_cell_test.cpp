// The one display font and the one character cell every view and printout
// uses.

#include <gtest/gtest.h>

#include "document/DisplayFont.h"
#include "document/SessionState.h"
#include "platform/headless/recording_surface.h"

namespace {

TEST(DisplayFontAt, TakesTheDocumentsFaceAndStyleAtTheHeight) {
    SessionState doc;
    doc.m_strFontFace = "IPAGothic";
    doc.m_nFontSize = 140;
    doc.m_nFontWeight = 700;
    doc.m_bFontItalic = 1;
    doc.m_bFontUnderline = 1;
    doc.m_bFontStrikeOut = 1;
    EXPECT_EQ(DisplayFontHeight(&doc), 14);
    EXPECT_EQ(DisplayFontAt(&doc, 17), (platform::Font{"IPAGothic", -17, 700, true, true, true}));
}

// A view not yet given its document measures without one.
TEST(DisplayFontAt, WithoutADocumentIsThePlatformFaceAtTheHeight) {
    EXPECT_EQ(DisplayFontHeight(nullptr), 0);
    platform::Font expected;
    expected.height = -12;
    EXPECT_EQ(DisplayFontAt(nullptr, 12), expected);
}

// The test surface measures a full-width character h × h.
TEST(CharCell, IsTheExtentOfAInTheCanvasFont) {
    platform::headless::RecordingSurface surface;
    platform::Canvas canvas(surface);
    canvas.SelectFont(DisplayFontAt(nullptr, 12));
    EXPECT_EQ(CharCell(canvas), (platform::Size{12, 12}));
}

}  // namespace
