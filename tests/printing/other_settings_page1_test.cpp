/*
 * Checks layouts 1, 2, 3 and 9 of job kind 37 across several unit models. The fixture loads the
 * rev block with numbers that identify their own word, so each test can tell from a printed value
 * which word a row took. A test picks the unit with UseUnit, sets the few bytes it needs, prints
 * and compares texts at cell positions. Several tests then switch the unit or the boost set and
 * print again on the same document, so earlier settings stay in force unless overwritten.
 */
#include "page_fixture.h"

namespace printtest {
namespace {

// Positions in cells, every one a quarter: kCell / 4 is whole.
platform::Point Page1At(double x, double y) {
    // Quarter cells survive the cast unchanged: 4.75 gives 19 * 48 / 4 = 228 pixels. A finer
    // fraction would be cut down to a quarter.
    return {static_cast<int>(x * 4) * kCell / 4, static_cast<int>(y * 4) * kCell / 4};
}

// Layout 9's heights: a whole steps of r = 3 cy / 2 and b quarters q = cy / 4.
platform::Point At9(double x, int a, int b) {
    // For example a = 3 and b = 2 give 3 * 72 + 2 * 12 = 240 pixels, which is 5 cells.
    return {static_cast<int>(x * 4) * kCell / 4, a * (3 * kCell / 2) + b * (kCell / 4)};
}

class OtherSettings1Test : public PageTest {
protected:
    // A printed 1003 can come only from word 3, so a row that reads the wrong word fails with a
    // number naming that word.
    OtherSettings1Test() {
        // Word n of the rev block holds 1000 + n.
        for (int n = 0; n < 10; ++n) {
            // Words are stored low byte first: 1003 is 0x03EB, so EB goes to byte 6 and 03 to byte
            // 7.
            doc->m_abRevSetting[static_cast<std::size_t>(2 * n)] =
                static_cast<std::uint8_t>((1000 + n) & 0xFF);
            doc->m_abRevSetting[static_cast<std::size_t>(2 * n + 1)] =
                static_cast<std::uint8_t>((1000 + n) >> 8);
        }
    }
};

TEST_F(OtherSettings1Test, Layout1RevFormsByUnitModel) {
    UseUnit(4, 0, false);
    // With byHeight 0 the printable width, not the height, is set to 50 cells, which keeps one
    // cell at kCell.
    PrintedPage page = PrintOne(37, 1, 50, 0);
    EXPECT_EQ(TextAt(page, {20 * kCell, kCell}), "その他設定１");
    EXPECT_EQ(TextAt(page, Page1At(10.5, 4.75)), "VTEC Hys-Hi   ");
    EXPECT_EQ(TextAt(page, Page1At(19, 4.75)), "1001");
    EXPECT_EQ(TextAt(page, Page1At(19, 6.25)), "1002");
    EXPECT_EQ(TextAt(page, Page1At(10.5, 20.5)), "BPS           ");
    EXPECT_EQ(TextAt(page, Page1At(19, 20.5)), "1007");

    // Only the unit changes between the two prints. The row at 20.5 then takes word 6 instead of
    // word 7 and loses its BPS label.
    UseUnit(1, 0, false);
    page = PrintOne(37, 1, 50, 0);
    EXPECT_EQ(TextAt(page, Page1At(19, 5.5)), "1003");
    EXPECT_EQ(TextAt(page, Page1At(19, 20.5)), "1006");
    EXPECT_EQ(FindText(page, "BPS           "), nullptr);
    EXPECT_EQ(TextAt(page, Page1At(10.5, 21.25)), "  (A/C   ON)  ");
}

TEST_F(OtherSettings1Test, Layout1Values) {
    UseUnit(1, 0, false);
    doc->m_abWarningSetting.anFlag = {2, 0, 0};
    doc->m_abWarningSetting.awValue = {0, 0, 77};
    doc->m_abWarningSetting.abTime = {25, 0, 1};
    // 300 / 256 = 1.1719 prints as 1.171, because the digits past the third are cut rather than
    // rounded.
    doc->m_abO2Feedback = {0, 300};
    // Byte 2 is the active set counted from 0, so 3 turns on the mark of the fourth row, at 19.25.
    doc->m_abBoostSetting = {0, 40, 3, 20, 3, 255, 0, 1, 2, 3, 4};
    doc->m_abIdleIg = 9;
    const PrintedPage page = PrintOne(37, 1, 50, 0);
    EXPECT_EQ(TextAt(page, Page1At(19, 24.25)), "しない");
    EXPECT_EQ(TextAt(page, Page1At(19, 25.75)), "  0.0");
    EXPECT_EQ(TextAt(page, Page1At(20, 27.25)), "500");
    EXPECT_EQ(TextAt(page, Page1At(19, 30.25)), "する　");
    EXPECT_EQ(TextAt(page, Page1At(20, 31.75)), " 77");
    EXPECT_EQ(TextAt(page, Page1At(45, 6)), "1.171");
    EXPECT_EQ(TextAt(page, Page1At(39, 14.75)), "1.00");
    EXPECT_EQ(TextAt(page, Page1At(39, 16.25)), "0.15");
    EXPECT_EQ(TextAt(page, Page1At(39, 17.75)), "12.75");
    EXPECT_EQ(TextAt(page, Page1At(46, 19.25)), "4");
    EXPECT_EQ(TextAt(page, Page1At(35, 14.75)), "off");
    EXPECT_EQ(TextAt(page, Page1At(35, 19.25)), "on ");
    EXPECT_EQ(TextAt(page, Page1At(46, 24.25)), " on");
}

TEST_F(OtherSettings1Test, Layout3SequentialForms) {
    UseUnit(3, 0, false);
    // One step is 5000 / 256: 128 gives exactly 2500, and 255 gives 4980.47, printed as 4980.
    doc->m_abSequential = {128, 255, 0, 100, 0, 0, 0, 0, 1};
    doc->m_abBoostSetting[2] = 3;
    PrintedPage page = PrintOne(37, 3);
    EXPECT_EQ(TextAt(page, Page1At(35, 25.25)), "2500");
    EXPECT_EQ(TextAt(page, Page1At(35, 26.75)), "4980");
    EXPECT_EQ(TextAt(page, Page1At(40, 25.25)), " 4000");
    EXPECT_EQ(TextAt(page, Page1At(45, 28.25)), "   40");
    EXPECT_EQ(TextAt(page, Page1At(46, 31.25)), " off");
    // FindText compares the whole string with its padding, so only a mark written with the
    // trailing blank would count here.
    EXPECT_EQ(FindText(page, "on "), nullptr) << "set 3 has no mark on this form";

    doc->m_abBoostSetting[2] = 1;
    page = PrintOne(37, 3);
    EXPECT_EQ(TextAt(page, Page1At(34.5, 14)), "off");
    EXPECT_EQ(TextAt(page, Page1At(34.5, 17)), "on ");
}

TEST_F(OtherSettings1Test, Layout2FormsLockUpAndIdleIg) {
    UseUnit(10, 0, true);
    doc->m_byLockUpDisplay = 1;
    doc->m_abBoostSetting[2] = 4;
    PrintedPage page = PrintOne(37, 2);
    EXPECT_EQ(TextAt(page, Page1At(19, 5.5)), "1008");
    EXPECT_EQ(TextAt(page, Page1At(19, 17.5)), "1009");
    EXPECT_EQ(TextAt(page, Page1At(19, 26.5)), "1006");
    EXPECT_EQ(TextAt(page, Page1At(47, 22.75)), "off");
    EXPECT_EQ(TextAt(page, Page1At(47, 25.75)), "on");
    EXPECT_EQ(TextAt(page, Page1At(47, 27.25)), "off");
    // The "on" at (47, 25.75) has no trailing blank and does not match this search.
    EXPECT_EQ(FindText(page, "on "), nullptr);

    UseUnit(2, 1, true);
    page = PrintOne(37, 2);
    EXPECT_EQ(TextAt(page, Page1At(10.5, 4.75)), "VTEC Hys-Hi   ");
    EXPECT_EQ(TextAt(page, Page1At(47, 24.25)), "off");
    // UseUnit leaves m_byLockUpDisplay at 1, so the heading is missing because of the unit and not
    // because the flag was cleared.
    EXPECT_EQ(FindText(page, "ﾛｯｸｱｯﾌﾟ系設定："), nullptr);

    UseUnit(2, 0, true);
    EXPECT_EQ(TextAt(PrintOne(37, 2), Page1At(19, 5.5)), "1003");
}

TEST_F(OtherSettings1Test, Layout9RowPitchAndMarks) {
    UseUnit(9, 0, false);
    // On this pitch the mark of set 3 stands at 16 * 72 + 12 = 1164 pixels, or 24.25 cells.
    doc->m_abBoostSetting[2] = 3;
    doc->m_abIdleIg = 1;
    PrintedPage page = PrintOne(37, 9, 50, 0);
    EXPECT_EQ(TextAt(page, At9(19.5, 2, 1)), "1000");   // 3.25
    EXPECT_EQ(TextAt(page, At9(19.5, 3, 2)), "1003");   // 5
    EXPECT_EQ(TextAt(page, At9(19.5, 15, 2)), "1007");  // 23
    EXPECT_EQ(TextAt(page, At9(10.5, 16, 1)), " 切替回転数   ");
    EXPECT_EQ(TextAt(page, At9(35, 16, 1)), "on ");  // set 3
    EXPECT_EQ(TextAt(page, At9(45, 18, 1)), "  on");

    doc->m_abBoostSetting[2] = 4;
    page = PrintOne(37, 9, 50, 0);
    EXPECT_EQ(TextAt(page, At9(35, 17, 1)), "on ") << "one row below the last set";
}

}  // namespace
}  // namespace printtest
