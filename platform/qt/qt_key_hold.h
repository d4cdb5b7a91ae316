#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>

#include "platform/held_keys.h"

namespace platform::qt {

// The key holds of the Qt backend. While one lives, the application's input
// passes through here, so that nothing the user does starts anything under
// the task:
// - a key meant for the program's windows waits (repeats of a held key do not
//   pile up: platform/held_keys.h); Escape instead cancels the task, and so
//   do Space and Return while the progress dialog shows, as its Cancel would;
// - the progress dialog comes up without taking the keys; once the user has
//   given them to it, the keys a dialog answers (Space, Return, Enter,
//   Escape, Tab) are its own, and any other key there was meant for the
//   window under it and waits for it;
// - clicks, the wheel and closing a window are dropped, shortcuts refused
//   with a beep; a modal dialog or message box shown meanwhile takes its own
//   input, and the keys waiting are dropped: they were pressed before the
//   user saw it.
// Once the last hold has ended the waiting keys go out one at a time, each
// as the user's key goes: a key that starts another task is held again
// behind the rest, a key that opens a modal window takes the rest with it,
// and a window under a modal one gets none. Keys pressed meanwhile wait
// behind them.
class KeyHolder : public QObject {
public:
    void Begin();
    void End();
    bool Holding() const { return m_depth > 0; }

    // Whether a key cancelled the task since the outermost hold began.
    bool CancelPressed() const { return m_cancelPressed; }
    // The task was cancelled: the keys waiting are not meant for after it.
    void DropKeys() { m_keys.Clear(); }
    // The modifiers of the key being handed on, or else those of the keyboard now.
    Qt::KeyboardModifiers Modifiers() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct HeldKey {
        QPointer<QWidget> target;
        std::unique_ptr<QKeyEvent> event;

        bool SameKeyAs(const HeldKey& other) const;
        bool IsAutoRepeat() const { return event->isAutoRepeat(); }
        bool IsRelease() const { return event->type() == QEvent::KeyRelease; }
    };

    bool FilterKey(QWidget& widget, QKeyEvent& key);
    void Watch(bool on);
    void DeliverLater();
    void DeliverNext();

    int m_depth = 0;
    bool m_watching = false;
    bool m_deliveryPosted = false;
    bool m_cancelPressed = false;
    const QKeyEvent* m_delivering = nullptr;
    HeldKeys<HeldKey> m_keys;
};

}  // namespace platform::qt
