#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/file_dialog.h"
#include "platform/font_dialog.h"
#include "platform/headless/headless_dialog.h"
#include "platform/headless/headless_peers.h"
#include "platform/headless/memory_profile.h"
#include "platform/headless/recording_surface.h"
#include "platform/held_keys.h"
#include "platform/progress.h"
#include "platform/toolkit.h"

namespace platform::headless {

// A message box as the program showed it.
struct MessageBoxShown {
    Window* owner = nullptr;
    std::string text;
    std::string caption;
    unsigned style = 0;
    int answer = 0;
};

// A file dialog as the program showed it, and how it ended.
struct FileDialogShown {
    Window* owner = nullptr;
    FileDialogRequest request;  // as the program asked
    bool accepted = false;
    std::string path;  // the accepted path
    int filterIndex = 0;
};

// A popup menu as the program tracked it.
struct PopupMenuShown {
    Window* owner = nullptr;
    MenuItem popup;
    Point screenPoint;
    int chosen = 0;
};

// A page as a print run or the preview drew it.
struct PrintedPage {
    int page = 0;
    Rect drawRect;
    std::vector<DrawCall> calls;
    double scale = 1.0;  // what the page was shrunk by to fit its paper
    std::vector<std::string> Texts() const;
};

// A print run or preview as the program started it, and what it drew.
struct PrintRun {
    std::string documentName;
    bool preview = false;
    PrintInfo info;        // the range as the program prepared it
    bool printed = false;  // a print run that drew its pages
    PreviewEnd end = PreviewEnd::Closed;
    std::vector<PrintedPage> pages;
};

// A dialog run, in the order the program ran them.
struct DialogRun {
    int templateId = 0;
    int result = 0;
    std::map<int, ControlState> controls;  // the controls as the dialog ended
};

// The test backend. Constructing it installs it as the current toolkit and
// its virtual clock as the application clock; destroying it removes both.
// Nothing happens by itself: posted work runs in RunUntilIdle(), timers fire
// in AdvanceTime() and, once the clock has moved past them inside a long task,
// in the task's ProcessPendingEvents(); dialogs and message boxes answer from
// queued scripts.
// Anything the test did not expect is reported through onUnexpected (tests
// set it to ADD_FAILURE) and kept in Unexpected().
class HeadlessToolkit : public Toolkit {
public:
    using DialogScript = std::function<int(Dialog&)>;
    using MessageBoxScript = std::function<int(const MessageBoxShown&)>;
    using FileDialogScript = std::function<bool(FileDialogRequest&)>;
    using FontDialogScript = std::function<bool(FontChoice&)>;
    using PopupMenuScript = std::function<int(const MenuItem&)>;
    using PrintDialogScript = std::function<bool(PrintInfo&)>;
    using PrintPreviewScript = std::function<PreviewEnd(const PrintRun&)>;

    HeadlessToolkit();
    ~HeadlessToolkit() override;
    HeadlessToolkit(const HeadlessToolkit&) = delete;
    HeadlessToolkit& operator=(const HeadlessToolkit&) = delete;

    VirtualClock& Clock() { return m_clock; }

    // Failures.
    std::function<void(const std::string&)> onUnexpected;
    const std::vector<std::string>& Unexpected() const { return m_unexpected; }

    // Dialogs. When a dialog of the template runs, the next script queued for
    // it runs after OnInitDialog. It may read and set controls through the
    // dialog's accessors and press buttons with
    // dialog.OnControl(id, notify::kClicked); if the dialog still runs
    // afterwards, it ends with the script's result. A dialog without a
    // script is unexpected and ends with kIdCancel.
    void ExpectDialog(int templateId, DialogScript script);
    const std::vector<DialogRun>& DialogRuns() const { return m_dialogRuns; }
    std::vector<int> DialogIds() const;  // template ids of DialogRuns(), in order
    int PendingDialogScripts() const;

    // Message boxes, answered in the order queued. With text given, the box
    // must show exactly that text. A script sees the box and returns the
    // answer; it may do what a user could while the box is up (timers, ...).
    // An unexpected box answers kIdOk (OK-only), kIdNo (yes/no) or kIdCancel.
    void ExpectMessageBox(int answer, std::string text = {});
    void ExpectMessageBox(MessageBoxScript script);
    const std::vector<MessageBoxShown>& MessageBoxes() const { return m_messageBoxes; }
    // The texts of the message boxes shown, in order.
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const MessageBoxShown& box : m_messageBoxes)
            texts.push_back(box.text);
        return texts;
    }
    int PendingMessageBoxes() const { return static_cast<int>(m_boxScripts.size()); }

    // File dialogs, answered in the order queued. A script sees the request
    // with path preset to ProposedPath() and the filter index in range; it may set both, and
    // returns true for OK, false for Cancel. On OK the default extension is
    // added and the request's accept hook runs on the path; when the hook
    // refuses, the dialog stays open and the next script answers it. A dialog
    // without a script, or confirmed without a name, is unexpected and cancels.
    void ExpectFileDialog(FileDialogScript script);
    const std::vector<FileDialogShown>& FileDialogs() const { return m_fileDialogs; }
    int PendingFileDialogs() const { return static_cast<int>(m_fileScripts.size()); }

    // Font dialogs, answered in the order queued: a script sees the choice
    // preselected, may change it and returns true for OK, false for Cancel.
    // A font dialog without a script is unexpected and cancels.
    void ExpectFontDialog(FontDialogScript script);
    const std::vector<FontChoice>& FontDialogs() const { return m_fontDialogs; }  // as preselected
    int PendingFontDialogs() const { return static_cast<int>(m_fontScripts.size()); }
    // Every face is installed unless set otherwise here.
    void SetFontFaceAvailable(const std::string& face, bool available);

    // Popup menus, answered in the order queued: a script sees the popup and
    // returns the command chosen (0 dismisses it). A popup without a script
    // is unexpected and dismissed.
    void ExpectPopupMenu(PopupMenuScript script);
    const std::vector<PopupMenuShown>& PopupMenus() const { return m_popupMenus; }
    int PendingPopupMenus() const { return static_cast<int>(m_popupScripts.size()); }

    // Printing. A print dialog's script sees the run's range, may narrow
    // fromPage and toPage and returns true to print; the pages are then
    // drawn and recorded. A preview draws every page, then its script sees
    // the run and returns how the window was left. A print dialog without a
    // script is unexpected and cancels; a preview without one closes.
    void ExpectPrintDialog(PrintDialogScript script);
    void ExpectPrintPreview(PrintPreviewScript script);
    const std::vector<PrintRun>& PrintRuns() const { return m_printRuns; }
    int PendingPrintScripts() const {
        return static_cast<int>(m_printScripts.size() + m_previewScripts.size());
    }
    // The page setups the program opened: for each, whether it asked for
    // landscape paper.
    const std::vector<bool>& PageSetups() const { return m_pageSetups; }
    // The printable area of the printer's page, the canvas of each page
    // (default 4800 × 6600); the same whatever the paper's orientation.
    void SetPrintableArea(Size printable) { m_printable = printable; }

    // Progress dialogs. Every step a dialog shows is recorded; the user presses
    // Cancel once a dialog shows the step given here (0: never).
    struct ProgressShown {
        std::string title;
        int step = 0;
        int steps = 0;
        std::string text;
    };
    void CancelProgressAtStep(int step) { m_cancelProgressAt = step; }
    const std::vector<ProgressShown>& ProgressSteps() const { return m_progressSteps; }
    int ProgressDialogsOpened() const { return m_progressDialogs; }

    // Modifier keys: none is held unless set here.
    void SetKeyHeld(int key, bool held);

    // Key presses at times of the virtual clock, as a user presses them
    // whatever the program is doing: the key reaches the view's OnKeyDown
    // once the clock gets there, inside a task as between tasks, unless a
    // key hold lives; then it waits, as the key holds of a real display
    // keep keys, and reaches the view after the keys held before it, one at
    // a time from the event loop. Escape pressed during a hold cancels the
    // task instead. The view must outlive the press.
    void PressKeyAt(std::uint64_t atMs, View& view, int key);
    // A key held down from atMs to releaseAtMs: its press, then a repeat
    // every kRepeatMs once it has been down kRepeatDelayMs, then its release.
    static constexpr std::uint64_t kRepeatDelayMs = 660;
    static constexpr std::uint64_t kRepeatMs = 40;
    void HoldKeyAt(std::uint64_t atMs, std::uint64_t releaseAtMs, View& view, int key);
    int PendingKeyPresses() const { return static_cast<int>(m_keyPresses.size()); }

    // Event loop. RunEventLoop runs the queued user actions one by one, each
    // followed by RunUntilIdle(), until QuitEventLoop; running out of actions
    // without a quit is unexpected and returns -1.
    void RunUntilIdle();
    void QueueUserAction(std::function<void()> action);
    int PendingUserActions() const { return static_cast<int>(m_userActions.size()); }
    // The code of the last QuitEventLoop (also when no loop was running).
    std::optional<int> LastQuitCode() const { return m_lastQuitCode; }

    // Timers. AdvanceTime moves the clock, firing due timers in time order,
    // each firing followed by RunUntilIdle(). A timer that is late (the clock
    // moved on inside a callback) fires once, as window timers do.
    void AdvanceTime(std::uint64_t milliseconds);
    void FailNextTimer() { m_failNextTimer = true; }
    int ActiveTimerCount() const { return static_cast<int>(m_timers.size()); }

    // Peers.
    HeadlessMainFramePeer* MainFrame() const { return m_mainFrame; }  // the newest
    static HeadlessViewPeer& PeerOf(View& view);                      // view must be created
    static RecordingSurface& SurfaceOf(View& view) { return PeerOf(view).Recording(); }
    static HeadlessDialogPeer& PeerOf(Dialog& dialog);  // while the dialog runs
    // The client size of views created from now on (default 800 × 600).
    void SetDefaultViewSize(Size size) { m_defaultViewSize = size; }
    int SplittersCreated() const { return m_splitters; }

    // The in-memory profile of a key; it lives as long as the toolkit.
    MemoryProfile& ProfileFor(const std::string& key);

    int WaitCursorDepth() const { return m_waitDepth; }

    // Reports an unexpected event (also used by the peers).
    void ReportUnexpected(const std::string& what);

    // Toolkit
    std::unique_ptr<MainFramePeer> CreateMainFrame(MdiFrame& frame) override;
    std::unique_ptr<ChildFramePeer> CreateChildFrame(MdiFrame& main, MdiChildFrame& child) override;
    std::unique_ptr<ViewPeer> CreateView(FrameWindow& frame, View& view) override;
    void SplitterCreated(FrameWindow& frame, Splitter& splitter) override;
    int RunDialog(Dialog& dialog) override;
    int ShowMessageBox(Window* owner, const std::string& text, const std::string& caption,
                       unsigned style) override;
    void Post(std::function<void()> task) override;
    int RunEventLoop() override;
    void QuitEventLoop(int exitCode) override;
    // Runs the posted work (RunUntilIdle) and the timers that are due by now,
    // as a real event loop does inside a long task; the user's queued actions
    // wait for the event loop.
    void ProcessPendingEvents() override;
    int StartTimer(unsigned milliseconds, std::function<void()> callback) override;
    void StopTimer(int handle) override;
    std::unique_ptr<Profile> OpenProfile(const std::string& key) override;
    void BeginWaitCursor() override { ++m_waitDepth; }
    void EndWaitCursor() override;
    bool ChooseFont(Window* owner, FontChoice& choice) override;
    bool IsFontFaceAvailable(const std::string& face) override;
    bool RunFileDialog(Window* owner, FileDialogRequest& request) override;
    int TrackPopupMenu(Window* owner, const MenuItem& popup, Point screenPoint) override;
    bool IsKeyHeld(int key) const override { return m_heldKeys.count(key) != 0; }
    void BeginKeyHold() override;
    void EndKeyHold() override;
    bool CancelKeyPressed() const override { return m_cancelKeyPressed; }
    void DropHeldKeys() override { m_keysWaiting.Clear(); }
    std::unique_ptr<ProgressPeer> CreateProgress(const std::string& title,
                                                 const std::string& cancelText) override;
    bool RunPrint(Window* owner, const std::string& documentName, PrintInfo& info,
                  const PageDrawer& drawPage) override;
    void RunPageSetup(Window*, bool landscape) override { m_pageSetups.push_back(landscape); }
    PreviewEnd RunPrintPreview(Window* owner, const std::string& documentName, PrintInfo& info,
                               const PageDrawer& drawPage) override;

private:
    struct Timer {
        std::uint64_t due = 0;
        std::uint64_t interval = 0;
        std::function<void()> callback;
        bool firing = false;  // its callback runs: it does not fire again inside it
    };
    // Fires the timers due by target in time order, moving the clock to each.
    void FireTimersDueBy(std::uint64_t target);
    struct KeyPress {
        View* view = nullptr;
        int key = 0;
        bool autoRepeat = false;
        bool release = false;

        bool SameKeyAs(const KeyPress& other) const {
            return view == other.view && key == other.key;
        }
        bool IsAutoRepeat() const { return autoRepeat; }
        bool IsRelease() const { return release; }
    };
    // The key reaches its view, or waits while a key hold lives or keys wait.
    void DeliverKey(const KeyPress& press);
    static void HandKeyTo(const KeyPress& press);
    void DeliverLater();
    void DeliverNext();
    struct BoxScript {
        std::optional<std::string> text;
        MessageBoxScript script;
    };

    int DefaultAnswer(unsigned style) const;
    void DrawPages(PrintRun& run, PrintInfo& info, const PageDrawer& drawPage);

    VirtualClock m_clock;
    std::vector<std::string> m_unexpected;
    std::map<int, std::deque<DialogScript>> m_dialogScripts;
    std::vector<DialogRun> m_dialogRuns;
    std::deque<BoxScript> m_boxScripts;
    std::vector<MessageBoxShown> m_messageBoxes;
    std::deque<FileDialogScript> m_fileScripts;
    std::vector<FileDialogShown> m_fileDialogs;
    std::deque<FontDialogScript> m_fontScripts;
    std::vector<FontChoice> m_fontDialogs;
    std::map<std::string, bool> m_fontFaces;
    std::deque<PopupMenuScript> m_popupScripts;
    std::vector<PopupMenuShown> m_popupMenus;
    std::set<int> m_heldKeys;
    std::multimap<std::uint64_t, KeyPress> m_keyPresses;  // to come, by time
    int m_keyHolds = 0;
    bool m_cancelKeyPressed = false;
    bool m_deliveryPosted = false;
    HeldKeys<KeyPress> m_keysWaiting;  // pressed while a hold lives, or behind those
    std::deque<PrintDialogScript> m_printScripts;
    std::deque<PrintPreviewScript> m_previewScripts;
    std::vector<PrintRun> m_printRuns;
    std::vector<bool> m_pageSetups;
    Size m_printable{4800, 6600};
    std::deque<std::function<void()>> m_tasks;
    int m_cancelProgressAt = 0;
    std::vector<ProgressShown> m_progressSteps;
    int m_progressDialogs = 0;
    std::deque<std::function<void()>> m_userActions;
    std::optional<int> m_quitCode;  // set by QuitEventLoop inside RunEventLoop
    std::optional<int> m_lastQuitCode;
    int m_loopDepth = 0;
    std::map<int, Timer> m_timers;
    int m_nextTimer = 1;
    bool m_failNextTimer = false;
    HeadlessMainFramePeer* m_mainFrame = nullptr;
    Size m_defaultViewSize{800, 600};
    int m_splitters = 0;
    std::map<std::string, MemoryProfile> m_profiles;
    int m_waitDepth = 0;
};

}  // namespace platform::headless
