#pragma once

#include <QAbstractScrollArea>
#include <QPointer>

#include "platform/qt/qt_surface.h"
#include "platform/qt/qt_widget_peer.h"
#include "platform/toolkit.h"
#include "platform/view.h"

namespace platform::qt {

// The window of a view: shows the view's backing surface in its viewport and
// hands mouse, key, focus and size events to the view. Painting only shows
// what the surface holds; the program draws in the view's draw passes. A
// hidden window empties its surface; painting it again asks for a draw pass.
class ViewWidget : public QAbstractScrollArea {
public:
    ViewWidget(View& view, QWidget* parent);
    void SetSurface(QtSurface* surface) { m_surface = surface; }
    // The view is gone: events no longer reach it.
    void Detach();
    // The scroll ranges for the scroll sizes and the current viewport.
    void SetScrollSizes(Size total, Size page, Size line);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Tab goes to the view, as on a window without dialog navigation.
    bool focusNextPrevChild(bool next) override;

private:
    void UpdateScrollRanges();

    View* m_view;
    QtSurface* m_surface = nullptr;
    Size m_total;
    Size m_page;
    Size m_line;
};

// The peer of a view: its widget and the surface its canvases draw on.
class QtViewPeer : public ViewPeer, public QtWidgetPeer {
public:
    QtViewPeer(View& view, QWidget* parent);
    ~QtViewPeer() override;

    QWidget* Widget() const override { return m_widget; }

    void SetTitle(const std::string&) override {}
    void Show(bool show) override;
    Rect ClientRect() const override;
    void SetFocus() override;

    Surface& BackingSurface() override { return m_surface; }
    // Pixels again for a window shown after it was hidden.
    void FitSurfaceToShownArea() override;
    void SetScrollSizes(Size total, Size page, Size line) override;
    Point ScrollPosition() const override;
    void ScrollTo(Point position) override;

private:
    QPointer<ViewWidget> m_widget;
    QtSurface m_surface;
};

}  // namespace platform::qt
