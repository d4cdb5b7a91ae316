#pragma once

#include <QObject>
#include <QTimerEvent>

#include <functional>
#include <map>

namespace platform::qt {

// Repeating timers by handle, fired from the event loop (nested loops of
// modal windows included).
class TimerHost : public QObject {
public:
    // Returns the handle, 0 when no timer could be made.
    int Start(unsigned milliseconds, std::function<void()> callback);
    void Stop(int handle);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    std::map<int, std::function<void()>> m_callbacks;
};

}  // namespace platform::qt
