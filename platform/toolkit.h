#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/canvas.h"
#include "platform/dialog.h"
#include "platform/main_frame.h"
#include "platform/print_job.h"
#include "platform/progress.h"
#include "platform/resources.h"
#include "platform/window.h"

namespace platform {

class Clock;
class Profile;
class ProgressPeer;
class Splitter;
class View;
struct FileDialogRequest;
struct FontChoice;

// The native side of a view: a backing surface the size of its client area,
// scrolling, and showing the surface. Input reaches the view's On* handlers
// from the backend. When the client area changes size the backend resizes
// the surface, calls OnSize and Invalidate(); when the user scrolls, it
// calls Invalidate() (the pass draws at the new scroll position).
class ViewPeer : public WindowPeer {
public:
    // The surface the view's canvases draw on (resized to the client area).
    virtual Surface& BackingSurface() = 0;
    // Called before each draw pass: a backend whose hidden window gave up its
    // surface's pixels gives them back once the window shows again.
    virtual void FitSurfaceToShownArea() {}
    virtual void SetScrollSizes(Size total, Size page, Size line) = 0;
    virtual Point ScrollPosition() const = 0;
    virtual void ScrollTo(Point position) = 0;
};

// The native side of the main frame; it reads the bars' state from the frame
// when told that it changed.
class MainFramePeer : public WindowPeer {
public:
    virtual void MenuChanged() = 0;    // the frame's CurrentMenuId() changed
    virtual void BarsChanged() = 0;    // a bar was added, shown, hidden or changed
    virtual void StatusChanged() = 0;  // a status pane's text changed
    virtual WindowPlacement GetPlacement() const = 0;
    virtual void SetPlacement(const WindowPlacement& placement) = 0;
    virtual void ShowWindow(int showCommand) = 0;
    // The docking layout of the bars, opaque to the core, kept in the profile.
    virtual std::string SaveDockLayout() const = 0;
    virtual void RestoreDockLayout(const std::string& layout) = 0;
    // The core made the child active. A backend whose user activates a child
    // calls MdiFrame::ActivateChild, which calls this back for that child.
    virtual void ActivateChild(MdiChildFrame& child) = 0;
    virtual void ArrangeChildren(int command) = 0;  // cascade, tile, arrange icons
};

// The native side of a child frame; its views are placed by the backend
// (one view, or the panes of a splitter).
class ChildFramePeer : public WindowPeer {
public:
    virtual void ClientChanged() = 0;  // views or splitter panes were created
};

// Everything the platform core asks of a backend (Qt, or headless for tests).
class Toolkit {
public:
    virtual ~Toolkit() = default;

    // Main window, child frames and views.
    virtual std::unique_ptr<MainFramePeer> CreateMainFrame(MdiFrame& frame) = 0;
    virtual std::unique_ptr<ChildFramePeer> CreateChildFrame(MdiFrame& main,
                                                             MdiChildFrame& child) = 0;
    virtual std::unique_ptr<ViewPeer> CreateView(FrameWindow& frame, View& view) = 0;
    virtual void SplitterCreated(FrameWindow& frame, Splitter& splitter) = 0;

    // Modal UI. RunDialog realises the template, calls dialog.OnInitDialog()
    // and runs until the dialog ends; returns its result.
    virtual int RunDialog(Dialog& dialog) = 0;
    virtual int ShowMessageBox(Window* owner, const std::string& text, const std::string& caption,
                               unsigned style) = 0;

    // Event loop.
    virtual void Post(std::function<void()> task) = 0;
    virtual int RunEventLoop() = 0;
    // Ends the running event loop with the code; with no loop running it does nothing.
    virtual void QuitEventLoop(int exitCode) = 0;
    // Runs the events that are waiting (repaints, input, posted work) and
    // returns, for a long task that keeps its window alive.
    virtual void ProcessPendingEvents() {}
    // The same without user input (repaints, timers and posted work only):
    // for a task whose windows must stay painted but must not take commands.
    virtual void ProcessEventsExceptInput() { ProcessPendingEvents(); }
    // What a command's state depends on changed outside a command (a timer's
    // work): the bars ask the commands again once the event loop is idle.
    virtual void CommandStatesChanged() {}
    // Key holds (platform/progress.h): while one lives, the keys the user
    // presses for the program's windows wait, and reach them in order once
    // the last hold has ended.
    virtual void BeginKeyHold() {}
    virtual void EndKeyHold() {}
    // Whether the user pressed a key that cancels the task (Escape) since
    // the outermost hold began.
    virtual bool CancelKeyPressed() const { return false; }
    // The task was cancelled: the keys held meanwhile are not meant for after it.
    virtual void DropHeldKeys() {}
    // A modeless progress dialog over the main window (platform/progress.h);
    // null from a backend without one.
    virtual std::unique_ptr<ProgressPeer> CreateProgress(const std::string& title,
                                                         const std::string& cancelText) {
        (void)title;
        (void)cancelText;
        return nullptr;
    }

    // Timers: returns a handle (0 on failure); the callback runs from the loop.
    virtual int StartTimer(unsigned milliseconds, std::function<void()> callback) = 0;
    virtual void StopTimer(int handle) = 0;

    // The profile stored under a key of the run.
    virtual std::unique_ptr<Profile> OpenProfile(const std::string& key) = 0;

    // The wait cursor (nested calls count).
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;

    // The font dialog (platform/font_dialog.h). A backend without one cancels
    // and maps every face.
    virtual bool ChooseFont(Window* owner, FontChoice& choice) {
        (void)owner;
        (void)choice;
        return false;
    }
    virtual bool IsFontFaceAvailable(const std::string& face) {
        (void)face;
        return true;
    }

    // The file dialog (platform/file_dialog.h): true with the chosen path and
    // filter index in request. A backend without one cancels.
    virtual bool RunFileDialog(Window* owner, FileDialogRequest& request) {
        (void)owner;
        (void)request;
        return false;
    }

    // Printing (platform/print_job.h). RunPrint shows the print dialog on
    // info's page range, narrows fromPage and toPage to the user's choice and
    // draws those pages; false when the user cancelled or the printer failed.
    // RunPrintPreview shows the preview window of the default printer, which
    // draws the pages as often as it needs them. A backend without a printer
    // refuses both.
    virtual bool RunPrint(Window* owner, const std::string& documentName, PrintInfo& info,
                          const PageDrawer& drawPage) {
        (void)owner;
        (void)documentName;
        (void)info;
        (void)drawPage;
        return false;
    }
    virtual PreviewEnd RunPrintPreview(Window* owner, const std::string& documentName,
                                       PrintInfo& info, const PageDrawer& drawPage) {
        (void)owner;
        (void)documentName;
        (void)info;
        (void)drawPage;
        return PreviewEnd::Closed;
    }
    // The system's page setup dialog on the orientation the pages print in,
    // which stays: the paper chosen there holds for the session's later
    // print runs and previews.
    virtual void RunPageSetup(Window* owner, bool landscape) {
        (void)owner;
        (void)landscape;
    }

    // A popup menu tracked at a screen point: the command chosen, 0 when the
    // menu was dismissed. The command is the caller's to route.
    virtual int TrackPopupMenu(Window* owner, const MenuItem& popup, Point screenPoint) {
        (void)owner;
        (void)popup;
        (void)screenPoint;
        return 0;
    }

    // Whether a modifier key (platform::key::kShift, kControl) is held as the
    // input being handled was sent.
    virtual bool IsKeyHeld(int key) const {
        (void)key;
        return false;
    }
};

Toolkit& CurrentToolkit();
void SetToolkit(Toolkit* toolkit);

// Shows the wait cursor while it lives.
class WaitCursor {
public:
    WaitCursor() { CurrentToolkit().BeginWaitCursor(); }
    ~WaitCursor() { CurrentToolkit().EndWaitCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace platform
