/*
 * Draws lines, frames and text for the setting pages and turns flags and byte pairs into printable
 * values. BoxQ and FrameQ take quarter cells and convert them with QX and QY, while the other
 * drawing methods take canvas coordinates as they are. Title and TextWithin may select a font
 * derived from pageFont and then restore the previous one, so text that follows keeps its size.
 */
#include "printing/PrintPage.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "resources/PrintTexts.h"

void PrintPage::Line(int x1, int y1, int x2, int y2) const {
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

void PrintPage::BoxQ(int qx1, int qy1, int qx2, int qy2) const {
    dc.MoveTo(QX(qx1), QY(qy1));
    dc.LineTo(QX(qx2), QY(qy1));
    dc.LineTo(QX(qx2), QY(qy2));
    dc.LineTo(QX(qx1), QY(qy2));
    dc.LineTo(QX(qx1), QY(qy1));
}

void PrintPage::FrameQ(int qx1, int qy1, int qx2, int qy2) const {
    const std::array<platform::Point, 5> corners = {{{QX(qx1), QY(qy1)},
                                                     {QX(qx2), QY(qy1)},
                                                     {QX(qx2), QY(qy2)},
                                                     {QX(qx1), QY(qy2)},
                                                     {QX(qx1), QY(qy1)}}};
    dc.Polyline(corners);
}

void PrintPage::Title(int x, int y, std::string_view text, int heightChange) const {
    platform::Font titleFont = pageFont;
    titleFont.height = -(fontHeight + heightChange);
    const platform::Font previous = dc.SelectFont(titleFont);
    dc.TextOut(x, y, text);
    dc.SelectFont(previous);
}

void PrintPage::TextCentredH(int x1, int x2, int y, std::string_view text) const {
    const int width = dc.GetTextExtent(text).cx;
    // Between 100 and 200, text 40 wide starts at 130; wider text than the span starts left of x1.
    dc.TextOut(x1 + std::abs((x2 - x1) / 2) - width / 2, y, text);
}

void PrintPage::TextWithin(int x, int right, int y, std::string_view text) const {
    // The ink keeps an eighth of a cell off the rule.
    const int room = right - x - cx / 8;
    const int width = dc.GetTextExtent(text).cx;
    // With no room at all, scaling would be meaningless, so the text is drawn at full size.
    if (width <= room || room <= 0) {
        dc.TextOut(x, y, text);
        return;
    }
    // Text narrows with its height, though not always exactly in proportion.
    platform::Font smaller = pageFont;
    // The 64-bit product cannot overflow; the loop below corrects an estimate that is still too
    // wide.
    int height = std::max(1, static_cast<int>(std::int64_t{fontHeight} * room / width));
    smaller.height = -height;
    const platform::Font previous = dc.SelectFont(smaller);
    while (height > 1 && dc.GetTextExtent(text).cx > room) {
        smaller.height = -(--height);
        dc.SelectFont(smaller);
    }
    dc.TextOut(x, y, text);
    dc.SelectFont(previous);
}

std::string_view YesNoText(std::int64_t value) {
    // Zero means yes: callers pass flags whose set state answers no.
    return InCurrentLanguage(value != 0 ? printtext::kNo : printtext::kYes);
}

std::string_view LockText(std::int64_t value) {
    return InCurrentLanguage(value != 0 ? printtext::kProhibited : printtext::kAllowed);
}

// index counts bytes, and the byte after it is read too: 0xE8, 0x03 gives 1000.
int WordAt(const std::uint8_t* bytes, int index) {
    return bytes[index] | (bytes[index + 1] << 8);
}
