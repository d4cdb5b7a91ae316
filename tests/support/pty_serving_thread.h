#pragma once

#include <atomic>
#include <thread>

#include "tests/support/pty_unit_server.h"

namespace unitsim {

// Serves the unit on a thread of its own until Stop or destruction, while the
// test runs the program against the terminal on its own thread. Read the
// unit's records only after Stop.
class PtyServingThread {
public:
    explicit PtyServingThread(PtyUnitServer& server);
    ~PtyServingThread() { Stop(); }
    PtyServingThread(const PtyServingThread&) = delete;
    PtyServingThread& operator=(const PtyServingThread&) = delete;

    void Stop();

private:
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

}  // namespace unitsim
