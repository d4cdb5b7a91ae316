/*
 * Turns page layouts given in quarter cells into canvas pixels and draws their lines, boxes and
 * text. The PageCanvas methods convert with X and Y and then call the canvas or the settingpage
 * helpers, which work in pixels. Fonts, pens and colours are state of the canvas: code here that
 * selects a font or a pen puts the old one back, whereas Value ends with black text whatever the
 * colour was before.
 */
#include "settings/kit/SettingPage.h"

#include <cstdlib>
#include <vector>

#include "document/DisplayFont.h"

namespace settingpage {

platform::Font DisplayFont(const SessionState& doc, int extraHeight, bool bold) {
    platform::Font font = DisplayFontAt(&doc, DisplayFontHeight(&doc) + extraHeight);
    if (bold)
        font.weight = 700;
    return font;
}

void DrawTextCentred(platform::Canvas& dc, int x1, int x2, int y, std::string_view text) {
    // The width is measured in the canvas's current font, so that font must be selected first.
    // Both halves round down: x1 10, x2 51 and width 15 give 10 + 20 - 7 = 23.
    const int width = dc.GetTextExtent(text).cx;
    dc.TextOut(x1 + std::abs(x2 - x1) / 2 - width / 2, y, text);
}

void DrawTextRight(platform::Canvas& dc, int x, int y, std::string_view text) {
    dc.TextOut(x - dc.GetTextExtent(text).cx, y, text);
}

void DrawSelectionBox(platform::Canvas& dc, const platform::Rect& box) {
    const platform::Pen pen = dc.SelectPen({platform::PenStyle::Solid, 1, kBlue});
    const platform::Brush brush = dc.SelectBrush({false, kBlue});
    dc.SetBackgroundColor(kBlue);
    dc.Rectangle(box);
    // Text drawn over the box next must not paint its own background, or white would cover the
    // blue behind the letters.
    dc.SetBackgroundMode(platform::BackgroundMode::Transparent);
    dc.SetBackgroundColor(kWhite);
    dc.SelectPen(pen);
    dc.SelectBrush(brush);
}

}  // namespace settingpage

void PageCanvas::Line(int x1, int y1, int x2, int y2) {
    m_dc.MoveTo(X(x1), Y(y1));
    m_dc.LineTo(X(x2), Y(y2));
}

void PageCanvas::OpenFrame(int left, int top, int right, int bottom, bool rightSide) {
    Line(left, top, left, bottom);
    Line(left, bottom, right, bottom);
    if (rightSide)
        Line(right, bottom, right, top);
}

void PageCanvas::Outline(int left, int top, int right, int bottom) {
    // The first corner is repeated because a polyline does not close itself.
    const std::vector<platform::Point> points = {{X(left), Y(top)},
                                                 {X(left), Y(bottom)},
                                                 {X(right), Y(bottom)},
                                                 {X(right), Y(top)},
                                                 {X(left), Y(top)}};
    m_dc.Polyline(points);
}

void PageCanvas::HLines(std::initializer_list<int> ys, int x1, int x2) {
    for (int y : ys)
        Line(x1, y, x2, y);
}

void PageCanvas::VLines(std::initializer_list<int> xs, int y1, int y2) {
    for (int x : xs)
        Line(x, y1, x, y2);
}

void PageCanvas::Text(int x, int y, std::string_view text) {
    m_dc.TextOut(X(x), Y(y), text);
}

void PageCanvas::TextCentred(int x1, int x2, int y, std::string_view text) {
    settingpage::DrawTextCentred(m_dc, X(x1), X(x2), Y(y), text);
}

void PageCanvas::TextRight(int x, int y, std::string_view text) {
    settingpage::DrawTextRight(m_dc, X(x), Y(y), text);
}

void PageCanvas::TextCentredIn(const platform::Font& font, int x1, int x2, int y,
                               std::string_view text) {
    // Selected before centring, since the text's width depends on the font.
    const platform::Font previous = m_dc.SelectFont(font);
    TextCentred(x1, x2, y, text);
    m_dc.SelectFont(previous);
}

void PageCanvas::TextIn(const platform::Font& font, int x, int y, std::string_view text) {
    const platform::Font previous = m_dc.SelectFont(font);
    Text(x, y, text);
    m_dc.SelectFont(previous);
}

void PageCanvas::SelectionBox(int left, int top, int right, int bottom) {
    settingpage::DrawSelectionBox(m_dc, {X(left), Y(top), X(right), Y(bottom)});
}

void PageCanvas::Value(int x, int y, std::string_view text, bool selected) {
    // The box is not drawn here; SelectionBox has to come before, or the white text lands on
    // whatever background is there.
    m_dc.SetTextColor(selected ? settingpage::kWhite : settingpage::kBlack);
    Text(x, y, text);
    m_dc.SetTextColor(settingpage::kBlack);
}
