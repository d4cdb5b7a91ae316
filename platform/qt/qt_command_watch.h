#pragma once

#include <QObject>

#include <functional>

namespace platform::qt {

// Refreshes the commands' state once the event loop has run out of work,
// and only after something that may have changed it: user input, a window
// coming up, posted work, or a change reported (Due, AllDue). The program's
// timers change a command's state only where they report it, so polling
// costs no refresh, and an idle program never wakes for one. While a modal window is up or the
// owner's window is hidden the refresh waits. A long task pumps events
// without the loop running out of work, and a modal window holds the loop:
// RefreshAll brings every window's commands up to date before either.
class CommandWatch : public QObject {
public:
    // refresh returns false when it could not run yet.
    explicit CommandWatch(std::function<bool()> refresh);
    ~CommandWatch() override;

    void Due() { m_due = true; }
    // Refreshes the commands of every main window now, where they can be.
    static void RefreshAll();
    // Every main window's commands are refreshed once the loop is idle.
    static void AllDue();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RefreshIfDue();

    std::function<bool()> m_refresh;
    bool m_due = true;
};

}  // namespace platform::qt
