#pragma once

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSplitter>

#include "platform/frame.h"
#include "platform/qt/qt_widget_peer.h"
#include "platform/toolkit.h"

namespace platform::qt {

// An MDI child window. Closing it asks the program's frame, which decides
// and destroys it.
class ChildWindow : public QMdiSubWindow {
public:
    explicit ChildWindow(MdiChildFrame& frame);
    MdiChildFrame* Frame() const { return m_frame; }
    void Detach() { m_frame = nullptr; }
    // Moves the window, and if it is still too big sizes it, to lie inside
    // its MDI area; a window inside stays where it is.
    void FitIntoArea();
    // The same, once the area (not shown yet) has shown and placed the window.
    void FitIntoAreaWhenShown();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MdiChildFrame* m_frame;
};

// The peer of a child frame: a sub-window of the main window's MDI area
// whose client holds the frame's view, or the panes of its splitter.
class QtChildFramePeer : public ChildFramePeer, public QtWidgetPeer {
public:
    QtChildFramePeer(MdiChildFrame& frame, QMdiArea& area);
    ~QtChildFramePeer() override;

    // The views' parent.
    QWidget* Widget() const override { return m_client; }
    ChildWindow* SubWindow() const { return m_window; }
    void SetSplitter(Splitter& splitter) { m_splitter = &splitter; }

    void SetTitle(const std::string& title) override;
    void Show(bool show) override;
    Rect ClientRect() const override;
    void ClientChanged() override;

private:
    // Rows of columns, each pane at its initial size; the last row and column take the rest.
    QSplitter* BuildSplitter() const;
    QSize OpeningSize(QSize threeQuarters) const;

    MdiChildFrame& m_frame;
    QPointer<QMdiArea> m_area;
    Splitter* m_splitter = nullptr;
    QPointer<ChildWindow> m_window;
    QPointer<QWidget> m_client;
    QPointer<QSplitter> m_splitterWidget;
    bool m_sized = false;
};

}  // namespace platform::qt
