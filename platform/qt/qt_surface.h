#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <optional>

#include "platform/canvas.h"

namespace platform::qt {

// An image to draw on: a view's backing surface. Every canvas on it shares
// one painter, opened by the first call and closed when the surface is shown,
// read or resized; each call applies its own canvas's state to it.
class QtSurface : public Surface {
public:
    // display: the widget that shows the image (repainted by Present).
    explicit QtSurface(QSize size, QWidget* display = nullptr);
    ~QtSurface() override;
    QtSurface(const QtSurface&) = delete;
    QtSurface& operator=(const QtSurface&) = delete;

    // The image as drawn so far.
    const QImage& Image();
    // A new size keeps what fits of the old picture until the next draw.
    void Resize(QSize size);

    Size PixelSize() const override;
    void DrawText(const DrawState& state, Point topLeft, std::string_view utf8) override;
    Size MeasureText(const Font& font, std::string_view utf8) override;
    void DrawLine(const DrawState& state, Point from, Point to) override;
    void DrawRectangle(const DrawState& state, const Rect& rect) override;
    void DrawEllipse(const DrawState& state, const Rect& rect) override;
    void DrawPolyline(const DrawState& state, std::span<const Point> points) override;
    void FillRect(const Rect& rect, Color color) override;
    void InvertRect(const Rect& rect) override;
    void Present() override;

private:
    // The shared painter, null while the image is empty.
    QPainter* Painter();
    // The painter with a canvas's pen, brush and background.
    QPainter* PainterFor(const DrawState& state);
    void EndPainting();
    const QFont& MappedFont(const Font& font);

    QImage m_image;
    QPainter m_painter;
    QPointer<QWidget> m_display;
    std::optional<Font> m_lastFont;  // the mapping of the last font asked, kept
    QFont m_lastQtFont;
};

}  // namespace platform::qt
