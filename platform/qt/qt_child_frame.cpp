#include "platform/qt/qt_child_frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/qt/qt_child_placement.h"
#include "platform/qt/qt_text.h"
#include "platform/view.h"

namespace platform::qt {

ChildWindow::ChildWindow(MdiChildFrame& frame) : m_frame(&frame) {
    // The system menu's own shortcuts (Ctrl+F4, Ctrl+W) would shadow the program's accelerators.
    if (QMenu* menu = systemMenu()) {
        for (QAction* action : menu->actions())
            action->setShortcuts(QList<QKeySequence>());
    }
}

void ChildWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (m_frame)
        m_frame->OnClose();
}

void ChildWindow::FitIntoArea() {
    if (QMdiArea* area = mdiArea(); area && !isMaximized() && !isMinimized())
        setGeometry(FitInside(geometry(), area->viewport()->rect()));
}

void ChildWindow::FitIntoAreaWhenShown() {
    if (QMdiArea* area = mdiArea())
        area->installEventFilter(this);
}

bool ChildWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mdiArea() && event->type() == QEvent::Show) {
        watched->removeEventFilter(this);
        // The area places its windows after this event: fit once it has.
        QTimer::singleShot(0, this, [this] { FitIntoArea(); });
    }
    return QMdiSubWindow::eventFilter(watched, event);
}

QtChildFramePeer::QtChildFramePeer(MdiChildFrame& frame, QMdiArea& area)
    : m_frame(frame), m_area(&area), m_window(new ChildWindow(frame)), m_client(new QWidget) {
    auto* layout = new QVBoxLayout(m_client);
    layout->setContentsMargins(0, 0, 0, 0);
    m_window->setWidget(m_client);
    area.addSubWindow(m_window);
    m_window->hide();
}

QtChildFramePeer::~QtChildFramePeer() {
    ReleaseLater(m_window.data());
}

void QtChildFramePeer::SetTitle(const std::string& title) {
    if (m_window)
        m_window->setWindowTitle(ToQString(title));
}

void QtChildFramePeer::Show(bool show) {
    if (!m_window)
        return;
    if (show && !m_sized && m_area) {
        // The area maximises a window added while its active one is maximised.
        // That window's restored size is the one it has now: size it first.
        const bool maximised = m_window->isMaximized();
        if (maximised)
            m_window->showNormal();
        // A new window takes three quarters of the area at the place the area
        // proposes, kept inside the area. Before the main window is up the
        // area has no size of its own yet, and places its windows once it shows.
        if (m_area->isVisible()) {
            m_window->resize(OpeningSize(m_area->viewport()->size() * 3 / 4));
            m_window->FitIntoArea();
        } else {
            m_window->resize(OpeningSize(m_area->window()->size() * 3 / 4));
            m_window->FitIntoAreaWhenShown();
        }
        if (maximised)
            m_window->showMaximized();
        m_sized = true;
    }
    m_window->setVisible(show);
}

Rect QtChildFramePeer::ClientRect() const {
    if (!m_client)
        return {};
    return {0, 0, m_client->width(), m_client->height()};
}

void QtChildFramePeer::ClientChanged() {
    if (!m_client)
        return;
    QLayout* layout = m_client->layout();
    QWidget* content = nullptr;
    if (m_splitter && m_splitter->IsCreated()) {
        content = BuildSplitter();
    } else if (const std::vector<View*> views = m_frame.OwnedViews(); !views.empty()) {
        content = WidgetOf(views.front());
    }
    QPointer<QSplitter> previous = m_splitterWidget;
    m_splitterWidget = qobject_cast<QSplitter*>(content);
    while (QLayoutItem* item = layout->takeAt(0))
        delete item;
    if (content)
        layout->addWidget(content);
    if (previous && previous != m_splitterWidget)
        previous->deleteLater();
}

// A window split into panes opens at least as wide as its panes' initial
// widths, so that no pane starts cut; fitting into the area still bounds it.
QSize QtChildFramePeer::OpeningSize(QSize threeQuarters) const {
    if (!m_splitter || !m_splitter->IsCreated())
        return threeQuarters;
    const QStyle* style = m_window->style();
    int width = (m_splitter->Columns() - 1) * style->pixelMetric(QStyle::PM_SplitterWidth) +
                2 * style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, m_window);
    for (int column = 0; column < m_splitter->Columns(); ++column)
        width += m_splitter->InitialPaneSize(0, column).cx;
    return {std::max(threeQuarters.width(), width), threeQuarters.height()};
}

QSplitter* QtChildFramePeer::BuildSplitter() const {
    const Splitter& splitter = *m_splitter;
    auto* rows = new QSplitter(Qt::Vertical, m_client);
    QList<int> heights;
    for (int row = 0; row < splitter.Rows(); ++row) {
        auto* columns = new QSplitter(Qt::Horizontal);
        QList<int> widths;
        for (int column = 0; column < splitter.Columns(); ++column) {
            if (QWidget* pane = WidgetOf(splitter.GetPane(row, column))) {
                columns->addWidget(pane);
                widths.append(splitter.InitialPaneSize(row, column).cx);
            }
        }
        for (int i = 0; i + 1 < columns->count(); ++i)
            columns->setStretchFactor(i, 0);
        if (columns->count() > 0)
            columns->setStretchFactor(columns->count() - 1, 1);
        columns->setSizes(widths);
        rows->addWidget(columns);
        heights.append(splitter.InitialPaneSize(row, 0).cy);
    }
    for (int i = 0; i + 1 < rows->count(); ++i)
        rows->setStretchFactor(i, 0);
    if (rows->count() > 0)
        rows->setStretchFactor(rows->count() - 1, 1);
    rows->setSizes(heights);
    return rows;
}

}  // namespace platform::qt
