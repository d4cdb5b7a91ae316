/*
 * Serves until Stop is called or ServeFor returns false; the flag is read between slices, and a
 * repeated Stop skips the join.
 */
#include "tests/support/pty_serving_thread.h"

namespace unitsim {

namespace {

constexpr int kServeSliceMs = 20;

}  // namespace

PtyServingThread::PtyServingThread(PtyUnitServer& server)
    : m_thread([this, &server] {
          while (!m_stop && server.ServeFor(kServeSliceMs)) {
          }
      }) {}

void PtyServingThread::Stop() {
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

}  // namespace unitsim
