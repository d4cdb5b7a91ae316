#pragma once

#include <QObject>

#include <functional>

namespace platform::qt {

// Refreshes the commands' state once the event loop has run out of work,
// and only after something that may have changed it: user input, a window
// coming up, the program's own timers and posted work, or a change the
// owner reports (Due). An idle program therefore never wakes for it. While
// a modal window is up or the owner's window is hidden the refresh waits.
class CommandWatch : public QObject {
public:
    // refresh returns false when it could not run yet.
    explicit CommandWatch(std::function<bool()> refresh);
    ~CommandWatch() override;

    void Due() { m_due = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RefreshIfDue();

    std::function<bool()> m_refresh;
    bool m_due = true;
};

}  // namespace platform::qt
