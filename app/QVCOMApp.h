#pragma once

#include <array>
#include <memory>
#include <string>

#include "document/channels/ChannelDef.h"
#include "platform/application.h"
#include "platform/doc_template.h"
#include "platform/main_frame.h"

// The application object: the operating mode of the run, the templates of
// the setting views, one open flag per setting view, and where the option
// file and the start directory are.
class CQVCOMApp : public platform::Application {
public:
    // Edition text: the start dialog's title and the About box's program name.
    static constexpr const char* kEdition = " QV Orx ";

    CQVCOMApp();
    ~CQVCOMApp() override;

    bool InitInstance() override;
    int ExitInstance() override;

    void OnAppAbout();

    bool OnCommand(int id) override;
    bool HasCommandHandler(int id) const override;

    // View templates, kept unregistered for the main frame's open-view
    // commands; null when the mode has no such view.
    std::unique_ptr<platform::DocTemplate> m_pFmapTemplate;
    std::unique_ptr<platform::DocTemplate> m_pImapTemplate;
    std::unique_ptr<platform::DocTemplate> m_pFuelTemplate;
    std::unique_ptr<platform::DocTemplate> m_pIgniteTemplate;
    std::unique_ptr<platform::DocTemplate> m_pAirTemplate;
    std::unique_ptr<platform::DocTemplate> m_pSeqsetTemplate;
    std::unique_ptr<platform::DocTemplate> m_pSensTemplate;
    std::unique_ptr<platform::DocTemplate> m_pPRTmTemplate;
    std::unique_ptr<platform::DocTemplate> m_pATTemplate;
    std::unique_ptr<platform::DocTemplate> m_pSLTTemplate;
    std::unique_ptr<platform::DocTemplate> m_pRevTemplate;
    std::unique_ptr<platform::DocTemplate> m_pIDLRTemplate;
    std::unique_ptr<platform::DocTemplate> m_pIDLDTemplate;
    std::unique_ptr<platform::DocTemplate> m_pLoadTemplate;

    int m_bMapTrace = 0;
    std::array<ChannelDef, 40> m_aChannel{};
    int m_nOperatingMode = 0;

    // 1 while a view of that class exists.
    int m_bFuelViewOpen = 0;
    int m_bIgniteViewOpen = 0;
    int m_bAirViewOpen = 0;
    int m_bFmapViewOpen = 0;
    int m_bSeqsetOpen = 0;
    int m_bQVCOMViewOpen = 0;
    int m_bPRTmViewOpen = 0;
    int m_bSensViewOpen = 0;
    int m_bSLTViewOpen = 0;
    int m_bATViewOpen = 0;
    int m_bRevViewOpen = 0;
    int m_bIDLRViewOpen = 0;
    int m_bIDLDViewOpen = 0;
    int m_bLoadViewOpen = 0;

    std::string m_strOptionFile;  // empty when "qv.ini" was not found
    std::string m_szProgramDir;   // start directory, where the program returns at exit
    std::string m_strProgramDir;

    // How the main window first shows; the main frame takes it from the saved placement.
    int m_nCmdShow = platform::kShowNormal;

private:
    void DeleteViewTemplates();
};

// The running application object; null when none (or another kind) runs.
CQVCOMApp* TheApp();
