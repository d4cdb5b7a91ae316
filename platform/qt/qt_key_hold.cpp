#include "platform/qt/qt_key_hold.h"

#include <QApplication>
#include <QProgressDialog>
#include <QShortcut>

#include <algorithm>
#include <utility>

namespace platform::qt {

namespace {

bool Within(const QWidget& widget, const QWidget* window) {
    return window != nullptr && (&widget == window || window->isAncestorOf(&widget));
}

// The keys that press a dialog's Cancel: its only button, or Escape.
bool IsCancelKey(int key) {
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter ||
           key == Qt::Key_Escape;
}

// The keys any dialog answers: those, and Tab between its controls.
bool IsDialogKey(int key) {
    return IsCancelKey(key) || key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

bool ProgressShows() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget* window) {
        return window->isVisible() && qobject_cast<const QProgressDialog*>(window);
    });
}

// Where the keys went in the window under the progress dialog: a window
// keeps its focus widget while another window is active.
QWidget* FocusUnder(const QProgressDialog& progress) {
    QWidget* parent = progress.parentWidget();
    if (!parent)
        return nullptr;
    QWidget* window = parent->window();
    return window->focusWidget() ? window->focusWidget() : window;
}

}  // namespace

bool KeyHolder::HeldKey::SameKeyAs(const HeldKey& other) const {
    return target == other.target && event->key() == other.event->key() &&
           event->modifiers() == other.event->modifiers();
}

void KeyHolder::Begin() {
    if (m_depth++ > 0)
        return;
    m_cancelPressed = false;
    Watch(true);
}

void KeyHolder::End() {
    if (--m_depth == 0)
        DeliverLater();
}

Qt::KeyboardModifiers KeyHolder::Modifiers() const {
    return m_delivering ? m_delivering->modifiers() : QGuiApplication::keyboardModifiers();
}

void KeyHolder::Watch(bool on) {
    if (on == m_watching)
        return;
    m_watching = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

// One key at a time from the event loop, as the user's keys come: each one
// is handled whole (the task it starts, the dialog it opens) before the next.
void KeyHolder::DeliverLater() {
    if (m_keys.Empty()) {
        Watch(false);
        return;
    }
    if (m_deliveryPosted)
        return;
    m_deliveryPosted = true;
    QMetaObject::invokeMethod(
        this, [this] { DeliverNext(); }, Qt::QueuedConnection);
}

void KeyHolder::DeliverNext() {
    m_deliveryPosted = false;
    if (m_depth > 0)
        return;  // a task has begun: its end goes on
    if (std::optional<HeldKey> key = m_keys.Next(); key && key->target) {
        const QWidget* modal = QApplication::activeModalWidget();
        if (modal && !Within(*key->target, modal)) {
            m_keys.Clear();
        } else {
            const QKeyEvent* outer = std::exchange(m_delivering, key->event.get());
            QApplication::sendEvent(key->target, key->event.get());
            m_delivering = outer;
        }
    }
    if (m_depth == 0)
        DeliverLater();
}

bool KeyHolder::eventFilter(QObject* watched, QEvent* event) {
    if (event == m_delivering)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // A modal window takes the user's eyes: the keys pressed before it came
    // up were not meant for what follows it.
    if (event->type() == QEvent::Show) {
        if (widget && widget->isWindow() && widget->isModal())
            m_keys.Clear();
        return false;
    }
    // A shortcut would run its command under the task: refused, audibly.
    // The progress dialog's own (Escape cancels) stays.
    if (event->type() == QEvent::Shortcut) {
        const auto* shortcut = qobject_cast<QShortcut*>(watched);
        const auto* owner = shortcut ? qobject_cast<const QWidget*>(shortcut->parent()) : nullptr;
        if (owner && qobject_cast<const QProgressDialog*>(owner->window()))
            return false;
        QApplication::beep();
        return true;
    }
    // Input reaches a widget after its window: it is judged at the widget.
    const bool input = event->isInputEvent() && event->type() != QEvent::ShortcutOverride;
    const bool closing = event->type() == QEvent::Close && event->spontaneous();
    if (!widget || !(input || closing) || Within(*widget, QApplication::activeModalWidget()))
        return false;
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        return FilterKey(*widget, static_cast<QKeyEvent&>(*event));
    if (qobject_cast<QProgressDialog*>(widget->window()))
        return false;
    // A click, the wheel or a window's close under the task: dropped, and a
    // close refused.
    if (closing)
        event->ignore();
    else
        event->accept();
    return true;
}

bool KeyHolder::FilterKey(QWidget& widget, QKeyEvent& key) {
    const auto* progress = qobject_cast<const QProgressDialog*>(widget.window());
    if (progress && IsDialogKey(key.key()))
        return false;
    key.accept();
    // Escape cancels the task wherever it is pressed, and so do the keys of
    // the progress dialog's Cancel while the dialog shows.
    if (m_depth > 0 &&
        (key.key() == Qt::Key_Escape || (IsCancelKey(key.key()) && ProgressShows()))) {
        m_cancelPressed = m_cancelPressed || key.type() == QEvent::KeyPress;
        return true;
    }
    QWidget* target = progress ? FocusUnder(*progress) : &widget;
    m_keys.Add({target, std::unique_ptr<QKeyEvent>(key.clone())});
    return true;
}

}  // namespace platform::qt
