/*
 * Holds a running program together: the current application, reachable through a global pointer,
 * owns the document templates, the main window, the profile and the recent-file list. A path from
 * the command line and a recent-file command both end in OpenDocumentFile, which looks through the
 * open documents before it asks the first template to open anything. LoadStdProfileSettings reads
 * the recent list from the profile and ExitInstance writes it back, so SetRegistryKey belongs
 * before the former.
 */
#include "platform/application.h"

#include "platform/command.h"
#include "platform/doc_template.h"
#include "platform/document.h"
#include "platform/main_frame.h"
#include "platform/message_box.h"
#include "platform/print_job.h"
#include "platform/profile.h"
#include "platform/toolkit.h"
#include "platform/view.h"

namespace platform {

namespace {

Application* g_application = nullptr;

int RecentIndex(int id) {
    return id - cmd::kFileMru1;
}

// A menu text shows "&&" as "&": a path's own ampersands are doubled so that
// they are shown rather than taken for the entry's access key.
std::string MenuTextOf(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        escaped += c;
        if (c == '&')
            escaped += '&';
    }
    return escaped;
}

// An entry command of the recent-file list (whether or not the slot is used).
bool IsRecentCommand(const RecentFiles* recent, int id) {
    // Size() is the list's capacity, not its fill: with a size of 4, ids 57616 to 57619 belong to
    // the list even while it is empty, and 57620 does not.
    return recent && id >= cmd::kFileMru1 && id <= cmd::kFileMruLast &&
           RecentIndex(id) < recent->Size();
}

}  // namespace

Application* AppInstance() {
    return g_application;
}

Application::Application() {
    g_application = this;
}

Application::~Application() {
    // An application made later has already taken the pointer over; destroying the older one must
    // not clear it.
    if (g_application == this)
        g_application = nullptr;
}

int Application::ExitInstance() {
    if (m_recentFiles)
        m_recentFiles->Save(GetProfile());
    return m_exitCode;
}

void Application::AddDocTemplate(std::unique_ptr<DocTemplate> docTemplate) {
    if (docTemplate)
        m_templates.push_back(std::move(docTemplate));
}

void Application::SetRegistryKey(const std::string& key) {
    m_registryKey = key;
    // Replaces a profile opened earlier, so a reference kept from GetProfile() does not survive
    // this call.
    m_profile = CurrentToolkit().OpenProfile(key);
}

void Application::LoadStdProfileSettings(int recentFileCount) {
    m_recentFiles = std::make_unique<RecentFiles>(recentFileCount);
    m_recentFiles->Load(GetProfile());
}

Profile& Application::GetProfile() {
    if (!m_profile)
        m_profile = CurrentToolkit().OpenProfile(m_registryKey);
    return *m_profile;
}

void Application::SetMainWindow(std::unique_ptr<MdiFrame> frame) {
    m_mainWindow = std::move(frame);
    // Only an empty title is filled in: one given by SetAppTitle or taken from an earlier window
    // stays.
    if (m_appTitle.empty() && m_mainWindow)
        m_appTitle = m_mainWindow->GetWindowText();
}

bool Application::MainWindowOpen() const {
    return m_mainWindow && m_mainWindow->IsCreated();
}

bool Application::ProcessShellCommand(const std::string& commandLinePath) {
    if (!commandLinePath.empty())
        return OpenDocumentFile(commandLinePath) != nullptr;
    if (!OnCommand(cmd::kFileNew))
        OnFileNew();
    return m_mainWindow != nullptr;
}

Document* Application::OpenDocumentFile(const std::string& path) {
    for (const auto& docTemplate : m_templates) {
        for (const auto& document : docTemplate->Documents()) {
            // The match is by exact text, so another spelling of the same file goes on to the
            // template. An empty path matches nothing, which keeps File New from landing on a
            // document that has no path yet.
            if (!path.empty() && document->GetPathName() == path) {
                for (View* view : document->Views()) {
                    if (auto* frame = dynamic_cast<MdiChildFrame*>(view->GetParentFrame())) {
                        frame->ActivateFrame();
                        break;
                    }
                }
                return document.get();
            }
        }
    }
    return m_templates.empty() ? nullptr : m_templates.front()->OpenDocumentFile(path);
}

void Application::OnFileNew() {
    if (!m_templates.empty())
        m_templates.front()->OpenDocumentFile({});
}

bool Application::SaveAllModified() {
    for (const auto& docTemplate : m_templates) {
        for (const auto& document : docTemplate->Documents()) {
            if (!document->SaveModified())
                return false;
        }
    }
    return true;
}

void Application::CloseAllDocuments() {
    for (const auto& docTemplate : m_templates) {
        // The list is asked for afresh each round, since closing a document can shorten it and
        // invalidate an iterator.
        while (!docTemplate->Documents().empty()) {
            Document* document = docTemplate->Documents().back().get();
            document->OnCloseDocument();
            // A document that stays (its close was overridden) is taken away all the same.
            docTemplate->RemoveDocument(document);
        }
    }
}

int Application::AppMessageBox(const std::string& text, unsigned style) {
    return MessageBox(m_mainWindow.get(), text, m_appTitle, style);
}

bool Application::OnCommand(int id) {
    if (id == cmd::kFilePrintSetup) {
        RunPageSetup(m_mainWindow.get());
        return true;
    }
    if (!IsRecentCommand(m_recentFiles.get(), id))
        return false;
    const int index = RecentIndex(id);
    if (index >= static_cast<int>(m_recentFiles->Entries().size()))
        return true;
    // Copied, because a change to the list while the file opens could leave a reference into it
    // dangling.
    const std::string path = m_recentFiles->Entries()[static_cast<std::size_t>(index)];
    if (!OpenDocumentFile(path))
        m_recentFiles->Remove(index);
    return true;
}

bool Application::OnUpdateCommand(CommandUi& ui) {
    if (!IsRecentCommand(m_recentFiles.get(), ui.Id()))
        return false;
    const int index = RecentIndex(ui.Id());
    const auto& entries = m_recentFiles->Entries();
    const bool listed = index < static_cast<int>(entries.size());
    // An unused slot is greyed and gets no text. Slot 0 holding "/a&b" reads "&1 /a&&b", where the
    // first ampersand marks the access key.
    ui.Enable(listed);
    if (listed)
        ui.SetText("&" + std::to_string(index + 1) + " " +
                   MenuTextOf(entries[static_cast<std::size_t>(index)]));
    return true;
}

bool Application::HasCommandHandler(int id) const {
    // Must agree with OnCommand: print setup has no update handler here, so this answer is what
    // enables it by default.
    return id == cmd::kFilePrintSetup || IsRecentCommand(m_recentFiles.get(), id);
}

}  // namespace platform
