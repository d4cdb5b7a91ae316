#include "platform/qt/qt_tool_icons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStandardPaths>

#include <algorithm>
#include <vector>

#include "platform/qt/qt_text.h"

namespace platform::qt {

namespace {

QColor ToQColor(Color color) {
    return QColor(color.r, color.g, color.b);
}

QPen ToQPen(const Pen& pen) {
    if (pen.style == PenStyle::Null)
        return QPen(Qt::NoPen);
    QPen qpen(ToQColor(pen.color), pen.width);
    qpen.setJoinStyle(Qt::MiterJoin);
    qpen.setCapStyle(Qt::SquareCap);
    return qpen;
}

QBrush ToQBrush(const Brush& brush) {
    return brush.null ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush.color));
}

QPolygonF ToPolygon(const std::vector<Point>& points) {
    QPolygonF polygon;
    for (const Point& point : points)
        polygon << QPointF(point.x, point.y);
    return polygon;
}

void DrawShape(QPainter& painter, const IconShape& shape) {
    painter.setPen(ToQPen(shape.pen));
    painter.setBrush(shape.kind == IconShape::Kind::Line ? QBrush(Qt::NoBrush)
                                                         : ToQBrush(shape.brush));
    const QPolygonF points = ToPolygon(shape.points);
    switch (shape.kind) {
        case IconShape::Kind::Line:
            painter.drawPolyline(points);
            break;
        case IconShape::Kind::Polygon:
            painter.drawPolygon(points);
            break;
        case IconShape::Kind::Ellipse:
            if (points.size() >= 2)
                painter.drawEllipse(QRectF(points[0], points[1]));
            break;
        case IconShape::Kind::Box:
            if (points.size() >= 2)
                painter.drawRect(QRectF(points[0], points[1]));
            break;
    }
}

// The caption in dark bold letters with a light rim, so that it reads on any shape.
void DrawCaption(QPainter& painter, const std::string& caption) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStretch(QFont::Condensed);
    font.setBold(true);
    font.setPixelSize(8);
    QPainterPath path;
    path.addText(0, 0, font, ToQString(caption));
    const QRectF bounds = path.boundingRect();
    path.translate(kToolIconSize - bounds.right() - 0.5, kToolIconSize - bounds.bottom() - 0.5);
    painter.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0));
    painter.drawPath(path);
}

// The picture in greys from its darkest ink, drawn at kDisabledInk, to
// white: every disabled picture is as light as every other, however dark
// or light its colours are. Its shape (alpha) and shading stay, so the
// button is still known by it.
QPixmap DisabledImage(const QPixmap& normal) {
    QImage image = normal.toImage().convertToFormat(QImage::Format_ARGB32);
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) >= 128)
                darkest = std::min(darkest, qGray(pixel));
        }
    }
    const int span = std::max(1, 255 - darkest);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int shade = std::max(0, qGray(line[x]) - darkest);
            const int grey = kDisabledInk + shade * (255 - kDisabledInk) / span;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
        }
    }
    QPixmap disabled = QPixmap::fromImage(image);
    disabled.setDevicePixelRatio(normal.devicePixelRatio());
    return disabled;
}

// The icon of the given pictures, each also in its disabled form, instead
// of the form the style would make of it: styles darken dark pictures
// when they grey them.
QIcon WithDisabledForm(const std::vector<QPixmap>& pictures) {
    QIcon icon;
    for (const QPixmap& picture : pictures) {
        icon.addPixmap(picture, QIcon::Normal);
        icon.addPixmap(DisabledImage(picture), QIcon::Disabled);
    }
    return icon;
}

}  // namespace

void UseToolIconTheme() {
    QStringList paths = QIcon::themeSearchPaths();
    for (const QString& folder :
         QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                   QStandardPaths::LocateDirectory)) {
        if (!paths.contains(folder))
            paths.append(folder);
    }
    QIcon::setThemeSearchPaths(paths);
    QIcon::setThemeName(QString::fromLatin1(kToolIconTheme));
}

QPixmap PictogramImage(const ToolIcon& icon) {
    QPixmap pixmap(kToolIconSize, kToolIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    {
        // Integer points of the grid are pixel centres: one-pixel lines stay sharp.
        painter.save();
        painter.translate(0.5, 0.5);
        for (const IconShape& shape : icon.shapes)
            DrawShape(painter, shape);
        painter.restore();
    }
    if (!icon.caption.empty())
        DrawCaption(painter, icon.caption);
    return pixmap;
}

QIcon ToolButtonIcon(const ToolIcon& icon) {
    if (!icon.themeName.empty()) {
        const QIcon themed = QIcon::fromTheme(QString::fromStdString(icon.themeName));
        if (!themed.isNull()) {
            // Also twice the size, for screens of two device pixels a point.
            return WithDisabledForm({themed.pixmap(kToolIconSize, kToolIconSize),
                                     themed.pixmap(2 * kToolIconSize, 2 * kToolIconSize)});
        }
    }
    return WithDisabledForm({PictogramImage(icon)});
}

}  // namespace platform::qt
