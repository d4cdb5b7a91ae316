#include "platform/qt/qt_widget_peer.h"

#include <QApplication>

#include "platform/application.h"
#include "platform/main_frame.h"

namespace platform::qt {

QWidget* WidgetOf(const Window* window) {
    const auto* peer = window ? dynamic_cast<const QtWidgetPeer*>(window->Peer()) : nullptr;
    return peer ? peer->Widget() : nullptr;
}

QWidget* ModalParentFor(const Window* owner) {
    if (QWidget* widget = WidgetOf(owner))
        return widget->window();
    // A box raised while a modal window is up (a file dialog's accept hook)
    // belongs on top of that window, not behind it.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    const Application* app = AppInstance();
    return WidgetOf(app ? app->GetMainWindow() : nullptr);
}

}  // namespace platform::qt
