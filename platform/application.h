#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/command.h"

namespace platform {

class DocTemplate;
class Document;
class MdiFrame;
class Profile;

// The recent-file list of a given size, kept in the profile's "Recent File List".
class RecentFiles {
public:
    explicit RecentFiles(int size) : m_size(size) {}
    int Size() const { return m_size; }
    const std::vector<std::string>& Entries() const { return m_entries; }
    // The newest entry goes first; a path already listed moves up; the
    // oldest entries beyond the size drop out. A list of size 0 keeps nothing.
    void Add(const std::string& path);
    void Remove(int index);
    void Load(const Profile& profile);
    void Save(Profile& profile) const;

private:
    int m_size;
    std::vector<std::string> m_entries;
};

// The application object: start-up and exit hooks, the registered document
// templates, the main window, the profile of the run and its recent files.
//
// Only one application exists at a time: it becomes AppInstance() when it is
// constructed and stops being it when destroyed (tests make one directly).
class Application : public CommandTarget {
public:
    Application();
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    virtual bool InitInstance() = 0;
    // Returns the exit code: the base saves the recent-file list and returns
    // the code the event loop ended with (1 when InitInstance failed).
    virtual int ExitInstance();

    // Templates registered here serve File New and File Open; the application owns them.
    void AddDocTemplate(std::unique_ptr<DocTemplate> docTemplate);
    const std::vector<std::unique_ptr<DocTemplate>>& DocTemplates() const { return m_templates; }

    // The profile key of the run ("Torvik QV ORX\XQV COMM"); opens the profile.
    void SetRegistryKey(const std::string& key);
    const std::string& RegistryKey() const { return m_registryKey; }
    void LoadStdProfileSettings(int recentFileCount);
    Profile& GetProfile();
    RecentFiles* GetRecentFiles() const { return m_recentFiles.get(); }

    void SetMainWindow(std::unique_ptr<MdiFrame> frame);
    MdiFrame* GetMainWindow() const { return m_mainWindow.get(); }
    // A main window was made and has not been closed.
    bool MainWindowOpen() const;

    // Empty command line: File New (command 57600 when the application
    // handles it, else OnFileNew); a document that fails to come up does not
    // fail the start, only a missing main window does. A path: open that
    // file; false when it does not open.
    bool ProcessShellCommand(const std::string& commandLinePath = {});
    // An open document of the same path is activated; otherwise the first
    // template opens the file.
    virtual Document* OpenDocumentFile(const std::string& path);
    // The first registered template's File New.
    void OnFileNew();
    // Asks every document (SaveModified); false when one refuses.
    bool SaveAllModified();
    void CloseAllDocuments();

    // The caption of the application's message boxes (the main window's title).
    // Unless set, the main window's title when it was set as main window.
    const std::string& AppTitle() const { return m_appTitle; }
    void SetAppTitle(const std::string& title) { m_appTitle = title; }
    // Owned by the main window; the caption is AppTitle().
    int AppMessageBox(const std::string& text, unsigned style = 0);

    // When ExitInstance asks for it, the program shows its start again in the
    // same process instead of ending, so that the user can pick another mode.
    void RequestRelaunch() { m_relaunch = true; }
    bool RelaunchRequested() const { return m_relaunch; }

    // The base handles the recent-file entries 57616..57631: each is enabled
    // while the list holds it and shows "&n path"; one that fails to open is
    // removed from the list. File New, Open and About are the program's to bind.
    bool OnCommand(int id) override;
    bool OnUpdateCommand(CommandUi& ui) override;
    bool HasCommandHandler(int id) const override;

private:
    friend int RunApplication(const std::function<std::unique_ptr<Application>()>&);

    std::vector<std::unique_ptr<DocTemplate>> m_templates;
    std::unique_ptr<MdiFrame> m_mainWindow;
    std::string m_registryKey;
    std::unique_ptr<Profile> m_profile;
    std::unique_ptr<RecentFiles> m_recentFiles;
    std::string m_appTitle;
    bool m_relaunch = false;
    int m_exitCode = 0;  // what the event loop ended with
};

// The one application object, for code that holds no reference to it; null
// when none exists.
Application* AppInstance();

// Runs the program: makes the application, runs InitInstance, the event loop
// until the main window has closed (or the loop ends with a code other than 0)
// and ExitInstance; while ExitInstance returns 0 and the application asks for
// a relaunch, changes back to the start directory and does it all again.
// When InitInstance fails, ExitInstance still runs (its relaunch request is
// ignored) and its code is returned. Returns the exit code.
int RunApplication(const std::function<std::unique_ptr<Application>()>& makeApplication);

}  // namespace platform
