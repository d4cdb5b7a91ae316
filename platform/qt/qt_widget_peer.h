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

// The widget of a window realised by this backend; null when it has none.
QWidget* WidgetOf(const Window* window);

// The parent of a modal window owned by the window: its widget, or the main
// window's when it names none.
QWidget* ModalParentFor(const Window* owner);

}  // namespace platform::qt
