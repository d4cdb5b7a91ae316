#include "platform/qt/qt_widget_peer.h"

#include "platform/application.h"
#include "platform/main_frame.h"

namespace platform::qt {

QWidget* WidgetOf(const Window* window) {
    const auto* peer = window ? dynamic_cast<const QtWidgetPeer*>(window->Peer()) : nullptr;
    return peer ? peer->Widget() : nullptr;
}

QWidget* ModalParentFor(const Window* owner) {
    if (QWidget* widget = WidgetOf(owner)) return widget->window();
    const Application* app = AppInstance();
    return WidgetOf(app ? app->GetMainWindow() : nullptr);
}

}  // namespace platform::qt
