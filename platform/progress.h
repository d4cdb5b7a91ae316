#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// The native side of a progress dialog: a line of text, a bar and Cancel.
class ProgressPeer {
public:
    virtual ~ProgressPeer() = default;
    // Shows step (1-based) of steps with its text.
    virtual void Show(int step, int steps, const std::string& text) = 0;
    // Whether the user has pressed Cancel.
    virtual bool CancelPressed() const = 0;
};

// Keeps the keys the user presses from the program's windows while it lives
// (a task runs under which they must not act) and hands them on, in order and
// one at a time, once the last hold has gone, each as a key just pressed
// goes: a key pressed during a task is not lost, a key held down does not go
// on acting once let go, and no key reaches a window under a modal one.
// Escape cancels the task instead, and so do Space and Return while the
// progress dialog shows. A modal dialog or message box shown meanwhile takes its own
// keys, and those waiting are dropped.
class KeyHold {
public:
    KeyHold();
    ~KeyHold();
    KeyHold(const KeyHold&) = delete;
    KeyHold& operator=(const KeyHold&) = delete;
};

// The progress of a long task on the user-interface thread. Each step keeps
// the windows alive (repaints and input run); the dialog itself appears only
// once the task has taken longer than kShowAfterMs, so short tasks never
// flash one. The keys pressed meanwhile are held for after the task (see
// KeyHold); Escape, wherever it is pressed, and the dialog's Cancel end it.
// The dialog does not take the keys from the window the user types in.
class ProgressDialog {
public:
    static constexpr std::uint32_t kShowAfterMs = 500;

    ProgressDialog(std::string title, std::string cancelText);
    ~ProgressDialog();
    ProgressDialog(const ProgressDialog&) = delete;
    ProgressDialog& operator=(const ProgressDialog&) = delete;

    // Step (1-based) of steps, named by text; pending events run.
    void Step(int step, int steps, const std::string& text);
    // The same, but nothing else runs: the dialog shows it at the next Pump.
    void Show(int step, int steps, const std::string& text);
    // Lets pending events run between steps (and shows the dialog when due).
    void Pump();
    // Whether the user cancelled the task.
    bool Cancelled() const { return m_cancelled; }

private:
    KeyHold m_keyHold;
    std::string m_title;
    std::string m_cancelText;
    std::uint32_t m_startTick;
    std::unique_ptr<ProgressPeer> m_peer;
    int m_step = 0;
    int m_steps = 0;
    std::string m_text;
    bool m_cancelled = false;
};

}  // namespace platform
