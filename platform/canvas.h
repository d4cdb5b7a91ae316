#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/gdi.h"
#include "platform/geometry.h"

namespace platform {

// Everything a drawing call needs besides its own coordinates. A canvas keeps
// its own state and hands it with every call, so several canvases can share
// one surface (DESIGN: deferred drawing).
struct DrawState {
    Font font;
    Pen pen;
    Brush brush;
    Color textColor = Rgb(0, 0, 0);
    Color backgroundColor = Rgb(255, 255, 255);
    BackgroundMode backgroundMode = BackgroundMode::Opaque;
    // In device pixels: nothing is drawn outside it.
    std::optional<Rect> clip;
};

// What a backend draws on: a view's backing image, a printer page, or a
// recording in tests. Coordinates are device pixels.
class Surface {
public:
    virtual ~Surface() = default;
    virtual Size PixelSize() const = 0;
    virtual bool IsPrinter() const { return false; }
    // Text is placed with its top-left corner at the point.
    virtual void DrawText(const DrawState& state, Point topLeft, std::string_view utf8) = 0;
    virtual Size MeasureText(const Font& font, std::string_view utf8) = 0;
    virtual void DrawLine(const DrawState& state, Point from, Point to) = 0;
    // Outline with the pen, inside with the brush.
    virtual void DrawRectangle(const DrawState& state, const Rect& rect) = 0;
    virtual void DrawEllipse(const DrawState& state, const Rect& rect) = 0;
    virtual void DrawPolyline(const DrawState& state, std::span<const Point> points) = 0;
    virtual void FillRect(const Rect& rect, Color color) = 0;
    virtual void InvertRect(const Rect& rect) = 0;
    // Makes what was drawn visible (a window surface shows it; others ignore it).
    virtual void Present() {}
    // Scales everything drawn from now on about the surface's origin: a
    // printed page shrunk to fit its paper. Surfaces that cannot scale ignore it.
    virtual void ScaleDrawing(double /*factor*/) {}
};

// The drawing context the program draws with. Logical coordinates are device
// coordinates minus the window origin.
class Canvas {
public:
    explicit Canvas(Surface& surface) : m_surface(surface) {}
    virtual ~Canvas() = default;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    Font SelectFont(const Font& font);  // returns the previous font
    Pen SelectPen(const Pen& pen);
    Brush SelectBrush(const Brush& brush);
    const Font& CurrentFont() const { return m_state.font; }
    const Pen& CurrentPen() const { return m_state.pen; }
    const Brush& CurrentBrush() const { return m_state.brush; }
    Color SetTextColor(Color color);
    Color SetBackgroundColor(Color color);
    BackgroundMode SetBackgroundMode(BackgroundMode mode);
    const DrawState& State() const { return m_state; }

    Point SetWindowOrigin(Point origin);  // returns the previous origin
    Point WindowOrigin() const { return m_origin; }

    // Nothing is drawn outside the rectangle (logical coordinates, taken at
    // the window origin of the call); none draws everywhere. Returns the clip
    // it replaces, at the current origin.
    std::optional<Rect> SelectClip(const std::optional<Rect>& rect);

    void TextOut(int x, int y, std::string_view utf8);
    Size GetTextExtent(std::string_view utf8);
    Point MoveTo(int x, int y);  // returns the previous position
    void LineTo(int x, int y);
    Point CurrentPosition() const { return m_position; }
    void Rectangle(const Rect& rect);
    void Ellipse(const Rect& rect);
    void Polyline(std::span<const Point> points);
    void FillRect(const Rect& rect, Color color);
    void InvertRect(const Rect& rect);

    bool IsPrinting() const { return m_surface.IsPrinter(); }
    Size DeviceSize() const { return m_surface.PixelSize(); }
    Surface& GetSurface() { return m_surface; }

private:
    Point ToDevice(Point p) const { return {p.x - m_origin.x, p.y - m_origin.y}; }
    Rect ToDevice(const Rect& r) const { return r.Offset(-m_origin.x, -m_origin.y); }
    // Cuts a device rectangle to the clip; false when nothing of it is left.
    bool Clip(Rect& device) const;

    Surface& m_surface;
    DrawState m_state;
    Point m_origin;
    Point m_position;
};

}  // namespace platform
