#include "platform/qt/qt_tool_icons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStandardPaths>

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
        if (!themed.isNull())
            return themed;
    }
    return QIcon(PictogramImage(icon));
}

}  // namespace platform::qt
