/*
 * Carries out the program's requests for windows, modal dialogs, printing, timers and events with
 * Qt Widgets. A modal call mostly takes the same steps: a script set beforehand may answer it,
 * otherwise a ModalCursor covers the wait cursor with an arrow, ModalParentFor picks the parent
 * widget and a Qt window runs. m_waitDepth, changed by BeginWaitCursor and EndWaitCursor, tells
 * those calls whether the arrow is needed, and m_pageSetup is shared by page setup, printing and
 * preview. The QApplication must exist before the rest is used, so it is built first and destroyed
 * last.
 */
#include "platform/qt/qt_toolkit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QMetaObject>

#include "platform/keys.h"
#include "platform/qt/qt_child_frame.h"
#include "platform/qt/qt_command_watch.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_drawn_images.h"
#include "platform/qt/qt_file_dialog.h"
#include "platform/qt/qt_font_dialog.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_main_frame.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_popup_menu.h"
#include "platform/qt/qt_print.h"
#include "platform/qt/qt_print_preview.h"
#include "platform/qt/qt_profile.h"
#include "platform/qt/qt_progress.h"
#include "platform/qt/qt_scroll_bars.h"
#include "platform/qt/qt_timers.h"
#include "platform/qt/qt_tool_icons.h"
#include "platform/qt/qt_translations.h"
#include "platform/qt/qt_view.h"

namespace platform::qt {

namespace {

constexpr int kIconSize = 32;

}  // namespace

// Qt keeps override cursors on a stack: the arrow pushed here covers the wait cursor, and popping
// it uncovers the wait cursor again. As a local object the guard does this on every way out of a
// modal call.
class QtToolkit::ModalCursor {
public:
    explicit ModalCursor(bool waiting) : m_waiting(waiting) {
        if (m_waiting)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~ModalCursor() {
        if (m_waiting)
            QApplication::restoreOverrideCursor();
    }
    ModalCursor(const ModalCursor&) = delete;
    ModalCursor& operator=(const ModalCursor&) = delete;

private:
    // Kept from construction, so that the destructor pops exactly when the constructor pushed,
    // even if m_waitDepth changed while the window was up.
    bool m_waiting;
};

// The application is initialised before the timer host because the header declares it first;
// swapping the members there would break this. Icon, theme, scroll bars and translations are set
// here, before this toolkit can create a window.
QtToolkit::QtToolkit(int& argc, char** argv)
    : m_application(std::make_unique<QApplication>(argc, argv)),
      m_timers(std::make_unique<TimerHost>()) {
    // The program decides when the run ends (between the start dialog and the
    // main window no window is open): Qt does not end the loop by itself, when
    // the last window closes or the last event-loop lock goes.
    QApplication::setQuitOnLastWindowClosed(false);
    QCoreApplication::setQuitLockEnabled(false);
    QApplication::setWindowIcon(QIcon(ProgramIcon(kIconSize)));
    UseToolIconTheme();
    UseClearScrollBars();
    UseQtTranslations(CurrentLanguage());
}

// Windows the program let go are deleted later; that must happen while Qt still runs.
QtToolkit::~QtToolkit() {
    // The timer host goes first; a StopTimer call made during the deletions below finds null and
    // does nothing.
    m_timers.reset();
    // No event loop will run again to carry out deleteLater requests, so they are carried out
    // here; the null receiver means those of all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void QtToolkit::SetDialogScript(int templateId, DialogScript script) {
    if (script) {
        m_dialogScripts[templateId] = std::move(script);
    } else {
        // Erasing instead of storing a null script keeps each script in the map callable, so
        // RunDialog only has to look for an entry.
        m_dialogScripts.erase(templateId);
    }
}

void QtToolkit::SetMessageBoxScript(MessageBoxScript script) {
    m_messageBoxScript = std::move(script);
}

void QtToolkit::SetFileDialogScript(FileDialogScript script) {
    m_fileDialogScript = std::move(script);
}

std::unique_ptr<MainFramePeer> QtToolkit::CreateMainFrame(MdiFrame& frame) {
    return std::make_unique<QtMainFramePeer>(frame);
}

std::unique_ptr<ChildFramePeer> QtToolkit::CreateChildFrame(MdiFrame& main, MdiChildFrame& child) {
    // The child needs the MDI area of a main frame realised by this backend. With no such peer, or
    // no area, the caller gets null instead of a child window.
    auto* mainPeer = dynamic_cast<QtMainFramePeer*>(main.GetFramePeer());
    QMdiArea* area = mainPeer ? mainPeer->MdiArea() : nullptr;
    if (!area)
        return nullptr;
    return std::make_unique<QtChildFramePeer>(child, *area);
}

std::unique_ptr<ViewPeer> QtToolkit::CreateView(FrameWindow& frame, View& view) {
    // WidgetOf gives null for a frame without a widget of this backend; the view's widget then has
    // no parent.
    return std::make_unique<QtViewPeer>(view, WidgetOf(&frame));
}

void QtToolkit::SplitterCreated(FrameWindow& frame, Splitter& splitter) {
    // Only child frames take a splitter; for a frame with another peer, or none, the call does
    // nothing.
    if (auto* peer = dynamic_cast<QtChildFramePeer*>(frame.Peer()))
        peer->SetSplitter(splitter);
}

int QtToolkit::RunDialog(Dialog& dialog) {
    const DialogTemplate* dialogTemplate = Resources().Dialog(dialog.TemplateId());
    if (!dialogTemplate)
        return -1;  // no dialog without its template: the caller sees a failure
    auto owned =
        std::make_unique<QtDialogPeer>(dialog, *dialogTemplate, ModalParentFor(dialog.Owner()));
    // The dialog takes ownership in the next statement, but the peer stays at its address, so the
    // reference still serves Answer or Run below.
    QtDialogPeer& peer = *owned;
    dialog.AttachPeer(std::move(owned));
    const ModalCursor cursor(m_waitDepth > 0);
    // The peer is attached before this call, so the dialog can reach it while initialising. The
    // script is looked up afterwards and therefore reads an initialised dialog.
    dialog.OnInitDialog();
    const auto script = m_dialogScripts.find(dialog.TemplateId());
    if (script != m_dialogScripts.end())
        return peer.Answer(script->second(dialog));
    return peer.Run();
}

int QtToolkit::ShowMessageBox(Window* owner, const std::string& text, const std::string& caption,
                              unsigned style) {
    // The box holds the event loop: the bars behind it show what holds now.
    CommandWatch::RefreshAll();
    if (m_messageBoxScript)
        return m_messageBoxScript(text, style);
    const ModalCursor cursor(m_waitDepth > 0);
    return RunMessageBox(ModalParentFor(owner), text, caption, style);
}

bool QtToolkit::ChooseFont(Window* owner, FontChoice& choice) {
    const ModalCursor cursor(m_waitDepth > 0);
    return RunQtFontDialog(ModalParentFor(owner), choice);
}

bool QtToolkit::IsFontFaceAvailable(const std::string& face) {
    return IsFaceAvailable(face);
}

bool QtToolkit::RunFileDialog(Window* owner, FileDialogRequest& request) {
    if (m_fileDialogScript) {
        // The script starts from the proposed path and a settled filter index, and may change
        // both. The index is therefore settled again afterwards, before the accept hook sees the
        // path. After a veto the request keeps the changed path although the result is false.
        request.path = ProposedPath(request);
        request.filterIndex = EffectiveFilterIndex(request);
        if (!m_fileDialogScript(request) || request.path.empty())
            return false;
        request.path = WithDefaultExtension(request.path, request.defaultExtension);
        request.filterIndex = EffectiveFilterIndex(request);
        return !request.accept || request.accept(request.path);
    }
    const ModalCursor cursor(m_waitDepth > 0);
    return RunQtFileDialog(ModalParentFor(owner), request);
}

int QtToolkit::TrackPopupMenu(Window* owner, const MenuItem& popup, Point screenPoint) {
    const ModalCursor cursor(m_waitDepth > 0);
    return RunPopupMenu(ModalParentFor(owner), popup, QPoint(screenPoint.x, screenPoint.y));
}

// The modifiers as they were when the event being handled was sent, not as
// they are now, so a handler sees the keys that went with its input.
void QtToolkit::SetPrintScript(PrintScript script) {
    m_printScript = std::move(script);
}

void QtToolkit::SetPreviewScript(PreviewScript script) {
    m_previewScript = std::move(script);
}

bool QtToolkit::RunPrint(Window* owner, const std::string& documentName, PrintInfo& info,
                         const PageDrawer& drawPage) {
    if (m_printScript) {
        const std::string path = m_printScript(info);
        // An empty path ends the run before PrintToPdf is called, so nothing is written; otherwise
        // the range the script left in info is the one printed.
        return !path.empty() && PrintToPdf(path, documentName, info, drawPage, m_pageSetup);
    }
    const ModalCursor cursor(m_waitDepth > 0);
    return RunQtPrint(ModalParentFor(owner), documentName, info, drawPage, m_pageSetup);
}

PreviewEnd QtToolkit::RunPrintPreview(Window* owner, const std::string& documentName,
                                      PrintInfo& info, const PageDrawer& drawPage) {
    // The preview script is handed on rather than run here, because the window is shown in either
    // case; the arrow cursor therefore applies to scripted previews too.
    const ModalCursor cursor(m_waitDepth > 0);
    return RunQtPrintPreview(ModalParentFor(owner), documentName, info, drawPage, m_pageSetup,
                             m_previewScript);
}

void QtToolkit::SetPageSetupScript(PageSetupScript script) {
    m_pageSetupScript = std::move(script);
}

void QtToolkit::ForgetPageSetup() {
    m_pageSetup.reset();
}

void QtToolkit::RunPageSetup(Window* owner, bool landscape) {
    const ModalCursor cursor(m_waitDepth > 0);
    RunQtPageSetup(ModalParentFor(owner), m_pageSetup, landscape, m_pageSetupScript);
}

bool QtToolkit::IsKeyHeld(int key) const {
    // Only Shift and Control can be asked for; any other key counts as not held.
    const Qt::KeyboardModifiers modifiers = m_keyHolder.Modifiers();
    if (key == key::kShift)
        return modifiers.testFlag(Qt::ShiftModifier);
    if (key == key::kControl)
        return modifiers.testFlag(Qt::ControlModifier);
    return false;
}

void QtToolkit::CommandStatesChanged() {
    CommandWatch::AllDue();
}

// A task pumps events without the event loop running out of work: the
// commands' states are brought up to date as it starts and once it has ended.
void QtToolkit::BeginKeyHold() {
    // Read before Begin changes it: a task started while another already holds the keys does not
    // refresh the commands again. EndKeyHold tests after End for the same reason, so only the end
    // of the last hold refreshes.
    const bool outermost = !m_keyHolder.Holding();
    m_keyHolder.Begin();
    if (outermost)
        CommandWatch::RefreshAll();
}

void QtToolkit::EndKeyHold() {
    m_keyHolder.End();
    if (!m_keyHolder.Holding())
        CommandWatch::RefreshAll();
}

void QtToolkit::Post(std::function<void()> task) {
    // The queued connection makes the task run from a later round of event handling, never inside
    // Post, even when called on the same thread. The application is its context object, so a task
    // still waiting when the application goes is dropped.
    QMetaObject::invokeMethod(m_application.get(), std::move(task), Qt::QueuedConnection);
}

int QtToolkit::RunEventLoop() {
    // Set only around this loop, not around the modal ones, so that QuitEventLoop can tell whether
    // there is a main loop to end.
    m_looping = true;
    const int code = QApplication::exec();
    m_looping = false;
    return code;
}

void QtToolkit::ProcessPendingEvents() {
    QCoreApplication::processEvents();
}

void QtToolkit::ProcessEventsExceptInput() {
    // Key and mouse input is held back, not lost: Qt delivers it when events are next processed
    // without this flag.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

std::unique_ptr<ProgressPeer> QtToolkit::CreateProgress(const std::string& title,
                                                        const std::string& cancelText) {
    // No owner is given, so the parent is the modal window that is up, else the main window.
    return CreateQtProgress(ModalParentFor(nullptr), title, cancelText);
}

// Outside the loop there is nothing to end (the run sees its main window
// closed); Qt would otherwise end the next modal loop at once.
void QtToolkit::QuitEventLoop(int exitCode) {
    if (m_looping)
        QApplication::exit(exitCode);
}

int QtToolkit::StartTimer(unsigned milliseconds, std::function<void()> callback) {
    return m_timers->Start(milliseconds, std::move(callback));
}

void QtToolkit::StopTimer(int handle) {
    if (m_timers)
        m_timers->Stop(handle);
}

std::unique_ptr<Profile> QtToolkit::OpenProfile(const std::string& key) {
    return std::make_unique<IniProfile>(key);
}

void QtToolkit::BeginWaitCursor() {
    // Each call pushes one cursor and each matching end pops one. After two begins and one end the
    // depth is 1 and the wait cursor still shows.
    ++m_waitDepth;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtToolkit::EndWaitCursor() {
    // An end without a begin is ignored; it would otherwise pop a cursor that someone else pushed
    // and take the depth below 0.
    if (m_waitDepth == 0)
        return;
    --m_waitDepth;
    QApplication::restoreOverrideCursor();
}

}  // namespace platform::qt
