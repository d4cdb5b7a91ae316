#pragma once

#include <string>

#include "document/AppState.h"
#include "platform/application.h"
#include "platform/main_frame.h"

// The application object: the state its documents and views share
// (AppState: operating mode, view templates and open flags, option file),
// the start directory, and the main window's first show.
class CQVCOMApp : public platform::Application, public AppState {
public:
    CQVCOMApp();
    ~CQVCOMApp() override;

    bool InitInstance() override;
    int ExitInstance() override;

    void OnAppAbout();

    bool OnCommand(int id) override;
    bool HasCommandHandler(int id) const override;

    // What the application does for its documents (AppServices.cpp).
    void ShowIgnitionMapButtons(int kind) override;
    void SetTargetAfPane(const std::string& text) override;
    void OpenRevView() override;
    void ShowMainWindow() override;
    void ClearFlagsOfClosedViews(const platform::Document& document) override;

    std::string m_szProgramDir;  // start directory, where the program returns at exit

    // How the main window first shows; the main frame takes it from the saved placement.
    int m_nCmdShow = platform::kShowNormal;

private:
    void DeleteViewTemplates();
};

// The running application object; null when none (or another kind) runs.
CQVCOMApp* TheApp();
