/*
 * Paints one of two pixmaps by the pressed state, with the style's focus rectangle on top.
 */
#include "platform/qt/qt_bitmap_button.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

namespace platform::qt {

namespace {

constexpr int kFocusInset = 4;

}  // namespace

BitmapButton::BitmapButton(QPixmap up, QPixmap down, QWidget* parent)
    : QAbstractButton(parent), m_up(std::move(up)), m_down(std::move(down)) {
    setFocusPolicy(Qt::StrongFocus);
    resize(m_up.size());
}

void BitmapButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, isDown() ? m_down : m_up);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // The inset keeps the rectangle within the picture's edge: a 60 by 30 button gets one of
        // 52 by 22.
        option.rect = rect().adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

}  // namespace platform::qt
