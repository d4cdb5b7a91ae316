/*
 * Wraps the Fusion style in a proxy that lets it paint a scroll bar and then paints a thumb of its
 * own on top. The proxy serves the whole application and is installed only when Fusion is the
 * style in use.
 */
#include "platform/qt/qt_scroll_bars.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionComplex>

namespace platform::qt {

namespace {

constexpr char kPlainLook[] = "fusion";

class ClearScrollBarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control != CC_ScrollBar || !(option->state & State_Enabled))
            return;
        const QRect thumb = subControlRect(control, option, SC_ScrollBarSlider, widget);
        if (thumb.isEmpty())
            return;
        painter->save();
        painter->setPen(option->palette.color(QPalette::Dark));
        painter->setBrush(option->palette.color(QPalette::Mid));
        // A one-pixel outline reaches one pixel past the rectangle's width and height, so a 10 by
        // 40 thumb is passed as 9 by 39.
        painter->drawRect(thumb.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

}  // namespace

void UseClearScrollBars() {
    if (QApplication::style()->name().compare(kPlainLook, Qt::CaseInsensitive) != 0)
        return;
    QApplication::setStyle(new ClearScrollBarStyle(QStyleFactory::create(kPlainLook)));
}

}  // namespace platform::qt
