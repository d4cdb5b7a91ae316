#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/qt/qt_key_hold.h"
#include "platform/qt/qt_print.h"
#include "platform/toolkit.h"

class QApplication;

namespace platform::qt {

class QtPrintPreviewWindow;
class TimerHost;

// The Qt Widgets backend: owns the application object of Qt, realises the
// program's windows and dialogs as widgets, runs the event loop and its
// timers, and keeps profiles in INI files.
class QtToolkit : public Toolkit {
public:
    QtToolkit(int& argc, char** argv);
    ~QtToolkit() override;
    QtToolkit(const QtToolkit&) = delete;
    QtToolkit& operator=(const QtToolkit&) = delete;

    // Tests: modal windows answered without a user. A dialog of the template
    // is realised and initialised, then the script reads what it likes
    // through the dialog and returns the id of the button to click. A null
    // script lets the user answer again.
    using DialogScript = std::function<int(Dialog& dialog)>;
    void SetDialogScript(int templateId, DialogScript script);
    // Every message box returns what the script answers instead of showing
    // (a null script shows them again).
    using MessageBoxScript = std::function<int(const std::string& text, unsigned style)>;
    void SetMessageBoxScript(MessageBoxScript script);
    // Every file dialog answers from the script instead of showing (a null
    // script shows them again). The script sees the request with path preset
    // to ProposedPath(), may set path and filterIndex, and returns true
    // for OK; the default extension is then added and the accept hook asked,
    // whose veto cancels.
    using FileDialogScript = std::function<bool(FileDialogRequest& request)>;
    void SetFileDialogScript(FileDialogScript script);

    // Print runs write a PDF file instead of showing the print dialog (a
    // null script shows it again): the script sees the run's range, may
    // narrow it and returns the file's path; an empty path cancels.
    using PrintScript = std::function<std::string(PrintInfo& info)>;
    void SetPrintScript(PrintScript script);
    // The preview window is shown and its pages drawn, then the script says
    // how it was left instead of the user (a null script lets the user).
    using PreviewScript = std::function<PreviewEnd(QtPrintPreviewWindow& window)>;
    void SetPreviewScript(PreviewScript script);
    // The script answers the page setup dialog instead of the user (true
    // for OK, with the dialog's printer set up as chosen); a null script
    // lets the user. The choice of
    // the session is forgotten with ForgetPageSetup.
    using PageSetupScript = std::function<bool(QPageSetupDialog& dialog)>;
    void SetPageSetupScript(PageSetupScript script);
    void ForgetPageSetup();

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
    void ProcessPendingEvents() override;
    void ProcessEventsExceptInput() override;
    std::unique_ptr<ProgressPeer> CreateProgress(const std::string& title,
                                                 const std::string& cancelText) override;
    int StartTimer(unsigned milliseconds, std::function<void()> callback) override;
    void StopTimer(int handle) override;
    std::unique_ptr<Profile> OpenProfile(const std::string& key) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    bool ChooseFont(Window* owner, FontChoice& choice) override;
    bool IsFontFaceAvailable(const std::string& face) override;
    bool RunFileDialog(Window* owner, FileDialogRequest& request) override;
    int TrackPopupMenu(Window* owner, const MenuItem& popup, Point screenPoint) override;
    bool IsKeyHeld(int key) const override;
    void CommandStatesChanged() override;
    void BeginKeyHold() override;
    void EndKeyHold() override;
    bool CancelKeyPressed() const override { return m_keyHolder.CancelPressed(); }
    void DropHeldKeys() override { m_keyHolder.DropKeys(); }
    bool RunPrint(Window* owner, const std::string& documentName, PrintInfo& info,
                  const PageDrawer& drawPage) override;
    PreviewEnd RunPrintPreview(Window* owner, const std::string& documentName, PrintInfo& info,
                               const PageDrawer& drawPage) override;
    void RunPageSetup(Window* owner, bool landscape) override;

private:
    // Modal windows show the normal pointer over a wait cursor.
    class ModalCursor;

    std::unique_ptr<QApplication> m_application;
    KeyHolder m_keyHolder;
    std::unique_ptr<TimerHost> m_timers;
    std::map<int, DialogScript> m_dialogScripts;
    MessageBoxScript m_messageBoxScript;
    FileDialogScript m_fileDialogScript;
    PrintScript m_printScript;
    PreviewScript m_previewScript;
    PageSetupScript m_pageSetupScript;
    PageSetup m_pageSetup;  // the paper and orientation chosen for the session
    int m_waitDepth = 0;
    bool m_looping = false;
};

}  // namespace platform::qt
