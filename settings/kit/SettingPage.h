#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "platform/canvas.h"

struct SessionState;

// Drawing services every setting page uses. Setting screens are laid out in
// character cells (the extent of "あ" in the display font); a page is drawn
// either by the view's draw pass (offsets 0, 0) or straight onto a window
// canvas after a key (offsets = the scroll position), so every position is
// taken minus the offsets.

namespace settingpage {

inline constexpr platform::Color kBlack = platform::Rgb(0, 0, 0);
inline constexpr platform::Color kWhite = platform::Rgb(255, 255, 255);
inline constexpr platform::Color kBlue = platform::Rgb(0, 0, 255);

// The display font of the document at its own height (extra 0), or at the
// heading height (extra 3); bold gives the page titles' weight 700.
platform::Font DisplayFont(const SessionState& doc, int extraHeight = 0, bool bold = false);

// Text with its left edge at x1 + |x2 - x1| / 2 - width / 2.
void DrawTextCentred(platform::Canvas& dc, int x1, int x2, int y, std::string_view text);
// Text ending at x.
void DrawTextRight(platform::Canvas& dc, int x, int y, std::string_view text);
// The blue box of the selected value (pen and brush blue); the canvas is left
// with a transparent background of white, pen and brush as they were.
void DrawSelectionBox(platform::Canvas& dc, const platform::Rect& box);

}  // namespace settingpage

// A page's canvas in quarter cells: a coordinate q stands q × w / 4 pixels
// across (q × h / 4 down) from the document's origin, minus the offsets.
// Lines use the canvas's current pen, texts its current font.
class PageCanvas {
public:
    PageCanvas(platform::Canvas& dc, platform::Size cell, platform::Point offset)
        : m_dc(dc), m_cell(cell), m_offset(offset) {}

    platform::Canvas& Dc() { return m_dc; }
    int W() const { return m_cell.cx; }
    int H() const { return m_cell.cy; }
    platform::Point Offset() const { return m_offset; }
    // The plot area of the page's graph (canvas pixels), once its axes are
    // drawn: the curve painters keep inside it.
    void SetPlotArea(const platform::Rect& area) { m_plotArea = area; }
    const std::optional<platform::Rect>& PlotArea() const { return m_plotArea; }
    // A page that holds values the unit did not give plots no curve: its
    // placeholders would read as the unit's values.
    void HideCurves(bool hide) { m_curvesHidden = hide; }
    bool CurvesHidden() const { return m_curvesHidden; }

    // Canvas pixels of quarter-cell coordinates.
    int X(int q) const { return q * m_cell.cx / 4 - m_offset.x; }
    int Y(int q) const { return q * m_cell.cy / 4 - m_offset.y; }
    // Canvas pixels of a point given in document pixels.
    platform::Point At(platform::Point document) const {
        return {document.x - m_offset.x, document.y - m_offset.y};
    }

    void Line(int x1, int y1, int x2, int y2);
    // A page's frame open at the top, where its tabs stand: the left, bottom
    // and (rightSide) right sides, each drawn from its top or left end.
    void OpenFrame(int left, int top, int right, int bottom, bool rightSide = true);
    // The closed outline of a box.
    void Outline(int left, int top, int right, int bottom);
    void HLines(std::initializer_list<int> ys, int x1, int x2);
    void VLines(std::initializer_list<int> xs, int y1, int y2);
    void Text(int x, int y, std::string_view text);
    void TextCentred(int x1, int x2, int y, std::string_view text);
    void TextRight(int x, int y, std::string_view text);
    // A text in another font (the page title), the canvas's font kept.
    void TextCentredIn(const platform::Font& font, int x1, int x2, int y, std::string_view text);
    void TextIn(const platform::Font& font, int x, int y, std::string_view text);
    // DrawSelectionBox over a box of quarter cells.
    void SelectionBox(int left, int top, int right, int bottom);
    // A value's text: white over its selection box when selected, else black.
    void Value(int x, int y, std::string_view text, bool selected);

private:
    platform::Canvas& m_dc;
    platform::Size m_cell;
    platform::Point m_offset;
    std::optional<platform::Rect> m_plotArea;
    bool m_curvesHidden = false;
};
