/*
 * Checks the printed transmission tables by the text found at exact positions on the page. Each
 * test fills document arrays with bytes, prints a single page and looks up what was drawn there.
 * The fixture selects unit 10 first, so the bytes a test writes afterwards are the ones that
 * print.
 */
#include "page_fixture.h"

namespace printtest {
namespace {

class TransmissionPageTest : public PageTest {
protected:
    TransmissionPageTest() { UseUnit(10, 0, true); }
};

// Duty words times 2/35: 1750 is 100 %.
TEST_F(TransmissionPageTest, SltDutyPage) {
    // Three opening bytes, then three little-endian words: D6 06 is 1750, 1 gives 0.057 and prints
    // as 0.06, 65535 gives 3744.86.
    doc->m_abSltDuty = {10, 255, 0, 0xD6, 0x06, 1, 0, 0xFF, 0xFF};
    const PrintedPage page = PrintOne(41, 0);
    const DrawCall* title = FindText(page, "ＳＬＴ ＤＵＴＹ設定");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->points.front(), (platform::Point{20 * kCell, kCell}));
    EXPECT_EQ(title->state.font.height, -(kCell - 3));
    EXPECT_EQ(TextAt(page, {4 * kCell, 3 * kCell}), "ＳＬＴ ＤＵＴＹ：");
    const char* openings[] = {" 10", "255", "  0"};
    const char* duties[] = {"100.00", "0.06", "3744.86"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(TextAt(page, {Q(61), Q(19 + 6 * i)}), openings[i]) << i;
        EXPECT_EQ(TextAt(page, {19 * kCell, Q(19 + 6 * i)}), duties[i]) << i;
    }
    // "3744.86" is wider than the duty column's room: it shrinks to fit.
    EXPECT_EQ(TextsCrossingRules(page), std::vector<std::string>{});
}

TEST_F(TransmissionPageTest, ShiftMapTablesTakeTheirCurves) {
    for (int k = 0; k < 24; ++k) {
        // Byte k holds k going up and 100 + k going down, so a printed number names its map and
        // its byte.
        doc->m_abShiftMapUp[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(k);
        doc->m_abShiftMapDown[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(100 + k);
    }
    doc->m_abShiftMapDown[23] = 255;
    const PrintedPage page = PrintOne(42, 0);
    EXPECT_EQ(TextAt(page, {26 * kCell, 3 * kCell}), "ｼﾌﾄﾏｯﾌﾟﾀﾞｳﾝ4→3：");
    // Top right: down curve 4→3 from bytes 16-23, speed left, opening right.
    EXPECT_EQ(TextAt(page, {Q(36 * 4 + 5), Q(12 + 7)}), "117");
    // A point is stored as opening, then speed, but printed the other way round: byte 17 left,
    // byte 16 right.
    EXPECT_EQ(TextAt(page, {Q(36 * 4 + 21), Q(12 + 7)}), "116");
    EXPECT_EQ(TextAt(page, {Q(36 * 4 + 5), Q(12 + 7 + 18)}), "255");
    // Bottom right: 2→1 from bytes 0-7.
    EXPECT_EQ(TextAt(page, {Q(36 * 4 + 5), Q(92 + 7)}), "101");
    // Bottom left: up 3→4 from bytes 16-23.
    EXPECT_EQ(TextAt(page, {Q(14 * 4 + 21), Q(92 + 7)}), " 16");
}

TEST_F(TransmissionPageTest, LockUpTables) {
    doc->m_abLockUpFull = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const PrintedPage page = PrintOne(43, 0);
    EXPECT_EQ(TextAt(page, {26 * kCell, 13 * kCell}), "ﾛｯｸｱｯﾌﾟ Full Lo：");
    // Third row, 12 = 2 × 6 below the first: the array's last pair, bytes 10 and 11.
    EXPECT_EQ(TextAt(page, {Q(36 * 4 + 5), Q(52 + 7 + 12)}), " 12");
    EXPECT_EQ(TextAt(page, {Q(36 * 4 + 21), Q(52 + 7 + 12)}), " 11");
}

}  // namespace
}  // namespace printtest
