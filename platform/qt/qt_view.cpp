/*
 * Connects a Qt scroll area with a program view. Input, focus and size events arrive at
 * ViewWidget, are converted and go to the view; the view draws on the peer's surface, and
 * paintEvent copies the exposed part of that surface to the screen. A call into the view may
 * destroy it, which detaches the widget and clears m_view, so handlers test the pointer again
 * before a second call. The peer in turn tests its widget, which Qt may have deleted along with a
 * parent.
 */
#include "platform/qt/qt_view.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

#include "platform/frame.h"
#include "platform/qt/qt_keys.h"

namespace platform::qt {

namespace {

Point PointOf(const QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    return {p.x(), p.y()};
}

// The range ends where the last pixel comes into sight: a total of 1000 with 300 visible gives 0
// to 700, and a total of 200 gives 0 to 0, nothing to scroll. Without a page size the visible
// length is one page, here 300; steps are at least 1.
void SetRange(QScrollBar* bar, int total, int visible, int page, int line) {
    bar->setRange(0, std::max(0, total - visible));
    bar->setPageStep(page > 0 ? page : std::max(1, visible));
    bar->setSingleStep(std::max(1, line));
}

}  // namespace

ViewWidget::ViewWidget(View& view, QWidget* parent) : QAbstractScrollArea(parent), m_view(&view) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);  // moves without a button reach the view too
    // Qt does not clear the background before painting, so paintEvent must cover the exposed area
    // itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setFrameShape(QFrame::NoFrame);
}

// The widget outlives its peer until the event loop deletes it, and the surface belongs to the
// peer, so both pointers are dropped.
void ViewWidget::Detach() {
    m_view = nullptr;
    m_surface = nullptr;
}

void ViewWidget::SetScrollSizes(Size total, Size page, Size line) {
    m_total = total;
    m_page = page;
    m_line = line;
    UpdateScrollRanges();
}

void ViewWidget::UpdateScrollRanges() {
    const QSize visible = viewport()->size();
    SetRange(horizontalScrollBar(), m_total.cx, visible.width(), m_page.cx, m_line.cx);
    SetRange(verticalScrollBar(), m_total.cy, visible.height(), m_page.cy, m_line.cy);
}

// Shows the exposed part of the view's own image. A view that gave its image
// up while hidden asks for a draw pass and shows white until it has run.
void ViewWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QRect exposed = event->rect();
    if (m_surface && !m_surface->Released()) {
        painter.drawImage(exposed, m_surface->Image(), exposed);
        return;
    }
    painter.fillRect(exposed, Qt::white);
    if (m_view)
        m_view->Invalidate();
}

void ViewWidget::resizeEvent(QResizeEvent*) {
    // The ranges come first, so that the view's OnSize already finds scroll bars that fit the new
    // size.
    UpdateScrollRanges();
    if (!m_view || !m_surface)
        return;
    const QSize size = viewport()->size();
    m_surface->Resize(size);
    // The surface has its new size before the view hears of it.
    m_view->OnSize(size.width(), size.height());
    if (m_view)
        m_view->Invalidate();
}

void ViewWidget::hideEvent(QHideEvent* event) {
    QAbstractScrollArea::hideEvent(event);
    // A hidden window gives its pixels back; FitSurfaceToShownArea restores them once the viewport
    // is visible.
    if (m_surface)
        m_surface->Release();
}

// The view draws again at the new origin instead of the pixels being moved.
void ViewWidget::scrollContentsBy(int, int) {
    if (m_view)
        m_view->Invalidate();
}

void ViewWidget::mousePressEvent(QMouseEvent* event) {
    if (!m_view)
        return;
    const unsigned flags = MouseFlags(event->buttons(), event->modifiers());
    // One event names one button, so at most one of the two calls runs and m_view needs no second
    // test between them.
    if (event->button() == Qt::LeftButton)
        m_view->OnLButtonDown(flags, PointOf(event));
    if (event->button() == Qt::RightButton)
        m_view->OnRButtonDown(flags, PointOf(event));
}

void ViewWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (m_view && event->button() == Qt::LeftButton) {
        m_view->OnLButtonUp(MouseFlags(event->buttons(), event->modifiers()), PointOf(event));
    }
}

void ViewWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!m_view)
        return;
    const unsigned flags = MouseFlags(event->buttons(), event->modifiers());
    if (event->button() == Qt::LeftButton)
        m_view->OnLButtonDblClk(flags, PointOf(event));
    // Qt reports the second press of a quick pair as a double click instead of a press. The right
    // button has no double click here, so it counts as another press; otherwise that click would
    // be lost.
    if (event->button() == Qt::RightButton)
        m_view->OnRButtonDown(flags, PointOf(event));
}

void ViewWidget::mouseMoveEvent(QMouseEvent* event) {
    if (m_view)
        m_view->OnMouseMove(MouseFlags(event->buttons(), event->modifiers()), PointOf(event));
}

void ViewWidget::keyPressEvent(QKeyEvent* event) {
    if (!m_view)
        return;
    const unsigned flags = event->isAutoRepeat() ? kKeyWasDown : 0;
    // A key without a virtual key code gives 0 and skips OnKeyDown, but its character can still
    // follow.
    if (const int key = VirtualKeyFromQt(event->key(), event->modifiers()))
        m_view->OnKeyDown(key, 1, flags);
    // The character the key typed follows the key, as a translated key message does.
    const QString text = event->text();
    // Keys such as the arrows carry no text and send no character. Nor does a character outside
    // the basic plane, which takes two UTF-16 units.
    if (m_view && text.size() == 1)
        m_view->OnChar(text.at(0).unicode(), 1, flags);
}

void ViewWidget::contextMenuEvent(QContextMenuEvent* event) {
    // These are screen coordinates, unlike the mouse handlers' points, which are relative to the
    // viewport.
    if (m_view)
        m_view->OnContextMenu({event->globalPos().x(), event->globalPos().y()});
}

void ViewWidget::wheelEvent(QWheelEvent* event) {
    const QPoint p = event->position().toPoint();
    if (m_view && m_view->OnMouseWheel(MouseFlags(event->buttons(), event->modifiers()),
                                       event->angleDelta().y(), {p.x(), p.y()})) {
        event->accept();
        return;
    }
    // A wheel turn the view does not take scrolls the area in Qt's usual way.
    QAbstractScrollArea::wheelEvent(event);
}

void ViewWidget::keyReleaseEvent(QKeyEvent* event) {
    // While a key is held Qt sends repeated releases as well; they are dropped so that the view
    // sees one OnKeyUp, when the key really goes up.
    if (!m_view || event->isAutoRepeat())
        return;
    if (const int key = VirtualKeyFromQt(event->key(), event->modifiers())) {
        m_view->OnKeyUp(key, 1, kKeyWasDown | kKeyReleasing);
    }
}

void ViewWidget::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    if (!m_view)
        return;
    FrameWindow* frame = m_view->GetParentFrame();
    // Keyboard focus also decides the frame's active view; the comparison avoids activating a view
    // that is active already.
    if (frame && frame->GetActiveView() != m_view)
        frame->SetActiveView(m_view);
    if (m_view)
        m_view->OnSetFocus();
}

void ViewWidget::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    if (m_view)
        m_view->OnKillFocus();
}

bool ViewWidget::focusNextPrevChild(bool) {
    // On false Qt passes Tab on to keyPressEvent instead of moving the focus.
    return false;
}

// The surface is sized from the widget's viewport, so m_widget must stay declared before
// m_surface.
QtViewPeer::QtViewPeer(View& view, QWidget* parent)
    : m_widget(new ViewWidget(view, parent)),
      m_surface(m_widget->viewport()->size(), m_widget->viewport()) {
    m_widget->SetSurface(&m_surface);
}

QtViewPeer::~QtViewPeer() {
    ReleaseLater(m_widget.data());
}

void QtViewPeer::Show(bool show) {
    if (m_widget)
        m_widget->setVisible(show);
}

// A window hidden and shown again draws on a new image; one never shown
// keeps its image, so that it can be drawn and read offscreen.
void QtViewPeer::FitSurfaceToShownArea() {
    if (m_widget && m_widget->viewport()->isVisible())
        m_surface.Restore();
}

Rect QtViewPeer::ClientRect() const {
    if (!m_widget)
        return {};
    const QSize size = m_widget->viewport()->size();
    return {0, 0, size.width(), size.height()};
}

void QtViewPeer::SetFocus() {
    if (m_widget)
        m_widget->setFocus(Qt::OtherFocusReason);
}

void QtViewPeer::SetScrollSizes(Size total, Size page, Size line) {
    if (m_widget)
        m_widget->SetScrollSizes(total, page, line);
}

Point QtViewPeer::ScrollPosition() const {
    if (!m_widget)
        return {};
    return {m_widget->horizontalScrollBar()->value(), m_widget->verticalScrollBar()->value()};
}

void QtViewPeer::ScrollTo(Point position) {
    if (!m_widget)
        return;
    // The bars limit each value to their range: with 0 to 700, a position of 900 ends at 700. A
    // value that changes reaches scrollContentsBy, which invalidates the view.
    m_widget->horizontalScrollBar()->setValue(position.x);
    m_widget->verticalScrollBar()->setValue(position.y);
}

}  // namespace platform::qt
