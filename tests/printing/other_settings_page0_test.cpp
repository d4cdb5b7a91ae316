/*
 * Checks the page printed for job kind 37, layout 0, and the conversions that turn its raw numbers
 * into text. The table-driven test calls the converters directly. The page test fills the
 * document's setting blocks, prints one page through PrintOne and looks texts up by their exact
 * top-left pixel. It then changes one variant code and prints again, because that code decides how
 * the air-flow alarm is labelled and scaled.
 */
#include "page_fixture.h"
#include "printing/SettingPages.h"

namespace printtest {
namespace {

// Each conversion of the page, worked by hand.
struct ValueCase {
    std::string (*convert)(int);
    int raw;
    const char* printed;
};

const ValueCase kValues[] = {
    {BoostPressureText, 23, "1.15"},        {BoostPressureText, 201, "10.05"},
    {BoostPressureText, 255, "12.75"},      {BoostPressureText, 0, "0.00"},
    {InjectorDutyText, 1234, "123.4"},      {InjectorDutyText, 5, "  0.5"},
    {InjectorDutyText, 65535, "6553.5"},    {MapCoefficientText, 256, "1.000"},
    {MapCoefficientText, 1, "0.003"},       {MapCoefficientText, 255, "0.996"},
    {MapCoefficientText, 65535, "255.996"}, {MapCoefficientText, 1000, "3.906"},
};

TEST(OtherSettingsValues, ConvertAsTheUnitMeansThem) {
    for (const ValueCase& c : kValues)
        EXPECT_EQ(c.convert(c.raw), c.printed) << c.raw;
}

class OtherSettingsPageTest : public PageTest {};

TEST_F(OtherSettingsPageTest, SectionsAtTheirCells) {
    doc->m_abRevSetting = {0xFF, 0xFF, 0, 0, 0, 0, 0x20, 0x03};  // word 0 65535, word 3 800
    doc->m_abBoostSetting = {1, 40, 2, 23, 201, 255, 0, 10, 20, 30, 255};
    // The flags read inverted: 0 prints する, while a nonzero flag, here 2, prints しない.
    doc->m_abWarningSetting.anFlag = {0, 2, 0};
    doc->m_abWarningSetting.awValue = {5, 300, 77};
    // A time step is 20, so 255 prints as 5100. The air-flow value 300 in awValue[1] is multiplied
    // by 5 and prints as 1500.
    doc->m_abWarningSetting.abTime = {255, 1, 0};
    doc->m_abO2Feedback = {0, 1000};
    doc->m_anKerrolLock = {1, 0, 0, 0, 0, 0, 0, 0, 0, 7, 1, 1, 1, 1};
    // At -1 this code gives the voltage label and the factor of 5; the second print uses 60
    // instead.
    doc->m_aVariant[10] = -1;
    PrintedPage page = PrintOne(37, 0);

    const DrawCall* title = FindText(page, "その他設定");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->points.front(), (platform::Point{18 * kCell, kCell}));
    EXPECT_EQ(title->state.font.height, -(kCell + 3));

    // Rev rows at y 6 + 1.5 i, values at x 16.
    EXPECT_EQ(TextAt(page, {16 * kCell, 6 * kCell}), "65535");
    // Row 1 shows word 3, not word 1, so the rows do not follow the word order of the block.
    EXPECT_EQ(TextAt(page, {16 * kCell, Q(30)}), " 800");
    EXPECT_EQ(TextAt(page, {2 * kCell, Q(54)}), "ﾊﾞﾙﾌﾞﾀｲﾐﾝｸﾞ切換回転数");
    // Boost: the kit flag at (15, 17.5), pressures at x 7.5, duties at x 16.
    EXPECT_EQ(TextAt(page, {15 * kCell, Q(70)}), "しない");
    EXPECT_EQ(TextAt(page, {15 * kCell, 19 * kCell}), "  40");
    EXPECT_EQ(TextAt(page, {Q(30), Q(82)}), "1.15");
    EXPECT_EQ(TextAt(page, {Q(30), Q(88)}), "10.05");
    EXPECT_EQ(TextAt(page, {Q(30), Q(94)}), "12.75");
    EXPECT_EQ(TextAt(page, {16 * kCell, Q(100)}), "255");
    // Warning lamps: injector duty at x 31.5, the others at x 32.
    EXPECT_EQ(TextAt(page, {32 * kCell, 6 * kCell}), "する　");
    EXPECT_EQ(TextAt(page, {Q(126), Q(30)}), "  0.5");
    EXPECT_EQ(TextAt(page, {32 * kCell, 9 * kCell}), "5100");
    EXPECT_EQ(TextAt(page, {32 * kCell, Q(42)}), "しない");
    EXPECT_EQ(TextAt(page, {20 * kCell, 12 * kCell}), "ｴｱﾌﾛﾒｰﾀ電圧");
    EXPECT_EQ(TextAt(page, {32 * kCell, 12 * kCell}), "1500");
    EXPECT_EQ(TextAt(page, {32 * kCell, Q(66)}), "77");
    // O2 feedback.
    EXPECT_EQ(TextAt(page, {32 * kCell, 23 * kCell}), "する　");
    EXPECT_EQ(TextAt(page, {32 * kCell, 25 * kCell}), "3.906");
    EXPECT_EQ(TextAt(page, {20 * kCell, 25 * kCell - kCell / 6 - kCell / 2}),
              "Ｏ２フィードバック停止");
    // Hand controller: rows 0 and 9 prohibited, 10 to 13 never shown.
    EXPECT_EQ(TextAt(page, {46 * kCell, 6 * kCell}), "禁止");
    EXPECT_EQ(TextAt(page, {46 * kCell, 7 * kCell + kCell / 2}), "許可");
    EXPECT_EQ(TextAt(page, {46 * kCell, Q(78)}), "禁止");
    EXPECT_EQ(TextAt(page, {38 * kCell, Q(78)}), "Rev Idle");
    // nullopt means that no text starts at this point. Entries 10 to 13 are set to 1, so a row
    // printed for them would show up here.
    EXPECT_EQ(TextAt(page, {46 * kCell, Q(84)}), std::nullopt);

    // The frequency meter: the air-flow alarm unscaled under its own label.
    doc->m_aVariant[10] = 60;
    page = PrintOne(37, 6);
    EXPECT_EQ(TextAt(page, {20 * kCell, 12 * kCell}), "ｴｱﾌﾛﾒｰﾀ周波数");
    EXPECT_EQ(TextAt(page, {32 * kCell, 12 * kCell}), "300");
}

}  // namespace
}  // namespace printtest
