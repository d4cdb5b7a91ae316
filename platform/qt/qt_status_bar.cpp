/*
 * Copies the program's pane texts into labels on the window's Qt status bar. Sync reads the whole
 * state on each call: it makes the labels when their number differs from the panes, then brings
 * the texts, Qt's temporary message and the visibility into line. The window's status bar owns the
 * labels, so they are held by guarded pointers that turn null if it deletes them.
 */
#include "platform/qt/qt_status_bar.h"

#include <QFontMetrics>

#include "platform/command.h"
#include "platform/qt/qt_text.h"

namespace platform::qt {

namespace {

// Lock indicators show their text only while the lock is on; Qt cannot read
// the lock states, so they stay blank at the width of their text.
bool IsLockIndicator(int id) {
    return id == cmd::kIndicatorCaps || id == cmd::kIndicatorNum || id == cmd::kIndicatorScroll ||
           id == cmd::kIndicatorKana;
}

constexpr int kPanePadding = 8;

}  // namespace

StatusPanes::StatusPanes(MdiFrame& frame, QMainWindow& window)
    : m_frame(frame), m_window(&window) {}

void StatusPanes::Sync() {
    const StatusBar* bar = m_frame.GetStatusBar();
    if (!m_window || !bar || !bar->IsCreated())
        return;
    // Only a different count makes new labels, so a width taken from the first text lasts while
    // the texts change.
    if (static_cast<int>(m_panes.size()) != bar->PaneCount())
        MakePanes(*bar);
    for (int i = 0; i < bar->PaneCount(); ++i) {
        QLabel* pane = m_panes[static_cast<std::size_t>(i)];
        if (pane && !IsLockIndicator(bar->PaneId(i)))
            pane->setText(ToQString(bar->GetPaneText(i)));
    }
    QStatusBar* statusBar = m_window->statusBar();
    // Qt shows a temporary message in place of the first pane, so it has to go before the
    // program's text can be read.
    if (HoldsProgramText(m_frame) && !statusBar->currentMessage().isEmpty())
        statusBar->clearMessage();
    // One side asks for hidden and the other for visible, so equal answers mean that the two
    // disagree.
    if (statusBar->isHidden() == bar->IsVisible())
        statusBar->setVisible(bar->IsVisible());
}

bool StatusPanes::HoldsProgramText(const MdiFrame& frame) {
    const StatusBar* bar = frame.GetStatusBar();
    return bar && bar->IsCreated() && bar->PaneCount() > 0 && !bar->GetPaneText(0).empty();
}

void StatusPanes::MakePanes(const StatusBar& bar) {
    QStatusBar* statusBar = m_window->statusBar();
    for (const QPointer<QLabel>& pane : m_panes) {
        if (pane)
            pane->deleteLater();
    }
    m_panes.clear();
    for (int i = 0; i < bar.PaneCount(); ++i) {
        auto* pane = new QLabel(statusBar);
        if (i == 0) {
            statusBar->addWidget(pane, 1);
        } else {
            pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            pane->setAlignment(Qt::AlignCenter);
            pane->setMinimumWidth(
                pane->fontMetrics().horizontalAdvance(ToQString(bar.GetPaneText(i))) +
                kPanePadding);
            statusBar->addPermanentWidget(pane);
        }
        m_panes.emplace_back(pane);
    }
}

}  // namespace platform::qt
