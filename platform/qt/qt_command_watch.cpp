/*
 * Marks a watch due when an application-wide event filter sees a relevant event, and runs its
 * refresh callback when the event dispatcher is about to block. Live watches are listed in one
 * static vector, through which RefreshAll calls every callback, due or not, and AllDue marks them
 * all.
 */
#include "platform/qt/qt_command_watch.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>

#include <vector>

namespace platform::qt {

namespace {

// Events after which what the commands depend on may have changed.
bool MayChangeCommands(const QObject* watched, const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::WindowActivate:
        case QEvent::WindowUnblocked:
            return true;
        case QEvent::MetaCall:
            // Work the program posted to run from the event loop.
            return watched == QCoreApplication::instance();
        default:
            return false;
    }
}

std::vector<CommandWatch*>& Watches() {
    static std::vector<CommandWatch*> watches;
    return watches;
}

}  // namespace

CommandWatch::CommandWatch(std::function<bool()> refresh) : m_refresh(std::move(refresh)) {
    QCoreApplication::instance()->installEventFilter(this);
    Watches().push_back(this);
    // instance() gives the dispatcher of the calling thread, so a watch has to be made on the
    // user-interface thread, after the application object.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &CommandWatch::RefreshIfDue);
}

CommandWatch::~CommandWatch() {
    std::erase(Watches(), this);
    // The application may be gone before the watch, hence the null test.
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool CommandWatch::eventFilter(QObject* watched, QEvent* event) {
    if (MayChangeCommands(watched, *event))
        m_due = true;
    return false;
}

void CommandWatch::RefreshAll() {
    for (CommandWatch* watch : Watches()) {
        // A refresh that could not run leaves the flag alone, so a due one is tried again later.
        if (watch->m_refresh())
            watch->m_due = false;
    }
}

void CommandWatch::AllDue() {
    for (CommandWatch* watch : Watches())
        watch->Due();
}

void CommandWatch::RefreshIfDue() {
    if (m_due && m_refresh())
        m_due = false;
}

}  // namespace platform::qt
