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
// pane while the pointer is on an item, unless the program has put a text of
// its own there (a notice stays readable while the pointer rests on a button).
class StatusPanes {
public:
    StatusPanes(MdiFrame& frame, QMainWindow& window);
    void Sync();
    // Whether the first pane holds a text of the program's, which no prompt covers.
    static bool HoldsProgramText(const MdiFrame& frame);

private:
    void MakePanes(const StatusBar& bar);

    MdiFrame& m_frame;
    QPointer<QMainWindow> m_window;
    std::vector<QPointer<QLabel>> m_panes;
};

}  // namespace platform::qt
