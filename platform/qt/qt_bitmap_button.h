#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace platform::qt {

// An owner-drawn button that shows one picture while up and another while
// pressed, and takes the size of its pictures.
class BitmapButton : public QAbstractButton {
public:
    BitmapButton(QPixmap up, QPixmap down, QWidget* parent);
    QSize sizeHint() const override { return m_up.size(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_up;
    QPixmap m_down;
};

}  // namespace platform::qt
