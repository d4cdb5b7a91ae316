// The automatic-transmission pages: the SLT duty, the shift map and the
// lock-up curves, each a caption beside a two-column table.

#include "document/QVCOMDoc.h"
#include "platform/text.h"
#include "printing/SettingPages.h"
#include "resources/PrintSettingTexts.h"

namespace {

namespace text = printsettingtext;

// The title font of these pages is three units smaller than the page font.
constexpr int kSmallerTitle = -3;

// A table of n rows at (x0, y0) in whole cells: eight cells wide, a heading
// row and n value rows of one and a half cells, a rule down the middle.
void DrawTable(const PrintPage& page, int x0, int y0, int rows, const LocalText& left,
               const LocalText& right) {
    const int qx = 4 * x0;
    const int qy = 4 * y0;
    page.BoxQ(qx, qy, qx + 32, qy + 6 + 6 * rows);
    page.LineQ(qx + 16, qy, qx + 16, qy + 6 + 6 * rows);
    for (int k = 1; k <= rows; ++k)
        page.LineQ(qx, qy + 6 * k, qx + 32, qy + 6 * k);
    page.TextQ(qx + 4, qy + 1, InCurrentLanguage(left));
    page.TextQ(qx + 20, qy + 1, InCurrentLanguage(right));
}

// A curve of points (opening, speed) as a table: speed left, opening right.
void DrawCurve(const PrintPage& page, const LocalText& caption, int x, int y, int x0,
               const std::uint8_t* bytes, int points) {
    page.TextCells(x, y, InCurrentLanguage(caption));
    DrawTable(page, x0, y, points, text::kSpeedHeading, text::kOpeningHeading);
    for (int i = 0; i < points; ++i) {
        const int qy = 4 * y + 7 + 6 * i;
        page.TextQ(4 * x0 + 5, qy, platform::Format("%3d", bytes[2 * i + 1]));
        page.TextQ(4 * x0 + 21, qy, platform::Format("%3d", bytes[2 * i]));
    }
}

}  // namespace

void PrintSltDuty(const PrintPage& page) {
    const std::array<std::uint8_t, 9>& slt = page.doc.m_abSltDuty;
    page.Title(20 * page.cx, page.cy, InCurrentLanguage(text::kSltTitle), kSmallerTitle);
    page.TextCells(4, 3, InCurrentLanguage(text::kSltCaption));
    DrawTable(page, 14, 3, 3, text::kOpeningHeading, text::kDutyHeading);
    for (int i = 0; i < 3; ++i) {
        const int qy = 19 + 6 * i;
        page.TextQ(61, qy, platform::Format("%3d", slt[static_cast<std::size_t>(i)]));
        // The duty column ends at the table's right edge, 14 + 8 cells.
        page.TextWithin(page.QX(76), page.QX(4 * 22), page.QY(qy),
                        SltDutyText(WordAt(slt.data(), 3 + 2 * i)));
    }
}

void PrintShiftMap(const PrintPage& page) {
    const std::uint8_t* up = page.doc.m_abShiftMapUp.data();
    const std::uint8_t* down = page.doc.m_abShiftMapDown.data();
    page.Title(20 * page.cx, page.cy, InCurrentLanguage(text::kShiftMapTitle), kSmallerTitle);
    DrawCurve(page, text::kShiftUp12, 4, 3, 14, up, 4);
    DrawCurve(page, text::kShiftUp23, 4, 13, 14, up + 8, 4);
    DrawCurve(page, text::kShiftUp34, 4, 23, 14, up + 16, 4);
    DrawCurve(page, text::kShiftDown43, 26, 3, 36, down + 16, 4);
    DrawCurve(page, text::kShiftDown32, 26, 13, 36, down + 8, 4);
    DrawCurve(page, text::kShiftDown21, 26, 23, 36, down, 4);
}

void PrintLockUp(const PrintPage& page) {
    const std::uint8_t* flex = page.doc.m_abLockUpFlex.data();
    const std::uint8_t* full = page.doc.m_abLockUpFull.data();
    page.Title(20 * page.cx, page.cy, InCurrentLanguage(text::kLockUpTitle), kSmallerTitle);
    DrawCurve(page, text::kLockUpFlexHi, 4, 3, 14, flex, 3);
    DrawCurve(page, text::kLockUpFlexLo, 4, 13, 14, flex + 6, 3);
    DrawCurve(page, text::kLockUpFullHi, 26, 3, 36, full, 3);
    DrawCurve(page, text::kLockUpFullLo, 26, 13, 36, full + 6, 3);
}
