#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

namespace platform::qt {

// The key holds of the Qt backend. While one lives, the application's events
// pass through here: a key meant for the program's windows, or pressed on a
// progress dialog (Escape apart, which cancels it), is kept and posted to
// its widget, in order, once the last hold has ended; the progress dialog
// being modeless, the other input to the program's windows (clicks, wheel,
// shortcuts, closing a window) is dropped here, so that nothing starts
// under the task. A modal dialog or message box shown meanwhile takes its
// own input.
class KeyHolder : public QObject {
public:
    void Begin();
    void End();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct HeldKey {
        QPointer<QWidget> target;
        std::unique_ptr<QEvent> event;
    };

    int m_depth = 0;
    QPointer<QWidget> m_focus;  // where the keys went as the first hold began
    std::vector<HeldKey> m_keys;
};

}  // namespace platform::qt
