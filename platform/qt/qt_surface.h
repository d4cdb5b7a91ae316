#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <optional>

#include "platform/canvas.h"

namespace platform::qt {

// A surface drawn through one painter that every canvas on it shares; each
// call applies its own canvas's state to it. Text is measured on the device
// the painter draws on.
class QtPainterSurface : public Surface {
public:
    void DrawText(const DrawState& state, Point topLeft, std::string_view utf8) override;
    Size MeasureText(const Font& font, std::string_view utf8) override;
    void DrawLine(const DrawState& state, Point from, Point to) override;
    void DrawRectangle(const DrawState& state, const Rect& rect) override;
    void DrawEllipse(const DrawState& state, const Rect& rect) override;
    void DrawPolyline(const DrawState& state, std::span<const Point> points) override;
    void FillRect(const Rect& rect, Color color) override;
    void InvertRect(const Rect& rect) override;

protected:
    // The shared painter, null while there is nothing to draw on.
    virtual QPainter* Painter() = 0;
    // The device whose metrics text is measured with.
    virtual QPaintDevice* MetricsDevice() = 0;
    // A printed page lays text out in exact cells: a text measures the cell
    // height its font asks for and its glyphs fit inside it.
    virtual bool DrawsInExactCells() const { return false; }
    // The thinnest line drawn, in device pixels.
    virtual int MinimumPenWidth() const { return 1; }

private:
    // The painter clipped as a canvas asks.
    QPainter* ClippedPainter(const DrawState& state);
    // The painter with a canvas's clip, pen, brush and background.
    QPainter* PainterFor(const DrawState& state);
    const QFont& MappedFont(const Font& font);
    // The height a text of the font measures.
    int TextHeight(const Font& font, const QFontMetrics& metrics) const;

    std::optional<Font> m_lastFont;  // the mapping of the last font asked, kept
    QFont m_lastQtFont;
};

// A view's backing surface: an image of its viewport, drawn by the view's
// draw passes and window canvases and copied to the window when it paints.
// A hidden view gives its image up; drawing on it then goes nowhere until a
// draw pass gives it a white image again.
class QtSurface : public QtPainterSurface {
public:
    // display: the widget that shows the image (repainted by Present).
    explicit QtSurface(QSize size, QWidget* display = nullptr);
    ~QtSurface() override;
    QtSurface(const QtSurface&) = delete;
    QtSurface& operator=(const QtSurface&) = delete;

    // The image as drawn so far.
    const QImage& Image();
    // A new size keeps what fits of the old image until the next draw.
    void Resize(QSize size);
    // Frees the pixels; text is still measured as on the image.
    void Release();
    // Pixels again, white, if they were released.
    void Restore();
    bool Released() const { return m_released; }

    Size PixelSize() const override;
    void Present() override;

protected:
    QPainter* Painter() override;
    QPaintDevice* MetricsDevice() override { return &m_metrics; }

private:
    void EndPainting();

    QSize m_size;
    QImage m_image;
    QImage m_metrics;  // one pixel of the image's kind: text is measured on it
    bool m_released = false;
    QPainter m_painter;
    QPointer<QWidget> m_display;
};

}  // namespace platform::qt
