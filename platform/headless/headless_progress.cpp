/*
 * Gives the program a progress dialog that needs no user. Show both logs a step and decides
 * whether the cancel flag goes up; the program learns of it only by asking CancelPressed.
 */
#include <string>
#include <vector>

#include "platform/headless/headless_toolkit.h"

namespace platform::headless {

namespace {

// Records every step in the toolkit's list and presses Cancel at the step the test chose.
class HeadlessProgressPeer : public ProgressPeer {
public:
    HeadlessProgressPeer(std::string title, int cancelAt,
                         std::vector<HeadlessToolkit::ProgressShown>& shown)
        : m_title(std::move(title)), m_cancelAt(cancelAt), m_shown(shown) {}

    void Show(int step, int steps, const std::string& text) override {
        m_shown.push_back({m_title, step, steps, text});
        // Compares with >= so that a step count that jumps still cancels: with 3 chosen, steps 2
        // and then 5 cancel at 5. 0 means never, and once set the flag stays set.
        if (m_cancelAt != 0 && step >= m_cancelAt)
            m_cancelled = true;
    }
    bool CancelPressed() const override { return m_cancelled; }

private:
    std::string m_title;
    int m_cancelAt;
    // Belongs to the toolkit, which must outlive this peer.
    std::vector<HeadlessToolkit::ProgressShown>& m_shown;
    bool m_cancelled = false;
};

}  // namespace

std::unique_ptr<ProgressPeer> HeadlessToolkit::CreateProgress(const std::string& title,
                                                              const std::string&) {
    ++m_progressDialogs;
    // The cancel step is copied here, so changing it later affects only dialogs created
    // afterwards.
    return std::make_unique<HeadlessProgressPeer>(title, m_cancelProgressAt, m_progressSteps);
}

}  // namespace platform::headless
