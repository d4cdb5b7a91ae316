/*
 * Adds the frame to the window's client rectangle, fits the sum into the screen's available area
 * and takes the frame off again, since setGeometry wants the client rectangle alone.
 */
#include "platform/qt/qt_screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "platform/qt/qt_child_placement.h"

namespace platform::qt {

void FitOnScreen(QWidget& window) {
    const QRect client = window.geometry();
    const QScreen* screen = QGuiApplication::screenAt(client.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins frame =
        window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
    const QRect fitted =
        FitInside(client.marginsAdded(frame), screen->availableGeometry()).marginsRemoved(frame);
    // A window that already fits gets no geometry call.
    if (fitted != client)
        window.setGeometry(fitted);
}

}  // namespace platform::qt
