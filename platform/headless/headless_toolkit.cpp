/*
 * Runs a program without a display: the test queues scripts and user actions ahead, and the
 * program's calls consume them from the front. Timers and key presses go by one virtual clock,
 * which FireTimersDueBy moves from event to event, and posted tasks are run dry after each such
 * event and each user action. Queue entries are taken out before they run, so a script, task or
 * callback may call back into the toolkit. A dialog or message box with no script waiting is
 * reported and given a fallback answer, so the program can go on.
 */
#include "platform/headless/headless_toolkit.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "platform/view.h"

namespace platform::headless {

namespace {

// Posted work that keeps posting more without end is a fault of the test or
// the program; it would hang RunUntilIdle, so it is cut off and reported.
constexpr int kMaxTasksPerIdle = 100000;

}  // namespace

HeadlessToolkit::HeadlessToolkit() {
    SetToolkit(this);
    SetAppClock(&m_clock);
}

// The clock is a member, so it is withdrawn before it is destroyed. Both are set to null whatever
// is installed, so one toolkit must be gone before the next is constructed.
HeadlessToolkit::~HeadlessToolkit() {
    SetAppClock(nullptr);
    SetToolkit(nullptr);
}

void HeadlessToolkit::ReportUnexpected(const std::string& what) {
    m_unexpected.push_back(what);
    if (onUnexpected)
        onUnexpected(what);
}

// Dialogs.

void HeadlessToolkit::ExpectDialog(int templateId, DialogScript script) {
    m_dialogScripts[templateId].push_back(std::move(script));
}

std::vector<int> HeadlessToolkit::DialogIds() const {
    std::vector<int> ids;
    for (const DialogRun& run : m_dialogRuns)
        ids.push_back(run.templateId);
    return ids;
}

int HeadlessToolkit::PendingDialogScripts() const {
    int pending = 0;
    for (const auto& [id, scripts] : m_dialogScripts)
        pending += static_cast<int>(scripts.size());
    return pending;
}

int HeadlessToolkit::RunDialog(Dialog& dialog) {
    // The keys still waiting were pressed before the user saw the dialog.
    m_keysWaiting.Clear();
    const int templateId = dialog.TemplateId();
    const DialogTemplate* dialogTemplate = Resources().Dialog(templateId);
    if (!dialogTemplate)
        ReportUnexpected("dialog " + std::to_string(templateId) + " has no template");
    auto owned = std::make_unique<HeadlessDialogPeer>(
        dialogTemplate, templateId, [this](const std::string& what) { ReportUnexpected(what); });
    HeadlessDialogPeer* peer = owned.get();
    dialog.AttachPeer(std::move(owned));
    dialog.OnInitDialog();
    // OnInitDialog may already have ended the dialog; its script then stays queued and still
    // counts as pending.
    if (!peer->Ended()) {
        auto& scripts = m_dialogScripts[templateId];
        if (scripts.empty()) {
            ReportUnexpected("unexpected dialog " + std::to_string(templateId));
            peer->EndModal(kIdCancel);
        } else {
            // Taken off the queue before it runs, so a dialog of the same template opened by the
            // script gets the next one.
            DialogScript script = std::move(scripts.front());
            scripts.pop_front();
            const int result = script(dialog);
            if (!peer->Ended())
                peer->EndModal(result);
        }
    }
    // Added once the dialog has ended, so a dialog opened from inside the script is listed before
    // the one around it.
    m_dialogRuns.push_back({templateId, peer->Result(), peer->Controls()});
    return peer->Result();
}

HeadlessDialogPeer& HeadlessToolkit::PeerOf(Dialog& dialog) {
    auto* peer = dynamic_cast<HeadlessDialogPeer*>(dialog.Peer());
    if (!peer)
        throw std::logic_error("the dialog is not running");
    return *peer;
}

// Message boxes.

void HeadlessToolkit::ExpectMessageBox(int answer, std::string text) {
    BoxScript box;
    // An empty text leaves box.text unset, which accepts a box with any text.
    if (!text.empty())
        box.text = std::move(text);
    box.script = [answer](const MessageBoxShown&) { return answer; };
    m_boxScripts.push_back(std::move(box));
}

void HeadlessToolkit::ExpectMessageBox(MessageBoxScript script) {
    m_boxScripts.push_back({std::nullopt, std::move(script)});
}

int HeadlessToolkit::DefaultAnswer(unsigned style) const {
    switch (style & 0xF) {
        case mb::kOk:
            return kIdOk;
        case mb::kYesNo:
            return kIdNo;
        default:
            return kIdCancel;
    }
}

int HeadlessToolkit::ShowMessageBox(Window* owner, const std::string& text,
                                    const std::string& caption, unsigned style) {
    m_keysWaiting.Clear();
    MessageBoxShown shown{owner, text, caption, style, 0};
    const std::size_t index = m_messageBoxes.size();
    m_messageBoxes.push_back(shown);
    if (m_boxScripts.empty()) {
        ReportUnexpected("unexpected message box: " + text);
        shown.answer = DefaultAnswer(style);
    } else {
        BoxScript box = std::move(m_boxScripts.front());
        m_boxScripts.pop_front();
        if (box.text && *box.text != text) {
            ReportUnexpected("message box \"" + text + "\" where \"" + *box.text +
                             "\" was expected");
        }
        // The script may show further boxes; the record is found again by index.
        shown.answer = box.script(shown);
    }
    m_messageBoxes[index].answer = shown.answer;
    return shown.answer;
}

// Event loop.

void HeadlessToolkit::Post(std::function<void()> task) {
    m_tasks.push_back(std::move(task));
}

void HeadlessToolkit::RunUntilIdle() {
    // Tasks posted by a running task are taken in the same call. Exactly 100000 tasks pass without
    // a report; the limit acts only if another is still waiting after them.
    for (int run = 0; !m_tasks.empty(); ++run) {
        if (run == kMaxTasksPerIdle) {
            ReportUnexpected("posted work never ends");
            m_tasks.clear();
            return;
        }
        std::function<void()> task = std::move(m_tasks.front());
        m_tasks.pop_front();
        task();
    }
}

void HeadlessToolkit::QueueUserAction(std::function<void()> action) {
    m_userActions.push_back(std::move(action));
}

int HeadlessToolkit::RunEventLoop() {
    // A nested loop starts with no quit code and puts the outer loop's aside. If the outer loop
    // was already told to quit with 5 and the inner one quits with 7, the inner call returns 7 and
    // puts 5 back, so the outer loop still ends.
    const std::optional<int> outer = std::exchange(m_quitCode, std::nullopt);
    ++m_loopDepth;
    RunUntilIdle();
    while (!m_quitCode) {
        if (m_userActions.empty()) {
            ReportUnexpected("the event loop ran out of user actions without a quit");
            m_quitCode = -1;
            break;
        }
        std::function<void()> action = std::move(m_userActions.front());
        m_userActions.pop_front();
        action();
        // A quit made by the action does not cut this short: tasks already posted still run before
        // the loop tests m_quitCode.
        RunUntilIdle();
    }
    --m_loopDepth;
    return *std::exchange(m_quitCode, outer);
}

void HeadlessToolkit::QuitEventLoop(int exitCode) {
    m_lastQuitCode = exitCode;
    if (m_loopDepth > 0)
        m_quitCode = exitCode;
}

// Timers.

int HeadlessToolkit::StartTimer(unsigned milliseconds, std::function<void()> callback) {
    // The failure asked for by FailNextTimer is used up by one call. Handles start at 1, which
    // leaves 0 free to mean failure.
    if (std::exchange(m_failNextTimer, false))
        return 0;
    const int handle = m_nextTimer++;
    // A zero period would fire without end at one instant.
    const std::uint64_t interval = std::max(1u, milliseconds);
    m_timers[handle] = {m_clock.NowMs() + interval, interval, std::move(callback)};
    return handle;
}

void HeadlessToolkit::StopTimer(int handle) {
    m_timers.erase(handle);
}

void HeadlessToolkit::ProcessPendingEvents() {
    RunUntilIdle();
    FireTimersDueBy(m_clock.NowMs());
}

void HeadlessToolkit::AdvanceTime(std::uint64_t milliseconds) {
    const std::uint64_t target = m_clock.NowMs() + milliseconds;
    FireTimersDueBy(target);
    // A callback may already have moved the clock past target; the unsigned difference would then
    // wrap around.
    if (target > m_clock.NowMs())
        m_clock.Advance(target - m_clock.NowMs());
}

// Each round looks for the earliest event anew, because a callback may start or stop timers, add
// key presses, or call back in here and move the clock.
void HeadlessToolkit::FireTimersDueBy(std::uint64_t target) {
    for (;;) {
        // The earliest due timer; on a tie the older one.
        auto next = m_timers.end();
        for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
            if (!it->second.firing && it->second.due <= target &&
                (next == m_timers.end() || it->second.due < next->second.due)) {
                next = it;
            }
        }
        // A key pressed before it (or at its time) comes first.
        const auto press = m_keyPresses.begin();
        if (press != m_keyPresses.end() && press->first <= target &&
            (next == m_timers.end() || press->first <= next->second.due)) {
            if (press->first > m_clock.NowMs())
                m_clock.Advance(press->first - m_clock.NowMs());
            const KeyPress pressed = press->second;
            m_keyPresses.erase(press);
            DeliverKey(pressed);
            RunUntilIdle();
            continue;
        }
        if (next == m_timers.end())
            break;
        const int handle = next->first;
        if (next->second.due > m_clock.NowMs())
            m_clock.Advance(next->second.due - m_clock.NowMs());
        const std::uint64_t firedAt = m_clock.NowMs();
        next->second.firing = true;
        // The copy keeps the function alive if it stops its own timer, which erases the map entry.
        // For the same reason the timer is looked up again by its handle afterwards.
        std::function<void()> callback = next->second.callback;
        callback();
        if (auto again = m_timers.find(handle); again != m_timers.end()) {
            again->second.firing = false;
            // A 10 ms timer fired at 100 is next due at 110. If its callback moved the clock to
            // 135, it is due at 135 instead: the firings missed at 110, 120 and 130 become one.
            if (again->second.due <= firedAt)
                again->second.due = std::max(firedAt + again->second.interval, m_clock.NowMs());
        }
        RunUntilIdle();
    }
}

// Keys.

void HeadlessToolkit::PressKeyAt(std::uint64_t atMs, View& view, int key) {
    m_keyPresses.emplace(atMs, KeyPress{&view, key});
}

void HeadlessToolkit::HoldKeyAt(std::uint64_t atMs, std::uint64_t releaseAtMs, View& view,
                                int key) {
    PressKeyAt(atMs, view, key);
    // With a press at 1000 and a release at 1800 the repeats fall at 1660, 1700, 1740 and 1780. A
    // key released within 660 ms of its press gets none.
    for (std::uint64_t at = atMs + kRepeatDelayMs; at < releaseAtMs; at += kRepeatMs)
        m_keyPresses.emplace(at, KeyPress{&view, key, true});
    m_keyPresses.emplace(releaseAtMs, KeyPress{&view, key, false, true});
}

void HeadlessToolkit::DeliverKey(const KeyPress& press) {
    // Even with no hold alive a key waits while older ones are still queued, as it would otherwise
    // overtake them.
    if (m_keyHolds == 0 && m_keysWaiting.Empty()) {
        HandKeyTo(press);
    } else if (m_keyHolds > 0 && press.key == key::kEscape) {
        m_cancelKeyPressed = m_cancelKeyPressed || !press.release;
    } else {
        m_keysWaiting.Add(press);
    }
}

void HeadlessToolkit::HandKeyTo(const KeyPress& press) {
    if (press.release)
        press.view->OnKeyUp(press.key, 1, 0);
    else
        press.view->OnKeyDown(press.key, 1, 0);
}

void HeadlessToolkit::BeginKeyHold() {
    // Holds nest: only the outermost one clears the flag, so an inner hold keeps an Escape already
    // pressed.
    if (m_keyHolds++ == 0)
        m_cancelKeyPressed = false;
}

// The keys that waited reach their views one at a time from the event loop,
// as the keys the user presses do; a hold begun before they all have gone
// keeps the rest.
void HeadlessToolkit::EndKeyHold() {
    if (--m_keyHolds == 0)
        DeliverLater();
}

void HeadlessToolkit::DeliverLater() {
    if (m_keysWaiting.Empty() || m_deliveryPosted)
        return;
    m_deliveryPosted = true;
    Post([this] { DeliverNext(); });
}

void HeadlessToolkit::DeliverNext() {
    // Cleared first, or the DeliverLater below would take this very task for one still to come and
    // the remaining keys would stay put.
    m_deliveryPosted = false;
    if (m_keyHolds > 0)
        return;
    if (const std::optional<KeyPress> press = m_keysWaiting.Next())
        HandKeyTo(*press);
    if (m_keyHolds == 0)
        DeliverLater();
}

// Peers.

std::unique_ptr<MainFramePeer> HeadlessToolkit::CreateMainFrame(MdiFrame& frame) {
    // The caller owns the frame; the toolkit just keeps a pointer to the newest. The callback
    // compares first, so word from an older frame does not drop its successor.
    auto peer = std::make_unique<HeadlessMainFramePeer>(frame, [this](HeadlessMainFramePeer* gone) {
        if (m_mainFrame == gone)
            m_mainFrame = nullptr;
    });
    m_mainFrame = peer.get();
    return peer;
}

std::unique_ptr<ChildFramePeer> HeadlessToolkit::CreateChildFrame(MdiFrame&, MdiChildFrame&) {
    return std::make_unique<HeadlessChildFramePeer>();
}

std::unique_ptr<ViewPeer> HeadlessToolkit::CreateView(FrameWindow&, View& view) {
    return std::make_unique<HeadlessViewPeer>(view, m_defaultViewSize);
}

void HeadlessToolkit::SplitterCreated(FrameWindow&, Splitter&) {
    ++m_splitters;
}

HeadlessViewPeer& HeadlessToolkit::PeerOf(View& view) {
    auto* peer = dynamic_cast<HeadlessViewPeer*>(view.Peer());
    if (!peer)
        throw std::logic_error("the view has no headless window");
    return *peer;
}

// Profiles and the wait cursor.

MemoryProfile& HeadlessToolkit::ProfileFor(const std::string& key) {
    // Created empty on first use. Map elements do not move, so the reference stays good as further
    // keys are added.
    return m_profiles[key];
}

std::unique_ptr<Profile> HeadlessToolkit::OpenProfile(const std::string& key) {
    return std::make_unique<MemoryProfile>(ProfileFor(key));
}

void HeadlessToolkit::EndWaitCursor() {
    if (m_waitDepth == 0) {
        ReportUnexpected("wait cursor ended more often than begun");
        return;
    }
    --m_waitDepth;
}

}  // namespace platform::headless
