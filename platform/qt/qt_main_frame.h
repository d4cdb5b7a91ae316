#pragma once

#include <QMainWindow>
#include <QMdiArea>
#include <QObject>
#include <QPointer>

#include "platform/qt/qt_accelerators.h"
#include "platform/qt/qt_command_watch.h"
#include "platform/qt/qt_menus.h"
#include "platform/qt/qt_status_bar.h"
#include "platform/qt/qt_tool_bars.h"
#include "platform/qt/qt_widget_peer.h"
#include "platform/toolkit.h"

namespace platform::qt {

// The main window. Closing it asks the program's frame, which decides and
// destroys it.
class MainWindow : public QMainWindow {
public:
    explicit MainWindow(MdiFrame& frame);
    QMdiArea& MdiArea() const { return *m_area; }
    void Detach() { m_frame = nullptr; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    MdiFrame* m_frame;
    QMdiArea* m_area;
};

// The peer of the main frame: menus, accelerators, toolbars and status bar
// shown from the frame's state, the MDI area of the child frames, the
// window's placement and the bars' dock layout.
class QtMainFramePeer : public MainFramePeer, public QtWidgetPeer {
public:
    explicit QtMainFramePeer(MdiFrame& frame);
    ~QtMainFramePeer() override;

    QWidget* Widget() const override { return m_window; }
    QMdiArea* MdiArea() const { return m_window ? &m_window->MdiArea() : nullptr; }

    void SetTitle(const std::string& title) override;
    void Show(bool show) override;
    Rect ClientRect() const override;

    void MenuChanged() override;
    void BarsChanged() override;
    void StatusChanged() override;
    WindowPlacement GetPlacement() const override;
    void SetPlacement(const WindowPlacement& placement) override;
    void ShowWindow(int showCommand) override;
    std::string SaveDockLayout() const override;
    void RestoreDockLayout(const std::string& layout) override;
    void ActivateChild(MdiChildFrame& child) override;
    void ArrangeChildren(int command) override;

private:
    // The user brought a child window up: the program's active child follows.
    void ChildActivated(QMdiSubWindow* window);
    // Update of the toolbar buttons' enable and check states; false when it
    // has to wait.
    bool UpdateButtons();
    void CascadeChildren();

    MdiFrame& m_frame;
    QPointer<MainWindow> m_window;
    MenuBar m_menus;
    Accelerators m_accelerators;
    ToolBars m_toolBars;
    StatusPanes m_status;
    CommandWatch m_commandWatch;
    QObject m_receiver;  // context of the peer's connections: they end with it
};

}  // namespace platform::qt
