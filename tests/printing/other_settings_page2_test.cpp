/*
 * Checks job kind 38 in layouts 1 and 2: the hand-controller table, the alarm values and the
 * pressure sensor table. Each test selects a unit, adjusts the document and prints single pages,
 * then reads texts at fixed quarter-cell positions. The unit has to be chosen first, since UseUnit
 * can replace the whole set of variant codes, including the one that selects the item names.
 */
#include "page_fixture.h"

namespace printtest {
namespace {

class OtherSettings2Test : public PageTest {};

// Row i of the hand-controller table: name at 11.5, prohibition at 17.5.
platform::Point NameAt(int i) {
    // Rows begin at 5.25 cells and are 1.5 cells apart: row 2 is Q(33), or 396 pixels.
    return {Q(46), Q(21 + 6 * i)};
}
platform::Point LockAt(int i) {
    return {Q(70), Q(21 + 6 * i)};
}

TEST_F(OtherSettings2Test, Layout2HandControllerRowsFollowTheItemSet) {
    UseUnit(10, 0, true);
    doc->m_anKerrolLock = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5};
    // Code 23 selects the item names in this layout: 100 fills rows up to 13, 20 leaves row 10
    // out, and -1 leaves the names blank.
    doc->m_aVariant[23] = 100;
    PrintedPage page = PrintOne(38, 2);
    EXPECT_EQ(TextAt(page, {20 * kCell, kCell}), "その他設定２");
    EXPECT_EQ(TextAt(page, NameAt(2)), "VVT Map");
    EXPECT_EQ(TextAt(page, NameAt(13)), "Flex L/U");
    EXPECT_EQ(TextAt(page, LockAt(0)), "禁止");
    EXPECT_EQ(TextAt(page, LockAt(12)), "許可");
    EXPECT_EQ(TextAt(page, LockAt(13)), "禁止");

    doc->m_aVariant[23] = 20;
    page = PrintOne(38, 2);
    EXPECT_EQ(TextAt(page, NameAt(2)), "PIM Sen");
    EXPECT_EQ(TextAt(page, NameAt(10)), std::nullopt);

    doc->m_aVariant[23] = -1;
    page = PrintOne(38, 2);
    // An empty string is a text that was drawn with no characters, unlike nullopt. The prohibition
    // column is still filled in this case.
    EXPECT_EQ(TextAt(page, NameAt(0)), "");
    EXPECT_EQ(TextAt(page, LockAt(9)), "許可");
}

TEST_F(OtherSettings2Test, Layout2Alarms) {
    UseUnit(2, 0, true);
    doc->m_abWarningSetting.anFlag = {0, 0, 3};
    // The first value is multiplied by 5 to 1500 and the second divided by 10 to 123.4. Layout 0
    // of job kind 37 scales these two the other way round.
    doc->m_abWarningSetting.awValue = {300, 1234, 77};
    doc->m_abWarningSetting.abTime = {7, 0, 255};
    PrintedPage page = PrintOne(38, 2);
    EXPECT_EQ(TextAt(page, {40 * kCell, Q(21)}), " する ");
    EXPECT_EQ(TextAt(page, {40 * kCell, Q(27)}), "1500");
    EXPECT_EQ(TextAt(page, {40 * kCell, Q(33)}), "140");
    EXPECT_EQ(TextAt(page, {40 * kCell, Q(39)}), "123.4");
    EXPECT_EQ(TextAt(page, {40 * kCell, Q(45)}), "  0");
    EXPECT_EQ(TextAt(page, {40 * kCell, Q(57)}), "しない");
    EXPECT_EQ(TextAt(page, {40 * kCell, Q(63)}), " 77");
    EXPECT_EQ(TextAt(page, {40 * kCell, Q(69)}), "5100");
    EXPECT_EQ(FindText(page, "ﾚｷﾞｭﾗｰ判定停止"), nullptr);

    // Unit model 8 has one display flag; variant 0 shows the regular judgement.
    UseUnit(8, 0, true);
    // Flag 0 alone turns both display rows to しない, although anFlag[2] is 0.
    doc->m_abWarningSetting.anFlag = {1, 0, 0};
    page = PrintOne(38, 2);
    EXPECT_EQ(TextAt(page, {40 * kCell, Q(21)}), "しない");
    EXPECT_EQ(TextAt(page, {40 * kCell, Q(57)}), "しない");
    // The pointer leads into page.calls, so it must not be used once page is assigned again.
    const DrawCall* flag = FindText(page, "off");
    ASSERT_NE(flag, nullptr);
    // Centred between 42 and 44: "off" is 1.5 cells wide on the recording printer.
    EXPECT_EQ(flag->points.front(),
              (platform::Point{42 * kCell + kCell - (3 * kCell / 2) / 2, Q(81)}));
    UseUnit(8, 1, true);
    EXPECT_EQ(FindText(PrintOne(38, 2), "ﾚｷﾞｭﾗｰ判定停止"), nullptr);
}

TEST_F(OtherSettings2Test, Layout1PressureSensorAndFixedNames) {
    UseUnit(3, 0, false);
    doc->m_aVariant[23] = 100;
    doc->m_abPressureSensor.bySelect = 0;
    // Words print in pairs at x 35 and x 40. Word 9, the 8, therefore stands in the right column
    // four rows below word 1.
    doc->m_abPressureSensor.awTable = {0xFFFF, 1, 0, 0, 0, 0, 0, 0, 7, 8};
    PrintedPage page = PrintOne(38, 1);
    EXPECT_EQ(TextAt(page, NameAt(0)), "IGL Map");
    // Code 23 is 100 as in the layout 2 test, yet row 10 is absent, so the code does not extend
    // this table.
    EXPECT_EQ(TextAt(page, NameAt(10)), std::nullopt);
    EXPECT_EQ(TextAt(page, {Q(126), Q(27)}), " on ");
    EXPECT_EQ(TextAt(page, {Q(126), Q(33)}), " off");
    EXPECT_EQ(TextAt(page, {35 * kCell, Q(27)}), "65535");
    EXPECT_EQ(TextAt(page, {40 * kCell, Q(27)}), "    1");
    EXPECT_EQ(TextAt(page, {40 * kCell, Q(51)}), "    8");

    UseUnit(1, 0, false);
    doc->m_abPressureSensor.bySelect = 5;
    page = PrintOne(38, 1);
    EXPECT_EQ(TextAt(page, NameAt(2)), "PIM Sen");
    EXPECT_EQ(FindText(page, " on "), nullptr);
}

}  // namespace
}  // namespace printtest
