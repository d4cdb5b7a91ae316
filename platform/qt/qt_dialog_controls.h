#pragma once

#include <QFont>
#include <QLabel>
#include <QRect>
#include <QWidget>

#include <functional>

#include "platform/resources.h"

namespace platform::qt {

// Dialog units of a template's font: a horizontal unit is a quarter of the
// font's average character width, a vertical one an eighth of its height.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);
    int X(int units) const;
    int Y(int units) const;
    // Position and size converted each on its own (the width is X(width), not
    // X(right) - X(left)), so a control's size does not depend on where it stands.
    QRect ToPixels(const Rect& rect) const;

private:
    int m_baseX;
    int m_baseY;
};

// A static or picture that reports a click (press and release inside it).
class ClickableLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A template control made as a widget of the dialog at its place: combo boxes
// take the height of their edit field, bitmap buttons the size of their
// bitmap, icons the icon's size.
QWidget* MakeControl(const ControlTemplate& control, const DialogUnits& units, QWidget& dialog);

// A control's text without its mnemonic marks, as a static shows it.
QString WithoutMnemonics(const QString& text);

}  // namespace platform::qt
