/*
 * Prints the fuel setting pages for layouts 0 to 3 and compares the text at given cell positions,
 * mostly with every raw byte at 0xFF or at 0, so that each conversion is seen at an end of its
 * range. Page kinds 31, 32 and 33 are the first, second and third page. The later fixture builds
 * on the first one, selects the unit for layout 3 and adds a way to write words into the byte
 * array. Further tests set single bytes to show which one feeds which cell.
 */
#include <cmath>
#include <string>
#include <vector>

#include "page_fixture.h"
#include "printing/SettingPages.h"

namespace printtest {
namespace {

// A position in cells (quarters, thirds and sixths included); kCell is a
// multiple of 12, so every such position is a whole pixel.
platform::Point At(double x, double y) {
    return {static_cast<int>(std::lround(x * kCell)), static_cast<int>(std::lround(y * kCell))};
}

struct Expected {
    double x;
    double y;
    const char* text;
};

class FuelPageTest : public PageTest {
protected:
    // Compares the exact text, leading blanks included, because the padding decides where the
    // digits stand in a column. A position without text fails as well, and the message gives its
    // coordinates.
    void Expect(const PrintedPage& page, std::initializer_list<Expected> expected) {
        for (const Expected& e : expected)
            EXPECT_EQ(TextAt(page, At(e.x, e.y)), e.text) << e.x << ", " << e.y;
    }
};

// The time is the word minus 32768, in steps of 4 µs: 32767 gives -0.004 ms, 0 gives -131.072 and
// 65535 gives 32767 × 4 = 131068 µs. The first column holds the minus sign or a blank, then the
// whole part padded to two places, which is why three digits make the text one character longer.
TEST(FuelValues, CorrectionTimeIsSignedAround32768) {
    EXPECT_EQ(CorrectionTimeText(32768), "  0.000");
    EXPECT_EQ(CorrectionTimeText(32767), "- 0.004");
    EXPECT_EQ(CorrectionTimeText(0), "-131.072");
    EXPECT_EQ(CorrectionTimeText(65535), " 131.068");
}

// Values at the top of their formats ("262.1" where the start injection's
// column is sized for "%2d.%d") shrink to stay inside their cells.
TEST_F(FuelPageTest, ExtremeValuesStayInsideTheirCells) {
    doc->m_abFuelSetting.fill(0xFF);
    struct Page {
        int kind;
        int layout;
        int lines;
    };
    // Kind 32 with layout 0 is left out because that layout has no second page.
    for (const Page& p :
         {Page{31, 0, 35}, Page{31, 1, 45}, Page{32, 1, 45}, Page{31, 2, 45}, Page{32, 2, 45}}) {
        const PrintedPage page = PrintOne(p.kind, p.layout, p.lines);
        EXPECT_EQ(TextsCrossingRules(page), std::vector<std::string>{})
            << p.kind << "/" << p.layout;
    }
}

// With 0xFF everywhere, a temperature byte prints as 255 - 80 = 175, a byte that stands for the
// upper half of a word as 255 × 256 = 65280, and a word of 4 µs steps as 262.140, or 262.1 in a
// one-digit column. The second page is printed from the same document.
TEST_F(FuelPageTest, Layout1AllFF) {
    doc->m_abFuelSetting.fill(0xFF);
    PrintedPage page = PrintOne(31, 1, 45);
    const DrawCall* title = FindText(page, "燃料系設定１");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->points.front(), At(28, 1));
    Expect(page, {{17.5, 4.75, " 1.999"},
                  {21.75, 12.25, " 131.068"},
                  {15.5, 12.25, "６"},
                  {18.25, 16.75, "262.1"},
                  {15.75, 16.75, " 80"},
                  {18.5, 28.75, "3.98"},
                  {21.5, 36.25, "3.98"},
                  {15.25, 39.25, "65280"},
                  {18.25, 39.25, "65280"},
                  {42.25, 4.75, "175"},
                  {46, 6.25, "1.992"},
                  {41.75, 9.25, "65280"},
                  {42.25, 18.25, "175"},
                  {45.75, 15.25, "1.992"},
                  {45.75, 21.25, "65280"},
                  {45.75, 34.75, "255.996"},
                  {42.25, 34.75, "-30"},
                  {3, 39, "低水温補正絶対圧　"}});

    page = PrintOne(32, 1, 35);
    EXPECT_EQ(TextAt(page, At(22, 1)), "燃料系設定２");
    Expect(page, {{13.25, 6.75, "4.980"},
                  {16.25, 14.25, "1.992"},
                  {16.75, 18.75, "262.140"},
                  {13.5, 26.25, " 6"},
                  {32.25, 6.75, "10200"},
                  {37, 12.75, "262.140"},
                  {42, 12.75, "262.140"},
                  {32, 18.75, "1.245"},
                  {37, 21.75, "255.996"}});
}

// The first difference is a label that ends in a colon, the second the scale of byte 174. Layout 2
// takes 5 thousandths a step and layout 1 5000 / 1024, so 128 gives 0.640 against 0.625, and 255
// gives 1.275 against 1.245.
TEST_F(FuelPageTest, Layout2DiffersInTwoPlaces) {
    doc->m_abFuelSetting.fill(0xFF);
    PrintedPage page = PrintOne(31, 2, 45);
    EXPECT_EQ(TextAt(page, At(3, 39)), "低水温補正絶対圧　　：");
    page = PrintOne(32, 2, 35);
    EXPECT_EQ(TextAt(page, At(32, 18.75)), "1.275");
    doc->m_abFuelSetting[174] = 128;
    EXPECT_EQ(TextAt(PrintOne(32, 2, 35), At(32, 18.75)), "0.640");
    EXPECT_EQ(TextAt(PrintOne(32, 1, 35), At(32, 18.75)), "0.625");
}

// Sets nothing, so it relies on the fixture's document starting with zeros. Zero isn't always
// shown as 0: temperatures read -80 and correction times -131.072, since both are stored with an
// offset. The title has no page number in this layout.
TEST_F(FuelPageTest, Layout0AllZero) {
    PrintedPage page = PrintOne(31, 0, 45);
    EXPECT_EQ(TextAt(page, At(25, 1)), "燃料系設定");
    Expect(page, {{16.5, 3.25, "0"},
                  {17.25, 7.75, " 0.000"},
                  {21.75, 7.75, "-131.072"},
                  {18.75, 19.75, " 0.0"},
                  {18.5, 31.75, "0.00"},
                  {15.25, 41.75, "    0"},
                  {39.25, 4.75, "-80"},
                  {42.75, 4.75, "0.000"},
                  {38.75, 8.25, "    0"},
                  {39.25, 11.75, "-80"},
                  {42.75, 18.25, "0.000"},
                  {39.75, 18.25, "16"},
                  {38.75, 29.25, "    0"},
                  {42.75, 29.25, " 0.000"},
                  {47.25, 35.25, " 0.000"},
                  {38.75, 38.75, "0.000"},
                  {42.75, 41.75, "0.000"},
                  {38 + 1.0 / 3, 27.75, "回転数"},
                  {42 + 1.0 / 6, 27.75, "加速増量"}});
}

TEST_F(FuelPageTest, Layout0AllFFAndLayout1AllZero) {
    doc->m_abFuelSetting.fill(0xFF);
    PrintedPage page = PrintOne(31, 0, 45);
    Expect(page, {{16.5, 3.25, "65535"}, {18.75, 19.75, "262.1"}, {38.75, 38.75, "1.245"}});

    // The document keeps the earlier fill until it is overwritten, so the second print needs its
    // own. The start injection is one column wider here than in layout 0, "  0.0" against " 0.0".
    doc->m_abFuelSetting.fill(0);
    page = PrintOne(31, 1, 45);
    Expect(page, {{18.25, 16.75, "  0.0"}, {45.75, 27.25, " 0.000"}, {42.25, 4.75, "-80"}});
}

// Each byte gets a value whose result is easy to recognise. Byte 109 counts 128ths, so 128 is
// 1.000; byte 102 gives 128 × 5 / 256 = 2.500; byte 144 counts in 40s, 5120; byte 71 is a
// temperature, 80 - 80 = 0; and byte 75 counts in 256s, 32768.
TEST_F(FuelPageTest, ByteValuesAtTheirBoundaries) {
    doc->m_abFuelSetting[109] = 128;
    doc->m_abFuelSetting[102] = 128;
    doc->m_abFuelSetting[71] = 80;
    doc->m_abFuelSetting[75] = 128;
    doc->m_abFuelSetting[144] = 128;
    PrintedPage page = PrintOne(32, 1, 35);
    Expect(page, {{16.25, 6.75, "1.000"}, {13.25, 6.75, "2.500"}, {32.25, 6.75, " 5120"}});
    page = PrintOne(31, 1, 45);
    Expect(page, {{42.25, 4.75, "  0"}, {41.75, 9.25, "32768"}});
}

// The unit's file path is the only text left, so the page is still printed but has no settings on
// it.
TEST_F(FuelPageTest, NoSecondPageInLayout0) {
    const PrintedPage page = PrintOne(32, 0, 35);
    EXPECT_EQ(page.Texts(), std::vector<std::string>{"/data/unit.hd1"});
}

}  // namespace
}  // namespace printtest

namespace printtest {
namespace {

// Selects unit 3 in the constructor, which runs after the base fixtures are constructed and before
// the test body, so the tests can start by writing values.
class FuelLayout3Test : public FuelPageTest {
protected:
    FuelLayout3Test() { UseUnit(3, 0, false); }
    // Stores the low byte first, at index, and the high byte after it, so index + 1 must lie
    // inside the array too. 32768 becomes 0x00, 0x80; the casts keep the lowest 8 bits of each
    // part.
    void SetWord(int index, int value) {
        doc->m_abFuelSetting[static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(value);
        doc->m_abFuelSetting[static_cast<std::size_t>(index + 1)] =
            static_cast<std::uint8_t>(value >> 8);
    }
};

// The words come out on different scales: word 2 over 32768 (1.000), word 36 in 4 µs steps (251
// gives 1.004), word 34 in tenths (905 gives 90.5) and word 30 as it is. Word 26 isn't set and so
// prints the lowest correction time, -131.072.
TEST_F(FuelLayout3Test, FirstPageFrontRearAndStaging) {
    SetWord(2, 32768);
    SetWord(4, 65535);
    SetWord(22, 32768);
    SetWord(24, 32767);
    SetWord(28, 65535);
    SetWord(36, 251);
    SetWord(34, 905);
    SetWord(30, 1000);
    doc->m_abFuelSetting[186] = 255;
    doc->m_abFuelSetting[193] = 7;
    doc->m_wPrimaryInjMinTime = 5;
    doc->m_aExtVariant[6] = 0;
    PrintedPage page = PrintOne(31, 3);
    EXPECT_EQ(TextAt(page, At(28, 1)), "燃料系設定１");
    Expect(page, {{11.5, 9.5, " 1.000"},
                  {11.5, 12.5, " 1.999"},
                  {24.5, 8.75, "  0.000"},
                  {24.5, 10.25, "- 0.004"},
                  {24.5, 11.75, "-131.072"},
                  {24.5, 13.25, " 131.068"},
                  {7, 18.25, " 1.004"},
                  {22, 19.75, "65280"},
                  {28.5, 22.75, "  7"},
                  {7, 23.25, "90.5"},
                  {11.5, 29.75, "1000"},
                  {23, 28.25, "   20"},
                  {20, 26, "ﾌﾟﾗｲﾏﾘINJ最低噴射時間："}});

    // With the extra code at -1 the label, the unit and the value must all go; nullopt means that
    // no text starts at that position.
    doc->m_aExtVariant[6] = -1;
    page = PrintOne(31, 3);
    EXPECT_EQ(FindText(page, "ﾌﾟﾗｲﾏﾘINJ最低噴射時間："), nullptr);
    EXPECT_EQ(FindText(page, "usec"), nullptr);
    EXPECT_EQ(TextAt(page, At(23, 28.25)), std::nullopt);
}

// Word 42 is 999 × 4 = 3996 µs and prints as 3.9, cut and not rounded to 4.0. Byte 109 at 200
// gives 200 / 128 = 1.5625, shown as 1.562. Byte 174 uses the scale of layout 2, so 128 is 0.640,
// and byte 208 is a temperature, 100 - 80 = 20.
TEST_F(FuelLayout3Test, SecondAndThirdPages) {
    SetWord(42, 999);
    doc->m_abFuelSetting[75] = 255;
    doc->m_abFuelSetting[109] = 200;
    doc->m_abFuelSetting[144] = 255;
    SetWord(130, 1);
    doc->m_abFuelSetting[196] = 0;
    doc->m_abFuelSetting[174] = 128;
    doc->m_abFuelSetting[208] = 100;
    PrintedPage page = PrintOne(32, 3, 40);
    // The pages are checked before the next print replaces them. The labels here speak of load,
    // where the other layouts have absolute pressure.
    EXPECT_EQ(TextAt(page, At(28, 1)), "燃料系設定２");
    Expect(page, {{18.25, 4.75, "  3.9"},
                  {41.75, 9.25, "65280"},
                  {30, 9, "高水温補正負荷   ："},
                  {30, 21, "高吸気温負荷　　　："},
                  {3, 27, "低水温補正負荷　　　："}});

    page = PrintOne(33, 3);
    EXPECT_EQ(TextAt(page, At(22, 1)), "燃料系設定３");
    Expect(page, {{16.25, 6.75, "1.562"},
                  {32.25, 6.75, "10200"},
                  {20.75, 18.75, "0.004"},
                  {13.25, 30.75, "-80"},
                  {37, 18.75, "0.640"},
                  {37.5, 33.75, " 20"},
                  {21, 17.25, " Sc"}});
}

}  // namespace
}  // namespace printtest
