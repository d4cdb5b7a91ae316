#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"

namespace platform::headless {

enum class DrawKind { Text, Line, Rectangle, Ellipse, Polyline, Fill, Invert };

// One drawing call as it reached the surface, in device pixels.
struct DrawCall {
    DrawKind kind = DrawKind::Text;
    DrawState state;            // the drawing canvas's state (default for Fill and Invert)
    std::vector<Point> points;  // Text: top-left; Line: from, to; Polyline: all points
    Rect rect;                  // Rectangle, Ellipse, Fill, Invert
    std::string text;           // Text
    Color color{};              // Fill
};

// A surface that records what is drawn on it. Text metrics are fixed so that
// tests can compute layouts: with h = |font.height| (16 when 0), a text
// measures (Cp932Width(text) * h / 2, h), so "あ" is h × h.
class RecordingSurface : public Surface {
public:
    explicit RecordingSurface(Size size = {800, 600}, bool printer = false)
        : m_size(size), m_printer(printer) {}

    void Resize(Size size) { m_size = size; }
    const std::vector<DrawCall>& Calls() const { return m_calls; }
    void Clear() { m_calls.clear(); }
    // The texts drawn, in order.
    std::vector<std::string> Texts() const;
    int PresentCount() const { return m_presents; }

    Size PixelSize() const override { return m_size; }
    bool IsPrinter() const override { return m_printer; }
    void DrawText(const DrawState& state, Point topLeft, std::string_view utf8) override;
    Size MeasureText(const Font& font, std::string_view utf8) override;
    void DrawLine(const DrawState& state, Point from, Point to) override;
    void DrawRectangle(const DrawState& state, const Rect& rect) override;
    void DrawEllipse(const DrawState& state, const Rect& rect) override;
    void DrawPolyline(const DrawState& state, std::span<const Point> points) override;
    void FillRect(const Rect& rect, Color color) override;
    void InvertRect(const Rect& rect) override;
    void Present() override { ++m_presents; }
    void ScaleDrawing(double factor) override { m_scale *= factor; }
    // The product of the scales asked for: 1 when the drawing was not scaled.
    double DrawingScale() const { return m_scale; }

private:
    DrawCall& Record(DrawKind kind, const DrawState& state);

    Size m_size;
    bool m_printer;
    std::vector<DrawCall> m_calls;
    int m_presents = 0;
    double m_scale = 1.0;
};

}  // namespace platform::headless
