/*
 * Draws the program's lines, shapes, fills and text with a QPainter, for a view into an image in
 * memory. Each drawing call gets the painter through ClippedPainter or PainterFor, which set its
 * state anew because canvases with different states share it. On an image, painting opens at the
 * first draw and stays open for the next ones; it is closed before the image is handed out,
 * replaced, freed or presented. A released surface gives no painter, so its draws do nothing,
 * while text is still measured on a separate image of one pixel.
 */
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
    // A rectangle 10 wide becomes 9 here, and its one-pixel outline then covers 10 columns.
    return QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1);
}

QPen ToQPen(const Pen& pen, int minimumWidth) {
    if (pen.style == PenStyle::Null)
        return QPen(Qt::NoPen);
    QPen result(ToQColor(pen.color));
    // A width of 0 would be Qt's cosmetic pen, one pixel thin on every device; the minimum
    // replaces it and other widths that are too thin.
    result.setWidth(std::max(minimumWidth, pen.width));
    // Flat caps keep dashes from growing into the gaps: at width 2, Dash draws 36 pixels and
    // leaves 12.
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
    : m_size(size),
      m_image(size, QImage::Format_RGB32),
      m_metrics(1, 1, QImage::Format_RGB32),
      m_display(display) {
    // A new QImage holds undefined pixels until it is filled.
    m_image.fill(Qt::white);
}

QtSurface::~QtSurface() {
    EndPainting();
}

const QImage& QtSurface::Image() {
    EndPainting();
    return m_image;
}

void QtSurface::Resize(QSize size) {
    if (size == m_size)
        return;
    m_size = size;
    // While released, only the size is noted; Restore makes the image from it.
    if (m_released)
        return;
    // The painter has to let go of the old image before the assignment below replaces it.
    EndPainting();
    QImage resized(size, QImage::Format_RGB32);
    resized.fill(Qt::white);
    // An empty size gives a null image, which cannot be painted on. The old pixels are copied
    // unscaled: going from 100 by 80 to 120 by 60 keeps the top 60 rows and leaves 20 white
    // columns at the right.
    if (!resized.isNull() && !m_image.isNull()) {
        QPainter copy(&resized);
        copy.drawImage(0, 0, m_image);
    }
    m_image = std::move(resized);
}

void QtSurface::Release() {
    EndPainting();
    m_image = QImage();
    m_released = true;
}

void QtSurface::Restore() {
    // A surface that still has its pixels keeps what was drawn on it.
    if (!m_released)
        return;
    m_image = QImage(m_size, QImage::Format_RGB32);
    m_image.fill(Qt::white);
    m_released = false;
}

Size QtSurface::PixelSize() const {
    // Taken from the image and not from m_size, so a released surface measures 0 by 0.
    return {m_image.width(), m_image.height()};
}

QPainter* QtSurface::Painter() {
    if (m_image.isNull())
        return nullptr;
    if (!m_painter.isActive())
        m_painter.begin(&m_image);
    return &m_painter;
}

void QtSurface::EndPainting() {
    if (m_painter.isActive())
        m_painter.end();
}

// Without a clip in the state, clipping is switched off explicitly, or the clip of the previous
// call would still cut this one.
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

// Remembers one mapping, so measuring a text and then drawing it in the same font maps the font
// once. The returned reference is to that cache: a call with another font changes what it refers
// to.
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
    // The shared painter may still be opaque from an earlier shape. The cell's background is
    // filled above, at the height MeasureText reports, so Qt must not fill one of its own.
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
    // The empty case leaves before the data pointer of an empty vector could reach Qt.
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
    // This mode flips the bits of what is already there and ignores the black: a pixel of 255, 0,
    // 10 becomes 0, 255, 245, and inverting the same area again brings it back.
    painter->setCompositionMode(QPainter::RasterOp_NotDestination);
    painter->fillRect(ToQRect(rect), Qt::black);
    // ClippedPainter and PainterFor do not set the composition mode, so later draws would invert
    // too if it stayed.
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void QtSurface::Present() {
    EndPainting();
    // update() only schedules a repaint. The guarded pointer is null once the widget is gone.
    if (m_display)
        m_display->update();
}

}  // namespace platform::qt
