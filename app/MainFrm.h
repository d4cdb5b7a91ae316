#pragma once

#include "platform/command.h"
#include "platform/main_frame.h"

class CQVCOMDoc;

// The main window: the toolbars of the operating mode, the status bar with
// the target air/fuel pane, the placement and bar layout kept per mode, and
// the commands that open the setting views.
class CMainFrame : public platform::MdiFrame {
public:
    int OnCreate() override;
    void OnClose() override;

    virtual void ToggleStandardBar();
    virtual void ToggleLoggingBar();
    virtual void ToggleMapBar();
    virtual void ToggleSettingBar();
    virtual void OpenRevView();
    // Kind 80 units have the regular ignition map in place of the "Tr" one.
    virtual void ShowIgnitionMapButtons(int kind);

    bool OnCommand(int id) override;
    bool OnUpdateCommand(platform::CommandUi& ui) override;
    bool HasCommandHandler(int id) const override;

    // Message-map handlers.
    void OnToggleBar(int id);
    void OnUpdateToggleBar(platform::CommandUi& ui);

    platform::StatusBar m_wndStatusBar;
    platform::ToolBar m_wndMapBar;
    platform::ToolBar m_wndLoggingBar;
    platform::ToolBar m_wndStandardBar;
    platform::ToolBar m_wndSettingBar;

private:
    bool CreateToolBars();
    void RestorePlacement();
    void OnOpenView(int id);
    void OnUpdateOpenView(platform::CommandUi& ui);
    CQVCOMDoc* ActiveDocument() const;
};
