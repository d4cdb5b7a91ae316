/*
 * Prints the ignition setting page, kind 28, in several layouts and compares the text at given
 * cell positions. Raw bytes are either all 0xFF, left at the fixture's zeros or set singly, so
 * that scales, offsets and padding show in the result. Some checks compare layouts with each
 * other, as their pages differ in single labels or not at all in text.
 */
#include <cmath>

#include "page_fixture.h"

namespace printtest {
namespace {

// Rounds to the nearest pixel, because positions such as 4 + 2.0 / 3 aren't exact in a double and
// truncation could land one pixel short.
platform::Point IgnitionAt(double x, double y) {
    return {static_cast<int>(std::lround(x * kCell)), static_cast<int>(std::lround(y * kCell))};
}

struct IgnitionExpected {
    double x;
    double y;
    const char* text;
};

class IgnitionPageTest : public PageTest {
protected:
    // Blanks count in the comparison, so " 255" and "255" are different results, and a position
    // without text fails.
    void Expect(const PrintedPage& page, std::initializer_list<IgnitionExpected> expected) {
        for (const IgnitionExpected& e : expected)
            EXPECT_EQ(TextAt(page, IgnitionAt(e.x, e.y)), e.text) << e.x << ", " << e.y;
    }
};

TEST_F(IgnitionPageTest, Layout3AllFF) {
    doc->m_abIgnitionSetting.fill(0xFF);
    const PrintedPage page = PrintOne(28, 3, 40);
    const DrawCall* title = FindText(page, "点火系設定");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->points.front(), IgnitionAt(20, 1));
    // The height is negative, and 3 - kCell makes this title three units smaller than a font of
    // kCell, not larger.
    EXPECT_EQ(title->state.font.height, 3 - kCell);
    // Each 0xFF byte shows its own scale: 255 - 80 = 175 for a temperature, 255 × 256 = 65280 for
    // a load and 255 × 4 = 1020. The 127 is 255 - 128, a signed value stored with an offset.
    Expect(page, {{13.25, 4.75, "175"},
                  {17.75, 6.25, "255"},
                  {13, 11.75, "1020"},
                  {17.5, 13.25, "65280"},
                  {13.25, 17.75, "175"},
                  {18, 19.25, "255"},
                  {12.75, 22.25, "65280"},
                  {17.25, 22.25, "65280"},
                  {12.25, 26.75, " 4.980"},
                  {17.5, 31.25, "127"},
                  {37.25, 4 + 2.0 / 3, "175"},
                  {41.5, 7 + 2.0 / 3, "255"},
                  {36.75, 11.25, "10000"},
                  {41, 18.75, " 255"},
                  {41, 22.25, " 255"},
                  {37.5, 40.75, " 8"},
                  {41, 40.75, "3.984"},
                  {23, 20.5, "Ｉｇコイル通電角度(Tr) ："}});
}

// Four bytes in a row make two table lines: bytes 4 and 6 are temperatures, 50 - 80 = -30 and 140
// - 80 = 60, and bytes 5 and 7 are the corrections beside them. Swapping the order would show at
// once, since the values differ.
TEST_F(IgnitionPageTest, Layout3TemperaturesAndCorrectionsAlternate) {
    doc->m_abIgnitionSetting[4] = 50;
    doc->m_abIgnitionSetting[5] = 7;
    doc->m_abIgnitionSetting[6] = 140;
    doc->m_abIgnitionSetting[7] = 9;
    const PrintedPage page = PrintOne(28, 3, 40);
    Expect(page,
           {{13.25, 4.75, "-30"}, {17.75, 4.75, " 7"}, {13.25, 6.25, "60"}, {17.75, 6.25, " 9"}});
}

// Relies on the document starting with zeros. A signed value then reads -128, the lowest it can
// hold, and a temperature -80. The labels of layouts 1 and 2 differ by one blank before the colon.
TEST_F(IgnitionPageTest, Layout1ZerosAndTheLabelOfLayout2) {
    PrintedPage page = PrintOne(28, 1);
    Expect(page, {{17.75, 4.75, " 0"},
                  {13.25, 9.25, "-30"},
                  {13.25, 14.75, "-80"},
                  {12.75, 19.25, "    0"},
                  {12.25, 23.75, " 0.000"},
                  {17.5, 23.75, "-128"},
                  {41, 22.25, "0.000"},
                  {23, 20.5, "igｺｲﾙ通電角度補正係数  ："}});
    EXPECT_EQ(FindText(page, "低水温リタード用アイドル目標："), nullptr);
    page = PrintOne(28, 2);
    EXPECT_EQ(TextAt(page, IgnitionAt(23, 20.5)), "igｺｲﾙ通電角度補正係数 ：");
}

TEST_F(IgnitionPageTest, Layout0AndLayout6AreOnePage) {
    doc->m_abIgnitionSetting.fill(0xFF);
    const PrintedPage page = PrintOne(28, 0);
    EXPECT_EQ(TextAt(page, IgnitionAt(21, 1)), "点火系設定");
    // The same 0xFF bytes give other numbers than in layout 3: 2550 is 255 × 10, and 5.100 is 255
    // × 20 thousandths where layout 3 shows 4.980.
    Expect(page, {{13, 4 + 2.0 / 3, "2550"},
                  {18, 6 + 1.0 / 6, "255"},
                  {13, 9.75, " 60"},
                  {18, 14.25, "255"},
                  {13, 17.75, "175"},
                  {3, 20, "リタード負荷  ："},
                  {12.5, 21.25, "65280"},
                  {17, 21.25, "65280"},
                  {12.25, 24.75, " 5.100"},
                  {17.5, 29.25, "255"},
                  {37, 4 + 2.0 / 3, "175"},
                  {41, 4 + 2.0 / 3, "255"},
                  {41.25, 22.25, "3.984"}});
    const PrintedPage six = PrintOne(28, 6);
    // Compares the texts and their order but not their positions, so layout 6 has to print the
    // same strings as layout 0 in the same sequence.
    EXPECT_EQ(six.Texts(), page.Texts());
}

}  // namespace
}  // namespace printtest
