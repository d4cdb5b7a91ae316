#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "document/DocumentCommandRows.h"
#include "platform/doc_template.h"
#include "platform/document.h"
#include "resources/ChannelDef.h"

// What the application holds for its documents and views: the operating
// mode, the map trace, the channel table of the identified unit, one open
// flag per view class, the templates of the views the main frame opens, where
// the option file and the start directory are, the document commands that
// folders above the document serve, and the few things the application does
// for a document. The application object inherits it; code below app/
// reaches it through TheAppState() or its document's App().
struct AppState {
    virtual ~AppState() = default;

    int m_nOperatingMode = 0;
    int m_bMapTrace = 0;
    std::array<ChannelDef, 40> m_aChannel{};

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

    std::string m_strOptionFile;  // empty when "qv.ini" was not found
    std::string m_strProgramDir;

    // Routed by the document after its own commands; installed at start.
    std::vector<DocumentCommand> m_documentCommands;

    // The map bar's ignition-map buttons of the unit kind (80: the regular pair).
    virtual void ShowIgnitionMapButtons(int kind) = 0;
    // The target air/fuel pane of the main window's status bar.
    virtual void SetTargetAfPane(const std::string& text) = 0;
    // Opens the rev setting view on the active document (units whose rev
    // items are edited there rather than in a dialog).
    virtual void OpenRevView() = 0;
    // Shows the main window as its saved placement says (the connect shows it
    // before it talks to the unit).
    virtual void ShowMainWindow() = 0;
    // A new session of the document: the flags a reset clears go back to 0,
    // except where a view of that class is still open, for this document or
    // another.
    virtual void ClearFlagsOfClosedViews(const platform::Document& document) = 0;
};

// The running application's state; null when no application (or another
// kind) runs, as in a test of a document or view alone.
AppState* TheAppState();
