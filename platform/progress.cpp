/*
 * Runs a task's progress display by pumping the toolkit's events between steps. Show only stores
 * the state until a peer exists; Pump creates the peer when the delay is over and gathers the
 * cancel signals.
 */
#include "platform/progress.h"

#include <utility>

#include "platform/clock.h"
#include "platform/toolkit.h"

namespace platform {

KeyHold::KeyHold() {
    CurrentToolkit().BeginKeyHold();
}

KeyHold::~KeyHold() {
    CurrentToolkit().EndKeyHold();
}

ProgressDialog::ProgressDialog(std::string title, std::string cancelText)
    : m_title(std::move(title)),
      m_cancelText(std::move(cancelText)),
      m_startTick(AppClock().TickCount()) {}

// Members go in reverse order, so the peer is destroyed before m_keyHold lets the keys go.
ProgressDialog::~ProgressDialog() = default;

void ProgressDialog::Step(int step, int steps, const std::string& text) {
    Show(step, steps, text);
    Pump();
}

void ProgressDialog::Show(int step, int steps, const std::string& text) {
    m_step = step;
    m_steps = steps;
    m_text = text;
    if (m_peer)
        m_peer->Show(m_step, m_steps, m_text);
}

void ProgressDialog::Pump() {
    if (!m_peer && AppClock().TickCount() - m_startTick > kShowAfterMs) {
        m_peer = CurrentToolkit().CreateProgress(m_title, m_cancelText);
        if (m_peer)
            m_peer->Show(m_step, m_steps, m_text);
    }
    // The key hold judges the user's input meanwhile: keys wait, clicks are dropped.
    CurrentToolkit().ProcessPendingEvents();
    const bool cancelled =
        CurrentToolkit().CancelKeyPressed() || (m_peer && m_peer->CancelPressed());
    // Only the first cancel drops the held keys; the flag then stays set for the dialog's life.
    if (cancelled && !m_cancelled)
        CurrentToolkit().DropHeldKeys();
    m_cancelled = m_cancelled || cancelled;
}

}  // namespace platform
