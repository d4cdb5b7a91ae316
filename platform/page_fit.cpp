/*
 * Measures a drawing without painting it, then works out how far to shrink it. Draw calls only
 * widen one running rectangle, so drawing must be complete before the bounds go to FitScale.
 */
#include "platform/page_fit.h"

#include <algorithm>

namespace platform {

void InkBounds::Add(const DrawState& state, const Rect& rect) {
    m_bounds = m_bounds.Union(state.clip ? rect.Intersect(*state.clip) : rect);
}

void InkBounds::AddStroke(const DrawState& state, std::span<const Point> points) {
    // For an empty span minmax_element returns the end iterator, so this test must precede the
    // dereferences below.
    if (points.empty() || state.pen.style == PenStyle::Null)
        return;
    const auto [minX, maxX] = std::minmax_element(points.begin(), points.end(),
                                                  [](Point a, Point b) { return a.x < b.x; });
    const auto [minY, maxY] = std::minmax_element(points.begin(), points.end(),
                                                  [](Point a, Point b) { return a.y < b.y; });
    // A stroke reaches half its width beyond its points.
    const int half = std::max(1, state.pen.width) / 2 + 1;
    // Width 5 gives half 3, so a line from (10,10) to (50,10) covers (7,7) to (53,13).
    Add(state, {minX->x - half, minY->y - half, maxX->x + half, maxY->y + half});
}

void InkBounds::DrawText(const DrawState& state, Point topLeft, std::string_view utf8) {
    const Size extent = m_page.MeasureText(state.font, utf8);
    Add(state, {topLeft.x, topLeft.y, topLeft.x + extent.cx, topLeft.y + extent.cy});
}

void InkBounds::DrawLine(const DrawState& state, Point from, Point to) {
    const Point points[] = {from, to};
    AddStroke(state, points);
}

void InkBounds::DrawRectangle(const DrawState& state, const Rect& rect) {
    Add(state, rect);
}

void InkBounds::DrawEllipse(const DrawState& state, const Rect& rect) {
    Add(state, rect);
}

void InkBounds::DrawPolyline(const DrawState& state, std::span<const Point> points) {
    AddStroke(state, points);
}

// No DrawState arrives here, so no clip cuts the rectangle.
void InkBounds::FillRect(const Rect& rect, Color) {
    m_bounds = m_bounds.Union(rect);
}

void InkBounds::InvertRect(const Rect& rect) {
    m_bounds = m_bounds.Union(rect);
}

double FitScale(const Rect& bounds, const Rect& printable) {
    if (bounds.IsEmpty())
        return 1.0;
    double scale = 1.0;
    if (bounds.right > printable.right && bounds.right > 0)
        scale = std::min(scale, static_cast<double>(printable.right) / bounds.right);
    if (bounds.bottom > printable.bottom && bounds.bottom > 0)
        scale = std::min(scale, static_cast<double>(printable.bottom) / bounds.bottom);
    // The tighter edge wins: right 1200 against 1000 gives 0.83, bottom 900 against 600 gives
    // 0.67, so 0.67 is returned.
    return scale;
}

}  // namespace platform
