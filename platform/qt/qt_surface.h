#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <optional>

#include "platform/canvas.h"
#include "platform/qt/qt_draw_list.h"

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

// Draws with a painter opened elsewhere (a paint event's, or an image's),
// measuring text on the device given.
class QtPainterTarget : public QtPainterSurface {
public:
    QtPainterTarget(QPainter& painter, QPaintDevice& metrics, QSize size)
        : m_painter(painter), m_metrics(metrics), m_size(size) {}
    Size PixelSize() const override { return {m_size.width(), m_size.height()}; }

protected:
    QPainter* Painter() override { return &m_painter; }
    QPaintDevice* MetricsDevice() override { return &m_metrics; }

private:
    QPainter& m_painter;
    QPaintDevice& m_metrics;
    QSize m_size;
};

// A view's backing surface. It keeps what its canvases draw as drawing
// calls, and its window paints by replaying them. A window drawn on more
// outside its draw passes than the calls can hold compactly (a live graph
// adding to itself) keeps an image instead, from then until the surface is
// released. While nothing of its window shows, the surface may hold nothing:
// the drawing on it goes nowhere, as on a covered window, until a draw pass
// gives it its picture back.
class QtSurface : public QtPainterSurface {
public:
    // display: the widget that shows the picture (repainted by Present).
    explicit QtSurface(QSize size, QWidget* display = nullptr);
    ~QtSurface() override;
    QtSurface(const QtSurface&) = delete;
    QtSurface& operator=(const QtSurface&) = delete;

    // The picture as drawn so far.
    QImage Image();
    // Paints the part area of the picture with painter.
    void Paint(QPainter& painter, const QRect& area);
    // A new size keeps what fits of the old picture until the next draw.
    void Resize(QSize size);
    // Forgets the picture; text is still measured as before.
    void Release();
    // An empty, white picture again, if it was released.
    void Restore();
    bool Released() const { return m_released; }
    // The memory the picture takes, and whether it is an image.
    std::size_t HeldBytes() const;
    bool HoldsImage() const { return !m_image.isNull(); }

    Size PixelSize() const override;
    void Present() override;
    void DrawText(const DrawState& state, Point topLeft, std::string_view utf8) override;
    void DrawLine(const DrawState& state, Point from, Point to) override;
    void DrawRectangle(const DrawState& state, const Rect& rect) override;
    void DrawEllipse(const DrawState& state, const Rect& rect) override;
    void DrawPolyline(const DrawState& state, std::span<const Point> points) override;
    void FillRect(const Rect& rect, Color color) override;
    void InvertRect(const Rect& rect) override;

protected:
    QPainter* Painter() override;
    QPaintDevice* MetricsDevice() override { return &m_metrics; }

private:
    // True when the call goes to the kept calls rather than the image.
    bool Recording() const { return !m_released && m_image.isNull(); }
    // Adds what a kept call changed, and turns the calls into an image when
    // they no longer fit their budget.
    void Recorded(const QRect& changed);
    void DrawCalls(QPaintDevice& device);
    void EndPainting();

    QSize m_size;
    DrawList m_calls;
    QRect m_changed;  // what the calls changed since the picture was last shown
    QImage m_image;
    QImage m_metrics;  // one pixel of an image's kind: text is measured on it
    bool m_released = false;
    QPainter m_painter;
    QPointer<QWidget> m_display;
};

}  // namespace platform::qt
