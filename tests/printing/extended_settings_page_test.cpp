/*
 * Prints the extended settings page and checks its panels one at a time, finding each item by the
 * origin of its panel plus an offset. The tests fill the raw bytes and words of the document and
 * expect the converted, padded text. Entries of m_aVariant and m_aExtVariant decide which panels
 * and items appear, so several tests set them before printing and also check what is absent.
 */
#include "page_fixture.h"

namespace printtest {
namespace {

// Panels stand at their origins in quarter cells; their items at offsets.
platform::Point PanelAt(int x, int y, int dx, int dy) {
    return {Q(x + dx), Q(y + dy)};
}

class ExtendedPageTest : public PageTest {
protected:
    // Prints the document as it stands now. A test that changes a value has to call this again,
    // since a page already returned doesn't follow the document.
    PrintedPage Print() { return PrintOne(44, 0, 40); }
};

TEST_F(ExtendedPageTest, TitleInTheLargerTitleFont) {
    const PrintedPage page = Print();
    // The pointer leads into the page's calls, so the page must be kept in a variable while the
    // title is examined.
    const DrawCall* title = FindText(page, "拡張設定");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->points.front(), (platform::Point{22 * kCell, kCell}));
    EXPECT_EQ(title->state.font.height, -(kCell + 3));
    // Everything after the title is in the page font again.
    EXPECT_EQ(page.calls.back().state.font.height, -kCell);
}

// 205 × 5000 / 1024 = 1000 mV; 384 × 1000 / 256 = 1500 thousandths; the
// fuel-cut recovery and the primary injector time are words × 4 µs.
TEST_F(ExtendedPageTest, FuelExtensionValues) {
    doc->m_abDecelReduction = {205, 0, 255, 0x80, 0x01, 0, 0, 0xFF, 0xFF};
    doc->m_wFuelCutRecovery = 5;
    doc->m_wPrimaryInjMinTime = 5;
    doc->m_aVariant[15] = 30;
    doc->m_aExtVariant[6] = 0;
    const PrintedPage page = Print();
    EXPECT_EQ(TextAt(page, PanelAt(4, 14, 18, 19)), "1.000");
    EXPECT_EQ(TextAt(page, PanelAt(4, 14, 33, 19)), "  1.500");
    EXPECT_EQ(TextAt(page, PanelAt(4, 14, 18, 25)), "0.000");
    EXPECT_EQ(TextAt(page, PanelAt(4, 14, 33, 25)), "  0.000");
    EXPECT_EQ(TextAt(page, PanelAt(4, 14, 18, 31)), "1.245");  // 255 × 5000 / 1024 = 1245
    EXPECT_EQ(TextAt(page, PanelAt(4, 14, 33, 31)), "255.996");
    EXPECT_EQ(TextAt(page, PanelAt(4, 14, 26, 55)), "20");
    EXPECT_EQ(TextAt(page, PanelAt(4, 14, 26, 79)), " 20");
}

// Each pair meets one condition and breaks the other, so the item must depend on both: 30 in entry
// 15 and an extra code other than -1.
TEST_F(ExtendedPageTest, PrimaryInjectorOnlyForFuelLayout30WithTheExtraItem) {
    for (auto [fuelCode, extCode] : {std::pair{30, -1}, {20, 0}}) {
        doc->m_aVariant[15] = fuelCode;
        doc->m_aExtVariant[6] = extCode;
        EXPECT_EQ(FindText(Print(), "ﾌﾟﾗｲﾏﾘINJ最低噴射時間設定"), nullptr) << fuelCode;
    }
}

// Entry 33 of the variants picks the content: -1 gives the low-rev limit and the idle panel, 0
// gives the fuel cut and predicted load, and 1 gives none of the three titles looked for.
TEST_F(ExtendedPageTest, LoadPanelAndIdleDFollowTheLoadLayout) {
    // The first byte prints times 40, so 100 becomes 4000; the next two form a word, low byte
    // first, 0x1234 = 4660.
    doc->m_abLowRevLoadLimit = {100, 0x34, 0x12};
    doc->m_abLoadFuelCut = {0xFF, 0xFF, 7, 0};
    // Four words, low byte first, each shown as a fraction of 65536: 0x8000 is 0.50000, 0xFFFF is
    // 0.99998 and 0x4000 is 0.25000.
    doc->m_abPredictedLoad = {0, 0x80, 0, 0, 0xFF, 0xFF, 0, 0x40};
    // Pressures lose their fraction towards zero, so -759.9 prints as -759 and 100.7 as 100;
    // rounding would give -760 and 101.
    doc->m_IdleD.afPressure = {0, -759.9f, 100.7f, 0, -760};
    doc->m_IdleD.awValue = {0, 65535, 12, 0, 0};

    doc->m_aVariant[33] = -1;
    PrintedPage page = Print();
    EXPECT_EQ(TextAt(page, PanelAt(84, 14, 8, 6)), "低回転負荷上限設定");
    EXPECT_EQ(TextAt(page, PanelAt(84, 14, 46, 13)), " 4000");
    EXPECT_EQ(TextAt(page, PanelAt(84, 14, 46, 22)), " 4660");
    EXPECT_EQ(TextAt(page, PanelAt(84, 14, 46, 37)), "65535");
    EXPECT_EQ(TextAt(page, PanelAt(84, 14, 46, 46)), "    7");
    EXPECT_EQ(FindText(page, "予測負荷"), nullptr);
    EXPECT_EQ(TextAt(page, PanelAt(164, 80, 0, 0)), "アイドル－Ｄ設定");
    EXPECT_EQ(TextAt(page, PanelAt(164, 80, 16, 19)), " -759");
    EXPECT_EQ(TextAt(page, PanelAt(164, 80, 36, 19)), "65535");
    EXPECT_EQ(TextAt(page, PanelAt(164, 80, 16, 25)), "  100");
    EXPECT_EQ(TextAt(page, PanelAt(164, 80, 16, 37)), " -760");
    EXPECT_EQ(TextAt(page, PanelAt(164, 80, 36, 37)), "    0");

    doc->m_aVariant[33] = 0;
    page = Print();
    // The same place that held the low-rev limit now holds the fuel cut panel, whose first word
    // moves up to offset 13.
    EXPECT_EQ(TextAt(page, PanelAt(84, 14, 8, 6)), "燃料負荷ｶｯﾄﾎﾟｲﾝﾄ設定");
    EXPECT_EQ(TextAt(page, PanelAt(84, 14, 12, 13)), "燃料ｶｯﾄﾎﾟｲﾝﾄ  ：");
    EXPECT_EQ(TextAt(page, PanelAt(84, 14, 46, 13)), "65535");
    EXPECT_EQ(TextAt(page, PanelAt(84, 14, 50, 61)), "0.50000");
    EXPECT_EQ(TextAt(page, PanelAt(84, 14, 50, 70)), "0.00000");
    EXPECT_EQ(TextAt(page, PanelAt(84, 14, 50, 79)), "0.99998");
    EXPECT_EQ(TextAt(page, PanelAt(84, 14, 50, 88)), "0.25000");
    EXPECT_EQ(FindText(page, "アイドル－Ｄ設定"), nullptr);

    doc->m_aVariant[33] = 1;
    page = Print();
    EXPECT_EQ(FindText(page, "予測負荷"), nullptr);
    EXPECT_EQ(FindText(page, "低回転負荷上限設定"), nullptr);
    EXPECT_EQ(FindText(page, "アイドル－Ｄ設定"), nullptr);
}

// A temperature is the byte minus 80, so 70 prints as -10 and 0 as -80. The byte 255 prints as
// dashes and not as 175. With 30 in entry 21 the whole panel disappears.
TEST_F(ExtendedPageTest, FanTemperaturesAndTheFanlessVariant) {
    doc->m_abFanTemperatures = {80, 70, 255, 0};
    doc->m_aVariant[21] = 0;
    PrintedPage page = Print();
    const char* expected[] = {"    0", "  -10", "-----", "  -80"};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(TextAt(page, PanelAt(84, 113, 46, 7 + 9 * k)), expected[k]) << k;

    doc->m_aVariant[21] = 30;
    page = Print();
    EXPECT_EQ(FindText(page, "ファン設定"), nullptr);
}

TEST_F(ExtendedPageTest, IgnitionIdleAndRevPanels) {
    doc->m_abIgnitionExt = {255, 3};
    doc->m_byIdleIgnitionTiming = 12;
    // Six words, low byte first, printed 6 quarters apart: the first at offset 25, the second at
    // 31 and the last at 55. The temperatures beside them, 110 and -10, are checked although this
    // test sets only the words.
    doc->m_abWaterTempRev = {0xFF, 0xFF, 100, 0, 0, 0, 0, 0, 0, 0, 1, 0};
    const PrintedPage page = Print();
    EXPECT_EQ(TextAt(page, PanelAt(4, 104, 50, 13)), "  255");
    EXPECT_EQ(TextAt(page, PanelAt(4, 104, 65, 13)), "°");
    EXPECT_EQ(TextAt(page, PanelAt(4, 104, 50, 22)), "    3");
    EXPECT_EQ(TextAt(page, PanelAt(4, 137, 50, 13)), "   12");
    EXPECT_EQ(TextAt(page, PanelAt(164, 14, 18, 25)), "110");
    EXPECT_EQ(TextAt(page, PanelAt(164, 14, 34, 25)), "65535");
    EXPECT_EQ(TextAt(page, PanelAt(164, 14, 34, 31)), "  100");
    EXPECT_EQ(TextAt(page, PanelAt(164, 14, 18, 55)), "-10");
    EXPECT_EQ(TextAt(page, PanelAt(164, 14, 34, 55)), "    1");
}

}  // namespace
}  // namespace printtest
