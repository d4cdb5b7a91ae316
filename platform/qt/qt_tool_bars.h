#pragma once

#include <QAction>
#include <QMainWindow>
#include <QObject>
#include <QPointer>
#include <QToolBar>

#include <vector>

#include "platform/main_frame.h"

namespace platform::qt {

// The frame's toolbars as dockable Qt toolbars. The program's bars hold the
// state (caption, visibility, hidden buttons, enable and check states); this
// shows it. Each bar starts on a row of its own at the top.
class ToolBars : public QObject {
public:
    ToolBars(MdiFrame& frame, QMainWindow& window);
    // Adds new bars and shows every bar as the program's state says.
    void Sync();

private:
    struct Shown {
        ToolBar* bar = nullptr;
        QPointer<QToolBar> widget;
        std::vector<int> commands;      // as the actions were made
        std::vector<QAction*> actions;  // one per button, separators included
    };

    Shown& Add(ToolBar& bar);
    void MakeButtons(Shown& shown);
    static void ShowStates(const Shown& shown);

    MdiFrame& m_frame;
    QPointer<QMainWindow> m_window;
    std::vector<Shown> m_bars;
};

}  // namespace platform::qt
