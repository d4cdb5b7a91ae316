#include "platform/qt/qt_surface.h"

#include <QFontMetrics>

#include <algorithm>
#include <vector>

#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_text.h"

namespace platform::qt {

namespace {

QColor ToQColor(Color color) {
    return QColor(color.r, color.g, color.b);
}

QRect ToQRect(const Rect& rect) {
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

// The outline rectangle of a shape: the pen draws inside right and bottom.
QRect OutlineRect(const Rect& rect) {
    return QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1);
}

QPen ToQPen(const Pen& pen, int minimumWidth) {
    if (pen.style == PenStyle::Null)
        return QPen(Qt::NoPen);
    QPen result(ToQColor(pen.color));
    result.setWidth(std::max(minimumWidth, pen.width));
    result.setCapStyle(Qt::FlatCap);
    result.setJoinStyle(Qt::MiterJoin);
    // Each dashed style's pattern of dashes and gaps, in pen widths.
    switch (pen.style) {
        case PenStyle::Dash:
            result.setDashPattern({18, 6});
            break;
        case PenStyle::Dot:
            result.setDashPattern({3, 3});
            break;
        case PenStyle::DashDot:
            result.setDashPattern({9, 6, 3, 6});
            break;
        default:
            break;
    }
    return result;
}

// Text goes out as it stands: a tab or line feed takes one blank's room
// instead of moving the rest of the text to a tab stop or a new line.
QString DrawnText(std::string_view utf8) {
    QString text = ToQString(utf8);
    for (QChar& c : text) {
        if (c.unicode() < 0x20)
            c = QLatin1Char(' ');
    }
    return text;
}

}  // namespace

QtSurface::QtSurface(QSize size, QWidget* display)
    : m_size(size), m_metrics(1, 1, QImage::Format_RGB32), m_display(display) {
    m_calls.SetArea(QRect(QPoint(0, 0), size));
}

QtSurface::~QtSurface() {
    EndPainting();
}

QImage QtSurface::Image() {
    EndPainting();
    if (!Recording())
        return m_image;
    QImage image(m_size, QImage::Format_RGB32);
    DrawCalls(image);
    return image;
}

void QtSurface::Paint(QPainter& painter, const QRect& area) {
    if (!m_image.isNull()) {
        EndPainting();
        painter.drawImage(area, m_image, area);
        return;
    }
    painter.fillRect(area, Qt::white);
    QtPainterTarget target(painter, m_metrics, m_size);
    m_calls.Replay(target, area);
}

// A white image of the calls.
void QtSurface::DrawCalls(QPaintDevice& device) {
    QPainter painter(&device);
    painter.fillRect(QRect(QPoint(0, 0), m_size), Qt::white);
    QtPainterTarget target(painter, m_metrics, m_size);
    m_calls.Replay(target, QRect(QPoint(0, 0), m_size));
}

void QtSurface::Resize(QSize size) {
    if (size == m_size)
        return;
    m_size = size;
    m_calls.SetArea(QRect(QPoint(0, 0), size));
    if (m_image.isNull())
        return;
    EndPainting();
    QImage resized(size, QImage::Format_RGB32);
    resized.fill(Qt::white);
    if (!resized.isNull()) {
        QPainter copy(&resized);
        copy.drawImage(0, 0, m_image);
    }
    m_image = std::move(resized);
}

void QtSurface::Release() {
    EndPainting();
    m_image = QImage();
    m_calls.Clear();
    m_changed = QRect();
    m_released = true;
}

void QtSurface::Restore() {
    m_released = false;
}

std::size_t QtSurface::HeldBytes() const {
    return static_cast<std::size_t>(m_image.sizeInBytes()) + m_calls.Bytes();
}

Size QtSurface::PixelSize() const {
    return m_released ? Size{} : Size{m_size.width(), m_size.height()};
}

QPainter* QtSurface::Painter() {
    if (m_image.isNull())
        return nullptr;
    if (!m_painter.isActive())
        m_painter.begin(&m_image);
    return &m_painter;
}

void QtSurface::Recorded(const QRect& changed) {
    m_changed |= changed;
    // The calls may take half the room of the image they stand for; a
    // window drawn on again and again mostly paints over what it drew.
    const auto budget =
        static_cast<std::size_t>(std::max(64 * 1024, 2 * m_size.width() * m_size.height()));
    if (m_calls.Bytes() <= budget)
        return;
    m_calls.Compact();
    if (m_calls.Bytes() <= budget / 2)
        return;
    QImage image(m_size, QImage::Format_RGB32);
    DrawCalls(image);
    m_image = std::move(image);
    m_calls.Clear();
}

void QtSurface::DrawText(const DrawState& state, Point topLeft, std::string_view utf8) {
    if (Recording())
        Recorded(m_calls.Text(state, topLeft, utf8, MeasureText(state.font, utf8)));
    else
        QtPainterSurface::DrawText(state, topLeft, utf8);
}

void QtSurface::DrawLine(const DrawState& state, Point from, Point to) {
    if (Recording())
        Recorded(m_calls.Line(state, from, to));
    else
        QtPainterSurface::DrawLine(state, from, to);
}

void QtSurface::DrawRectangle(const DrawState& state, const Rect& rect) {
    if (Recording())
        Recorded(m_calls.Rectangle(state, rect));
    else
        QtPainterSurface::DrawRectangle(state, rect);
}

void QtSurface::DrawEllipse(const DrawState& state, const Rect& rect) {
    if (Recording())
        Recorded(m_calls.Ellipse(state, rect));
    else
        QtPainterSurface::DrawEllipse(state, rect);
}

void QtSurface::DrawPolyline(const DrawState& state, std::span<const Point> points) {
    if (Recording())
        Recorded(m_calls.Polyline(state, points));
    else
        QtPainterSurface::DrawPolyline(state, points);
}

void QtSurface::FillRect(const Rect& rect, Color color) {
    if (Recording())
        Recorded(m_calls.Fill(rect, color));
    else
        QtPainterSurface::FillRect(rect, color);
}

void QtSurface::InvertRect(const Rect& rect) {
    if (Recording())
        Recorded(m_calls.Invert(rect));
    else
        QtPainterSurface::InvertRect(rect);
}

QPainter* QtPainterSurface::ClippedPainter(const DrawState& state) {
    QPainter* painter = Painter();
    if (!painter)
        return nullptr;
    if (state.clip)
        painter->setClipRect(ToQRect(*state.clip));
    else
        painter->setClipping(false);
    return painter;
}

QPainter* QtPainterSurface::PainterFor(const DrawState& state) {
    QPainter* painter = ClippedPainter(state);
    if (!painter)
        return nullptr;
    painter->setPen(ToQPen(state.pen, MinimumPenWidth()));
    painter->setBrush(state.brush.null ? QBrush(Qt::NoBrush) : QBrush(ToQColor(state.brush.color)));
    // An opaque background also fills the gaps of dashed lines.
    painter->setBackgroundMode(
        state.backgroundMode == BackgroundMode::Opaque ? Qt::OpaqueMode : Qt::TransparentMode);
    painter->setBackground(ToQColor(state.backgroundColor));
    return painter;
}

void QtSurface::EndPainting() {
    if (m_painter.isActive())
        m_painter.end();
}

const QFont& QtPainterSurface::MappedFont(const Font& font) {
    if (m_lastFont != font) {
        m_lastQtFont = DrawsInExactCells() ? QtFontInCell(font, MetricsDevice()) : QtFont(font);
        m_lastFont = font;
    }
    return m_lastQtFont;
}

int QtPainterSurface::TextHeight(const Font& font, const QFontMetrics& metrics) const {
    return DrawsInExactCells() ? CellHeight(font) : metrics.height();
}

void QtPainterSurface::DrawText(const DrawState& state, Point topLeft, std::string_view utf8) {
    QPainter* painter = ClippedPainter(state);
    if (!painter)
        return;
    const QFont& font = MappedFont(state.font);
    const QFontMetrics metrics(font, MetricsDevice());
    const QString text = DrawnText(utf8);
    if (state.backgroundMode == BackgroundMode::Opaque) {
        painter->fillRect(QRect(topLeft.x, topLeft.y, metrics.horizontalAdvance(text),
                                TextHeight(state.font, metrics)),
                          ToQColor(state.backgroundColor));
    }
    painter->setFont(font);
    painter->setPen(ToQColor(state.textColor));
    painter->setBackgroundMode(Qt::TransparentMode);
    // Qt places text on its baseline; the program gives the top of the cell.
    painter->drawText(QPoint(topLeft.x, topLeft.y + metrics.ascent()), text);
}

Size QtPainterSurface::MeasureText(const Font& font, std::string_view utf8) {
    const QFontMetrics metrics(MappedFont(font), MetricsDevice());
    return {metrics.horizontalAdvance(DrawnText(utf8)), TextHeight(font, metrics)};
}

void QtPainterSurface::DrawLine(const DrawState& state, Point from, Point to) {
    if (QPainter* painter = PainterFor(state))
        painter->drawLine(from.x, from.y, to.x, to.y);
}

void QtPainterSurface::DrawRectangle(const DrawState& state, const Rect& rect) {
    if (QPainter* painter = PainterFor(state))
        painter->drawRect(OutlineRect(rect));
}

void QtPainterSurface::DrawEllipse(const DrawState& state, const Rect& rect) {
    if (QPainter* painter = PainterFor(state))
        painter->drawEllipse(OutlineRect(rect));
}

void QtPainterSurface::DrawPolyline(const DrawState& state, std::span<const Point> points) {
    QPainter* painter = PainterFor(state);
    if (!painter || points.empty())
        return;
    std::vector<QPoint> qtPoints;
    qtPoints.reserve(points.size());
    for (const Point& p : points)
        qtPoints.emplace_back(p.x, p.y);
    painter->drawPolyline(qtPoints.data(), static_cast<int>(qtPoints.size()));
}

// Fills come cut to their canvas's clip already (Canvas::FillRect).
void QtPainterSurface::FillRect(const Rect& rect, Color color) {
    if (QPainter* painter = ClippedPainter({}))
        painter->fillRect(ToQRect(rect), ToQColor(color));
}

void QtPainterSurface::InvertRect(const Rect& rect) {
    QPainter* painter = ClippedPainter({});
    if (!painter)
        return;
    painter->setCompositionMode(QPainter::RasterOp_NotDestination);
    painter->fillRect(ToQRect(rect), Qt::black);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void QtSurface::Present() {
    EndPainting();
    if (!m_display)
        return;
    if (m_image.isNull()) {
        if (!m_changed.isEmpty())
            m_display->update(m_changed);
    } else {
        m_display->update();
    }
    m_changed = QRect();
}

}  // namespace platform::qt
