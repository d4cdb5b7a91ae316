/*
 * Stores a callback under each Qt timer id, which doubles as the handle, and runs it at every
 * event of that timer.
 */
#include "platform/qt/qt_timers.h"

#include <algorithm>
#include <climits>

namespace platform::qt {

int TimerHost::Start(unsigned milliseconds, std::function<void()> callback) {
    // startTimer takes an int, so longer intervals are capped at INT_MAX.
    const int handle = startTimer(static_cast<int>(std::min<unsigned>(milliseconds, INT_MAX)));
    if (handle != 0)
        m_callbacks[handle] = std::move(callback);
    return handle;
}

void TimerHost::Stop(int handle) {
    // An unknown handle, 0 or one already stopped, does nothing.
    if (m_callbacks.erase(handle) != 0)
        killTimer(handle);
}

void TimerHost::timerEvent(QTimerEvent* event) {
    const auto found = m_callbacks.find(event->timerId());
    if (found == m_callbacks.end())
        return;
    // The callback may stop its own timer, which drops the stored copy.
    const std::function<void()> callback = found->second;
    callback();
}

}  // namespace platform::qt
