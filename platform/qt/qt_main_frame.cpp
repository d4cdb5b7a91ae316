#include "platform/qt/qt_main_frame.h"

#include <QApplication>
#include <QByteArray>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include "platform/qt/qt_child_frame.h"
#include "platform/qt/qt_child_placement.h"
#include "platform/qt/qt_screen_fit.h"
#include "platform/qt/qt_text.h"

namespace platform::qt {

namespace {

constexpr QSize kDefaultSize(1024, 768);
constexpr int kShowHide = 0;
constexpr int kExposeWaitMs = 1000;
constexpr int kExposePollMs = 5;

// Lets a window that was just shown appear and paint before the program goes
// on: the program may hold the event loop right after the show (a connect
// talks to the unit for seconds), and an unpainted window shows nothing
// meanwhile. User input waits; a window system that does not expose the
// window soon is not waited for longer.
void WaitUntilPainted(QWidget& window) {
    const QWindow* handle = window.windowHandle();
    if (!handle)
        return;
    QElapsedTimer waited;
    waited.start();
    while (!handle->isExposed() && !waited.hasExpired(kExposeWaitMs)) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(kExposePollMs);
    }
    window.repaint();
}

}  // namespace

MainWindow::MainWindow(MdiFrame& frame) : m_frame(&frame), m_area(new QMdiArea) {
    setCentralWidget(m_area);
    const QScreen* screen = QGuiApplication::primaryScreen();
    resize(screen ? kDefaultSize.boundedTo(screen->availableSize()) : kDefaultSize);
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip && m_frame && StatusPanes::HoldsProgramText(*m_frame)) {
        event->accept();
        return true;
    }
    return QMainWindow::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (m_frame)
        m_frame->OnClose();
}

QtMainFramePeer::QtMainFramePeer(MdiFrame& frame)
    : m_frame(frame),
      m_window(new MainWindow(frame)),
      m_menus(frame, *m_window->menuBar()),
      m_accelerators(frame, *m_window),
      m_toolBars(frame, *m_window),
      m_status(frame, *m_window),
      m_commandWatch([this] { return UpdateButtons(); }) {
    m_accelerators.Build(Resources().Accelerators(frame.DefaultMenuId()));
    QObject::connect(&m_window->MdiArea(), &QMdiArea::subWindowActivated, &m_receiver,
                     [this](QMdiSubWindow* window) { ChildActivated(window); });
}

QtMainFramePeer::~QtMainFramePeer() {
    ReleaseLater(m_window.data());
}

void QtMainFramePeer::SetTitle(const std::string& title) {
    if (m_window)
        m_window->setWindowTitle(ToQString(title));
}

void QtMainFramePeer::Show(bool show) {
    if (m_window)
        m_window->setVisible(show);
}

Rect QtMainFramePeer::ClientRect() const {
    if (!m_window)
        return {};
    return {0, 0, m_window->width(), m_window->height()};
}

void QtMainFramePeer::MenuChanged() {
    m_menus.Build(Resources().Menu(m_frame.CurrentMenuId()));
    // Another child's commands answer now.
    m_commandWatch.Due();
}

void QtMainFramePeer::BarsChanged() {
    m_toolBars.Sync();
    m_status.Sync();
}

void QtMainFramePeer::StatusChanged() {
    m_status.Sync();
}

WindowPlacement QtMainFramePeer::GetPlacement() const {
    WindowPlacement placement;
    if (!m_window)
        return placement;
    const Qt::WindowStates state = m_window->windowState();
    QRect normal = m_window->normalGeometry();
    if (!normal.isValid())
        normal = m_window->geometry();
    placement.normalRect = {normal.left(), normal.top(), normal.left() + normal.width(),
                            normal.top() + normal.height()};
    if (state & Qt::WindowMinimized) {
        placement.showCommand = kShowMinimized;
        if (state & Qt::WindowMaximized)
            placement.flags = WindowPlacement::kRestoreToMaximized;
    } else if (state & Qt::WindowMaximized) {
        placement.showCommand = kShowMaximized;
    } else {
        placement.showCommand = kShowNormal;
    }
    return placement;
}

void QtMainFramePeer::SetPlacement(const WindowPlacement& placement) {
    if (!m_window)
        return;
    const QRect normal(placement.normalRect.left, placement.normalRect.top,
                       placement.normalRect.Width(), placement.normalRect.Height());
    if (normal.isValid()) {
        // A place saved on a screen that is gone or was larger comes back
        // whole onto a screen of this one.
        m_window->setGeometry(normal);
        FitOnScreen(*m_window);
    }
    Qt::WindowStates state = Qt::WindowNoState;
    if (placement.showCommand == kShowMaximized)
        state = Qt::WindowMaximized;
    if (placement.showCommand == kShowMinimized) {
        state = Qt::WindowMinimized;
        if (placement.flags & WindowPlacement::kRestoreToMaximized)
            state |= Qt::WindowMaximized;
    }
    m_window->setWindowState(state);
}

void QtMainFramePeer::ShowWindow(int showCommand) {
    if (!m_window)
        return;
    switch (showCommand) {
        case kShowHide:
            m_window->hide();
            return;
        case kShowMinimized:
            m_window->showMinimized();
            return;
        case kShowMaximized:
            m_window->showMaximized();
            break;
        case kShowNormal:
            // A window shown for the first time keeps the state its placement gave it.
            if (m_window->isVisible()) {
                m_window->showNormal();
            } else {
                m_window->show();
            }
            break;
        default:
            m_window->show();
            break;
    }
    WaitUntilPainted(*m_window);
    // Only now does the window have its frame, which must not leave the screen either.
    if (!m_window->isMaximized())
        FitOnScreen(*m_window);
}

std::string QtMainFramePeer::SaveDockLayout() const {
    return m_window ? m_window->saveState().toBase64().toStdString() : std::string{};
}

void QtMainFramePeer::RestoreDockLayout(const std::string& layout) {
    if (m_window)
        m_window->restoreState(QByteArray::fromBase64(QByteArray::fromStdString(layout)));
}

void QtMainFramePeer::ActivateChild(MdiChildFrame& child) {
    const auto* peer = dynamic_cast<QtChildFramePeer*>(child.Peer());
    if (m_window && peer && peer->SubWindow())
        m_window->MdiArea().setActiveSubWindow(peer->SubWindow());
}

void QtMainFramePeer::ArrangeChildren(int command) {
    if (!m_window)
        return;
    // Minimised children are kept in a row by the MDI area itself, so
    // arranging icons needs nothing more.
    if (command == cmd::kWindowCascade)
        CascadeChildren();
    if (command == cmd::kWindowTileHorz)
        m_window->MdiArea().tileSubWindows();
}

// The MDI area's own cascade sizes every window to its size hint, too small
// to show a view; here each keeps the size it has, as far as it fits. The
// stacking order stays, so the active window ends on top of the row.
void QtMainFramePeer::CascadeChildren() {
    QMdiArea& area = m_window->MdiArea();
    std::vector<QMdiSubWindow*> windows;
    std::vector<QSize> sizes;
    for (QMdiSubWindow* window : area.subWindowList(QMdiArea::StackingOrder)) {
        if (window->isHidden() || window->isMinimized())
            continue;
        if (window->isMaximized())
            window->showNormal();
        windows.push_back(window);
        sizes.push_back(window->size());
    }
    const QStyle* style = area.style();
    const int step = style->pixelMetric(QStyle::PM_TitleBarHeight) +
                     style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const std::vector<QRect> places = CascadePlaces(sizes, area.viewport()->rect(), step);
    for (std::size_t i = 0; i < windows.size(); ++i)
        windows[i]->setGeometry(places[i]);
}

// Told later, not from inside the MDI area's activation: the activation may
// come from a child that the program is destroying right now.
void QtMainFramePeer::ChildActivated(QMdiSubWindow* window) {
    auto* child = dynamic_cast<ChildWindow*>(window);
    if (!child)
        return;
    QTimer::singleShot(0, &m_receiver, [this, child = QPointer<ChildWindow>(child)] {
        MdiChildFrame* frame = child ? child->Frame() : nullptr;
        if (frame && m_frame.MDIGetActive() != frame)
            m_frame.ActivateChild(frame);
    });
}

// Refreshes the bars' command states, but not while a modal window is up:
// the bars cannot be used then.
bool QtMainFramePeer::UpdateButtons() {
    if (!m_window || !m_window->isVisible() || QApplication::activeModalWidget())
        return false;
    m_frame.UpdateCommandUi();
    return true;
}

}  // namespace platform::qt
