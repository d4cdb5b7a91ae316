#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/canvas.h"

class CQVCOMDoc;

// What a setting page draws with: the document, the printer's canvas with
// the page font selected, the character cell of that font and its height d.
// Positions are in whole cells or in quarter cells of the page; products are
// taken in 64 bits before the truncating division.
struct PrintPage {
    const CQVCOMDoc& doc;
    platform::Canvas& dc;
    int cx = 0;
    int cy = 0;
    int fontHeight = 0;  // d, the page font's character height
    platform::Font pageFont;

    // k × cell × num / den, truncating toward zero.
    static int Scale(std::int64_t k, int cell, std::int64_t num = 1, std::int64_t den = 1) {
        return static_cast<int>(k * cell * num / den);
    }
    int QX(int quarters) const { return Scale(quarters, cx, 1, 4); }
    int QY(int quarters) const { return Scale(quarters, cy, 1, 4); }

    // A text with its top-left at the point, in device units, quarter cells
    // or whole cells.
    void TextAt(int x, int y, std::string_view text) const { dc.TextOut(x, y, text); }
    void TextQ(int qx, int qy, std::string_view text) const { dc.TextOut(QX(qx), QY(qy), text); }
    void TextCells(int x, int y, std::string_view text) const { dc.TextOut(x * cx, y * cy, text); }
    // A line with the current pen, in device units or quarter cells.
    void Line(int x1, int y1, int x2, int y2) const;
    void LineQ(int qx1, int qy1, int qx2, int qy2) const {
        Line(QX(qx1), QY(qy1), QX(qx2), QY(qy2));
    }
    // A rectangle as four lines with the current pen, in quarter cells.
    void BoxQ(int qx1, int qy1, int qx2, int qy2) const;
    // A closed polyline through the corners, in quarter cells.
    void FrameQ(int qx1, int qy1, int qx2, int qy2) const;

    // The page title in the title font: the page font's height grown (or
    // shrunk, for a negative change) by three; the page font comes back.
    void Title(int x, int y, std::string_view text, int heightChange) const;
    // A text centred between x1 and x2 with its top at y.
    void TextCentredH(int x1, int x2, int y, std::string_view text) const;
    // A value at (x, y) in a cell that ends at right: a value wider than the
    // room left (an extreme value in a format sized for usual ones) is drawn
    // in a smaller page font that fits, never across the cell's border.
    void TextWithin(int x, int right, int y, std::string_view text) const;
};

// The fixed texts of flags: a unit's on/off setting, a hand-controller
// prohibition.
std::string_view YesNoText(std::int64_t value);  // non-zero "しない", zero "する　"
std::string_view LockText(std::int64_t value);   // non-zero "禁止", zero "許可"

// A little-endian word of a byte image.
int WordAt(const std::uint8_t* bytes, int index);
