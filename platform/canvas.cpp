/*
 * Turns logical coordinates into device pixels and passes each drawing call to the surface.
 * Selecting a font, pen, colour or clip only changes this canvas's own state, and the setters
 * return the value they replace so that a caller can put it back. Fills and inversions hand the
 * surface no state, so the canvas cuts them to the clip itself.
 */
#include "platform/canvas.h"

#include <utility>
#include <vector>

namespace platform {

Font Canvas::SelectFont(const Font& font) {
    return std::exchange(m_state.font, font);
}
Pen Canvas::SelectPen(const Pen& pen) {
    return std::exchange(m_state.pen, pen);
}
Brush Canvas::SelectBrush(const Brush& brush) {
    return std::exchange(m_state.brush, brush);
}
Color Canvas::SetTextColor(Color color) {
    return std::exchange(m_state.textColor, color);
}

Color Canvas::SetBackgroundColor(Color color) {
    return std::exchange(m_state.backgroundColor, color);
}

BackgroundMode Canvas::SetBackgroundMode(BackgroundMode mode) {
    return std::exchange(m_state.backgroundMode, mode);
}

Point Canvas::SetWindowOrigin(Point origin) {
    return std::exchange(m_origin, origin);
}

std::optional<Rect> Canvas::SelectClip(const std::optional<Rect>& rect) {
    std::optional<Rect> previous = m_state.clip;
    // The clip is stored in device pixels, so moving the origin later does not move it. With
    // origin x 10, a left edge of 30 is stored as 20; at origin 5 it is returned as 25.
    if (previous)
        previous = previous->Offset(m_origin.x, m_origin.y);
    m_state.clip = rect ? std::optional<Rect>(ToDevice(*rect)) : std::nullopt;
    return previous;
}

void Canvas::TextOut(int x, int y, std::string_view utf8) {
    m_surface.DrawText(m_state, ToDevice(Point{x, y}), utf8);
}

Size Canvas::GetTextExtent(std::string_view utf8) {
    return m_surface.MeasureText(m_state.font, utf8);
}

Point Canvas::MoveTo(int x, int y) {
    return std::exchange(m_position, Point{x, y});
}

void Canvas::LineTo(int x, int y) {
    const Point to{x, y};
    // The position is kept in logical coordinates, so a new origin since MoveTo shifts the start
    // of the line too.
    m_surface.DrawLine(m_state, ToDevice(m_position), ToDevice(to));
    m_position = to;
}

void Canvas::Rectangle(const Rect& rect) {
    m_surface.DrawRectangle(m_state, ToDevice(rect));
}
void Canvas::Ellipse(const Rect& rect) {
    m_surface.DrawEllipse(m_state, ToDevice(rect));
}

void Canvas::Polyline(std::span<const Point> points) {
    std::vector<Point> device;
    device.reserve(points.size());
    for (const Point& p : points)
        device.push_back(ToDevice(p));
    m_surface.DrawPolyline(m_state, device);
}

void Canvas::FillRect(const Rect& rect, Color color) {
    Rect device = ToDevice(rect);
    if (Clip(device))
        m_surface.FillRect(device, color);
}
void Canvas::InvertRect(const Rect& rect) {
    Rect device = ToDevice(rect);
    if (Clip(device))
        m_surface.InvertRect(device);
}

bool Canvas::Clip(Rect& device) const {
    if (!m_state.clip)
        return true;
    // Without an overlap nothing is left, and false tells the caller to skip the surface.
    device = device.Intersect(*m_state.clip);
    return !device.IsEmpty();
}

}  // namespace platform
