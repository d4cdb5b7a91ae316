#include "app/QVCOMApp.h"

#include <span>

#include "app/AboutDlg.h"
#include "app/MainFrm.h"
#include "app/StartModeDlg.h"
#include "app/StartModes.h"
#include "app/ViewCatalogue.h"
#include "document/QVCOMDoc.h"
#include "monitor/QVCOMView.h"
#include "monitor/SettingCommands.h"
#include "platform/command.h"
#include "platform/files.h"
#include "platform/print_job.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "printing/FmapPrintView.h"
#include "resources/CommandIds.h"
#include "resources/ShellTexts.h"
#include "scales/ScaleCommand.h"

namespace {
const char kOptionFileName[] = "qv.ini";
}  // namespace

// The document routes the commands the monitor and the scales serve for it.
CQVCOMApp::CQVCOMApp() {
    for (std::span<const DocumentCommand> rows :
         {monitor::SettingCommands(), scales::ScaleCommands()})
        m_documentCommands.insert(m_documentCommands.end(), rows.begin(), rows.end());
}
// The views clear their flags in this object as they go, and the view
// templates own documents: the windows must go while both still exist.
CQVCOMApp::~CQVCOMApp() {
    SetMainWindow(nullptr);
}

CQVCOMApp* TheApp() {
    return dynamic_cast<CQVCOMApp*>(platform::AppInstance());
}

bool CQVCOMApp::InitInstance() {
    // Messages before the main window exists carry its title too.
    SetAppTitle(platform::Resources().String(resid::kMainFrame).value_or(""));

    CStartModeDlg startDialog;
    const StartMode* mode = FindStartMode(startDialog.DoModal());
    if (!mode)
        return false;

    SetRegistryKey(mode->registryKey);
    LoadStdProfileSettings(mode->recentFiles);
    m_nOperatingMode = mode->operatingMode;
    AddDocTemplate(MakeRegisteredTemplate(m_nOperatingMode));
    CreateViewTemplates(*this, m_nOperatingMode);

    m_szProgramDir = platform::GetCurrentDirectory();
    m_strProgramDir = m_szProgramDir;

    // Without a known start directory the name would point at the root.
    const std::string optionFile = m_strProgramDir + "/" + kOptionFileName;
    if (!m_strProgramDir.empty() && platform::FileIsReadable(optionFile)) {
        m_strOptionFile = optionFile;
    } else {
        AppMessageBox(
            platform::Format(InCurrentLanguage(shelltext::kOptionFileMissing), kOptionFileName));
    }

    auto mainFrame = std::make_unique<CMainFrame>();
    if (!mainFrame->LoadFrame(resid::kMainFrame))
        return false;
    SetMainWindow(std::move(mainFrame));

    if (!ProcessShellCommand())
        return false;

    ShowMainWindow();
    return true;
}

int CQVCOMApp::ExitInstance() {
    DeleteViewTemplates();
    const int exitCode = Application::ExitInstance();
    if (exitCode != 0)
        return exitCode;
    // Closing the main window brings the start dialog back, in the directory
    // the run started in (a file dialog may have moved the current one).
    platform::SetCurrentDirectory(m_szProgramDir);
    RequestRelaunch();
    return 0;
}

void CQVCOMApp::OnAppAbout() {
    CAboutDlg aboutDialog(GetMainWindow());
    aboutDialog.m_strProgramName = InCurrentLanguage(shelltext::kEdition);
    aboutDialog.m_strVersion = InCurrentLanguage(shelltext::kVersion);
    aboutDialog.DoModal();
}

// File New (labelled Open) makes a new document: online a connect, offline the Open dialog.
bool CQVCOMApp::OnCommand(int id) {
    switch (id) {
        case platform::cmd::kAppAbout:
            OnAppAbout();
            return true;
        case platform::cmd::kFileNew:
            OnFileNew();
            return true;
        case platform::cmd::kFilePrintSetup:
            // Only the log mode's monitor prints its pages; online and in the
            // setting mode every printed page is the map view's. The page
            // setup shows the orientation those pages print in.
            platform::RunPageSetup(GetMainWindow(), m_nOperatingMode == ModeLogFile
                                                        ? CQVCOMView::kPrintsLandscape
                                                        : CFmapPrintView::kPrintsLandscape);
            return true;
        default:
            return Application::OnCommand(id);
    }
}

bool CQVCOMApp::HasCommandHandler(int id) const {
    return id == platform::cmd::kAppAbout || id == platform::cmd::kFileNew ||
           Application::HasCommandHandler(id);
}

void CQVCOMApp::DeleteViewTemplates() {
    for (const ViewInfo& row : ViewCatalogue()) {
        if (row.templateSlot)
            (this->*row.templateSlot).reset();
    }
}
