/*
 * Draws button-face pictures and the program icon with QPainter, so neither is loaded from an
 * image file. BitmapImage fills a pixmap with the face colour, lays a bevel along its edge and
 * writes the label over both. ProgramIcon paints a rounded square on a transparent ground. Both
 * take their font from LabelFont, which keeps small sizes legible.
 */
#include "platform/qt/qt_drawn_images.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_text.h"

namespace platform::qt {

namespace {

const QColor kFace(212, 208, 200);
const QColor kLight(255, 255, 255);
const QColor kShadow(128, 128, 128);
const QColor kDark(64, 64, 64);

// A two-pixel bevel: light above and left when raised, below and right when pressed.
void DrawBevel(QPainter& painter, const QRect& rect, bool pressed) {
    const QColor topLeft = pressed ? kDark : kLight;
    const QColor bottomRight = pressed ? kLight : kDark;
    painter.setPen(topLeft);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    // Drawn second, so the bottom-left and top-right corner pixels take this colour.
    painter.setPen(bottomRight);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
    const QRect inner = rect.adjusted(1, 1, -1, -1);
    painter.setPen(pressed ? kShadow : kFace);
    painter.drawLine(inner.topLeft(), inner.topRight());
    painter.drawLine(inner.topLeft(), inner.bottomLeft());
    painter.setPen(pressed ? kFace : kShadow);
    painter.drawLine(inner.bottomLeft(), inner.bottomRight());
    painter.drawLine(inner.topRight(), inner.bottomRight());
}

QFont LabelFont(int pixelSize) {
    QFont font = QtDialogFont("ＭＳ Ｐゴシック", 9);
    // The pixel size replaces the 9 points set above. The floor also covers a zero or negative
    // size, which Qt would refuse.
    font.setPixelSize(std::max(6, pixelSize));
    return font;
}

}  // namespace

QPixmap BitmapImage(const BitmapResource& bitmap) {
    // An empty size still yields one pixel, because QPainter cannot paint on a null pixmap.
    QPixmap pixmap(std::max(1, bitmap.size.cx), std::max(1, bitmap.size.cy));
    pixmap.fill(kFace);
    QPainter painter(&pixmap);
    const QRect frame(0, 0, pixmap.width(), pixmap.height());
    DrawBevel(painter, frame.adjusted(0, 0, -1, -1), bitmap.pressed);
    // A pressed face shows its label one pixel down and right, as a pushed button does.
    const int shift = bitmap.pressed ? 1 : 0;
    // The tighter side decides: 120 by 90 gives min(15, 13), so 13 pixels.
    painter.setFont(LabelFont(std::min(pixmap.height() / 6, pixmap.width() / 9)));
    painter.setPen(Qt::black);
    // The shift is added to all four edges, so the text area moves without changing size and the
    // label wraps alike in both states.
    painter.drawText(frame.adjusted(4 + shift, 4 + shift, -4 + shift, -4 + shift),
                     Qt::AlignCenter | Qt::TextWordWrap, ToQString(bitmap.label));
    return pixmap;
}

QPixmap ProgramIcon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(20, 40, 110), 1));
    painter.setBrush(QColor(40, 80, 180));
    // The half-pixel inset centres the one-pixel outline on whole pixels, which keeps it sharp
    // under antialiasing.
    painter.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), size / 6.0, size / 6.0);
    QFont font = LabelFont(size / 2 - 2);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QStringLiteral("QV"));
    return pixmap;
}

}  // namespace platform::qt
