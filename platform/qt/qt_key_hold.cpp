#include "platform/qt/qt_key_hold.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProgressDialog>
#include <QShortcut>

namespace platform::qt {

namespace {

bool IsKey(const QEvent& event) {
    return event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease;
}

bool Within(const QWidget& widget, const QWidget* window) {
    return window != nullptr && (&widget == window || window->isAncestorOf(&widget));
}

}  // namespace

void KeyHolder::Begin() {
    if (m_depth++ > 0)
        return;
    m_focus = QApplication::focusWidget();
    qApp->installEventFilter(this);
}

void KeyHolder::End() {
    if (--m_depth > 0)
        return;
    qApp->removeEventFilter(this);
    for (HeldKey& key : m_keys) {
        if (key.target)
            QCoreApplication::postEvent(key.target, key.event.release());
    }
    m_keys.clear();
}

bool KeyHolder::eventFilter(QObject* watched, QEvent* event) {
    // A shortcut would run its command under the task: refused, audibly.
    // The progress dialog's own (Escape cancels) stays.
    if (event->type() == QEvent::Shortcut) {
        const auto* shortcut = qobject_cast<QShortcut*>(watched);
        const auto* owner = shortcut ? qobject_cast<const QWidget*>(shortcut->parent()) : nullptr;
        if (owner && qobject_cast<const QProgressDialog*>(owner->window()))
            return QObject::eventFilter(watched, event);
        QApplication::beep();
        return true;
    }
    // Input reaches a widget after its window: it is judged at the widget.
    auto* widget = qobject_cast<QWidget*>(watched);
    const bool input = event->isInputEvent() && event->type() != QEvent::ShortcutOverride;
    const bool closing = event->type() == QEvent::Close && event->spontaneous();
    if (!widget || !(input || closing) || Within(*widget, QApplication::activeModalWidget()))
        return QObject::eventFilter(watched, event);
    const bool onProgress = qobject_cast<QProgressDialog*>(widget->window()) != nullptr;
    if (IsKey(*event)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (onProgress && key->key() == Qt::Key_Escape)
            return QObject::eventFilter(watched, event);
        m_keys.push_back({onProgress ? m_focus : QPointer<QWidget>(widget),
                          std::unique_ptr<QEvent>(key->clone())});
        event->accept();
        return true;
    }
    if (onProgress)
        return QObject::eventFilter(watched, event);
    // A click, the wheel or a window's close under the task: dropped, and a
    // close refused.
    if (closing)
        event->ignore();
    else
        event->accept();
    return true;
}

}  // namespace platform::qt
