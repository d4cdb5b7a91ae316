#pragma once

#include <QWidget>

#include "platform/window.h"

namespace platform::qt {

// Every peer of this backend names the widget that stands for its window, so
// that dialogs, boxes and child windows find their parent.
class QtWidgetPeer {
public:
    virtual ~QtWidgetPeer() = default;
    virtual QWidget* Widget() const = 0;
};

// Lets a peer's widget go when its window is destroyed: detached, it calls
// the window no more; it is deleted once control is back in the event loop,
// since the close that destroyed the window may have come from one of the
// widget's own event handlers.
template <class PeerWidget>
void ReleaseLater(PeerWidget* widget) {
    if (!widget)
        return;
    widget->Detach();
    widget->hide();
    widget->deleteLater();
}

// The widget of a window realised by this backend; null when it has none.
QWidget* WidgetOf(const Window* window);

// The parent of a modal window owned by the window: its widget; when it names
// none, the modal window that is up, else the main window.
QWidget* ModalParentFor(const Window* owner);

}  // namespace platform::qt
