#pragma once

#include "platform/canvas.h"

namespace platform {

// A surface that draws nothing and keeps the bounds of what would be drawn
// (text by its measured extent, lines and outlines with their pen's width,
// each cut to its clip). Text is measured on the page it stands for.
class InkBounds : public Surface {
public:
    explicit InkBounds(Surface& page) : m_page(page) {}

    // Device pixels; empty when nothing was drawn.
    const Rect& Bounds() const { return m_bounds; }

    Size PixelSize() const override { return m_page.PixelSize(); }
    bool IsPrinter() const override { return m_page.IsPrinter(); }
    void DrawText(const DrawState& state, Point topLeft, std::string_view utf8) override;
    Size MeasureText(const Font& font, std::string_view utf8) override {
        return m_page.MeasureText(font, utf8);
    }
    void DrawLine(const DrawState& state, Point from, Point to) override;
    void DrawRectangle(const DrawState& state, const Rect& rect) override;
    void DrawEllipse(const DrawState& state, const Rect& rect) override;
    void DrawPolyline(const DrawState& state, std::span<const Point> points) override;
    void FillRect(const Rect& rect, Color color) override;
    void InvertRect(const Rect& rect) override;

private:
    void Add(const DrawState& state, const Rect& rect);
    void AddStroke(const DrawState& state, std::span<const Point> points);

    Surface& m_page;
    Rect m_bounds;
};

// The factor that shrinks a drawing with the given bounds to fit the
// printable area (both in device pixels from the page's origin): 1 when it
// fits already.
double FitScale(const Rect& bounds, const Rect& printable);

}  // namespace platform
