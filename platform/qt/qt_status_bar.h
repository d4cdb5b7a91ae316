#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QStatusBar>

#include <vector>

#include "platform/main_frame.h"

namespace platform::qt {

// The frame's status bar: the first pane stretches, the others keep the
// width of their first text. Menu and toolbar prompts show over the first
// pane while the pointer is on an item.
class StatusPanes {
public:
    StatusPanes(MdiFrame& frame, QMainWindow& window);
    void Sync();

private:
    void MakePanes(const StatusBar& bar);

    MdiFrame& m_frame;
    QPointer<QMainWindow> m_window;
    std::vector<QPointer<QLabel>> m_panes;
};

}  // namespace platform::qt
