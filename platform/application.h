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
class Application : public CommandTarget {
public:
    Application();
    ~Application() override;

    virtual bool InitInstance() = 0;
    // Returns the exit code; the base saves the recent-file list.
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

    // Empty command line: File New. A path: open that file.
    bool ProcessShellCommand(const std::string& commandLinePath = {});
    virtual Document* OpenDocumentFile(const std::string& path);
    void OnFileNew();
    void OnFileOpen();
    void CloseAllDocuments();

    // The caption of the application's message boxes (the main window's title).
    const std::string& AppTitle() const { return m_appTitle; }
    void SetAppTitle(const std::string& title) { m_appTitle = title; }
    int AppMessageBox(const std::string& text, unsigned style = 0);

    // When ExitInstance asks for it, the program shows its start again
    // instead of ending (the original relaunched its own executable).
    void RequestRelaunch() { m_relaunch = true; }
    bool RelaunchRequested() const { return m_relaunch; }

    bool OnCommand(int id) override;
    bool OnUpdateCommand(CommandUi& ui) override;
    bool HasCommandHandler(int id) const override;

private:
    std::vector<std::unique_ptr<DocTemplate>> m_templates;
    std::unique_ptr<MdiFrame> m_mainWindow;
    std::string m_registryKey;
    std::unique_ptr<Profile> m_profile;
    std::unique_ptr<RecentFiles> m_recentFiles;
    std::string m_appTitle;
    bool m_relaunch = false;
};

// The running application (the original's AfxGetApp); null outside a run.
Application* AppInstance();

// Runs the program: makes the application, runs InitInstance, the event loop
// and ExitInstance; while the application asks for a relaunch, changes back to
// the start directory and does it all again. Returns the exit code.
int RunApplication(const std::function<std::unique_ptr<Application>()>& makeApplication);

}  // namespace platform
