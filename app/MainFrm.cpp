/*
 * Builds the main window's bars for the operating mode, restores the saved placement and bar
 * layout at creation and writes both back at close. Commands are tried against the view catalogue
 * first, then the local toggle table, then the base frame; the update and has-handler paths ask in
 * the same order, so menus agree with what a command reaches. The mode is read from the
 * application object, which must have it set before the frame is created.
 */
#include "app/MainFrm.h"

#include "app/MainFrameBars.h"
#include "app/QVCOMApp.h"
#include "app/ViewCatalogue.h"
#include "app/WindowPlacementText.h"
#include "document/QVCOMDoc.h"
#include "platform/doc_template.h"
#include "platform/profile.h"
#include "platform/resources.h"
#include "resources/CommandIds.h"

namespace {

// The names are the same in each mode; it is the registry key chosen at start that differs.
const char kPlacementSection[] = "Settings";
const char kPlacementEntry[] = "WindowPos";

// The help commands have no row: there is no help to show, so the menus and
// the context-help button offer them greyed.
const platform::CommandEntry<CMainFrame> kCommands[] = {
    {cmdid::kToggleStandardBar, cmdid::kToggleSettingBar, &CMainFrame::OnToggleBar,
     &CMainFrame::OnUpdateToggleBar},
};

// Falls back to online when no CQVCOMApp is running.
int OperatingMode() {
    const CQVCOMApp* app = TheApp();
    return app ? app->m_nOperatingMode : ModeOnline;
}

}  // namespace

int CMainFrame::OnCreate() {
    if (MdiFrame::OnCreate() == -1)
        return -1;
    if (!CreateToolBars())
        return -1;

    // The regular ignition-map buttons stay hidden until a kind-80 unit shows them.
    if (OperatingMode() != ModeLogFile) {
        // The log-file mode is left out because its row in the bar table creates no map bar.
        m_wndMapBar.SetButtonHidden(cmdid::kIgnitionMapRegularTable, true);
        m_wndMapBar.SetButtonHidden(cmdid::kIgnitionMapRegularGraph, true);
    }

    if (!m_wndStatusBar.Create(this) ||
        !m_wndStatusBar.SetIndicators(
            {std::begin(kStatusIndicators), std::end(kStatusIndicators)})) {
        return -1;
    }

    RestorePlacement();
    // The layout can only be applied to bars that exist, so this follows CreateToolBars.
    LoadBarState(BarStateSection(OperatingMode()));
    return 0;
}

bool CMainFrame::CreateToolBars() {
    const int mode = OperatingMode();
    EnableDocking();
    for (const MainFrameBar& row : MainFrameBars()) {
        if (!row.inMode[mode])
            continue;
        platform::ToolBar& bar = this->*row.bar;
        if (!bar.Create(this, row.resourceId))
            return false;
        bar.SetWindowText(InCurrentLanguage(row.caption));
        DockControlBar(&bar);
    }
    return true;
}

// The saved placement decides how the window first shows; a window closed
// minimised comes back as it was before it was minimised.
void CMainFrame::RestorePlacement() {
    CQVCOMApp* app = TheApp();
    if (!app)
        return;
    auto placement =
        ParseWindowPlacement(app->GetProfile().GetString(kPlacementSection, kPlacementEntry));
    if (!placement)
        return;
    // Closed minimised with kRestoreToMaximized set, the window comes back maximised; without the
    // flag it comes back normal.
    if (placement->showCommand == platform::kShowMinimized) {
        placement->showCommand = (placement->flags & platform::WindowPlacement::kRestoreToMaximized)
                                     ? platform::kShowMaximized
                                     : platform::kShowNormal;
    }
    // ShowMainWindow shows the frame with this value later in the start, so it has to match the
    // placement set below.
    app->m_nCmdShow = placement->showCommand;
    SetWindowPlacement(*placement);
}

void CMainFrame::OnClose() {
    // Placement and bar layout are read before the base class carries on with the close.
    if (CQVCOMApp* app = TheApp()) {
        platform::WindowPlacement placement = GetWindowPlacement();
        // The flag is stored along with the show command, so the saved placement also says that a
        // restore leads back to the maximised state.
        if (placement.showCommand == platform::kShowMaximized) {
            placement.flags |= platform::WindowPlacement::kRestoreToMaximized;
        }
        app->GetProfile().WriteString(kPlacementSection, kPlacementEntry,
                                      FormatWindowPlacement(placement));
        SaveBarState(BarStateSection(app->m_nOperatingMode));
    }
    MdiFrame::OnClose();
}

void CMainFrame::ToggleStandardBar() {
    OnToggleBar(cmdid::kToggleStandardBar);
}
void CMainFrame::ToggleLoggingBar() {
    OnToggleBar(cmdid::kToggleLoggingBar);
}
void CMainFrame::ToggleMapBar() {
    OnToggleBar(cmdid::kToggleMapBar);
}
void CMainFrame::ToggleSettingBar() {
    OnToggleBar(cmdid::kToggleSettingBar);
}

// Does nothing for a command without a row, or for a bar that the current mode did not create.
void CMainFrame::OnToggleBar(int id) {
    const MainFrameBar* row = FindBarOfToggle(id);
    if (!row)
        return;
    platform::ToolBar& bar = this->*row->bar;
    if (bar.IsCreated())
        ShowControlBar(&bar, !bar.IsVisible());
}

// Each id in the kCommands range needs a row in the bar table, as the row is used directly. A bar
// that the mode lacks has its toggle greyed and unchecked.
void CMainFrame::OnUpdateToggleBar(platform::CommandUi& ui) {
    const MainFrameBar* row = FindBarOfToggle(ui.Id());
    const platform::ToolBar& bar = this->*row->bar;
    ui.Enable(row->inMode[OperatingMode()]);
    ui.SetCheck(bar.IsCreated() && bar.IsVisible() ? 1 : 0);
}

// One pair of buttons shows at a time: kind 80 hides the two kIgnitionMap2 buttons and shows the
// regular ones, and any other value does the reverse.
void CMainFrame::ShowIgnitionMapButtons(int kind) {
    if (OperatingMode() == ModeLogFile || !m_wndMapBar.IsCreated())
        return;
    const bool regular = kind == 80;
    m_wndMapBar.SetButtonHidden(cmdid::kIgnitionMap2Table, regular);
    m_wndMapBar.SetButtonHidden(cmdid::kIgnitionMap2Graph, regular);
    m_wndMapBar.SetButtonHidden(cmdid::kIgnitionMapRegularTable, !regular);
    m_wndMapBar.SetButtonHidden(cmdid::kIgnitionMapRegularGraph, !regular);
}

// OnOpenView does not ask the row's enable rule, so this opens the rev view although its rule
// always answers false to the menu.
void CMainFrame::OpenRevView() {
    OnOpenView(cmdid::kRevSetting);
}

CQVCOMDoc* CMainFrame::ActiveDocument() const {
    platform::MdiChildFrame* child = MDIGetActive();
    return child ? dynamic_cast<CQVCOMDoc*>(child->GetActiveDocument()) : nullptr;
}

// Opens a further child frame on the active document, with the view that the command's row names.
// An unknown command is ignored, while a missing document, an empty template slot or a failed
// frame creation all end in the same message box.
void CMainFrame::OnOpenView(int id) {
    CQVCOMApp* app = TheApp();
    const ViewInfo* row = FindOpenViewCommand(id);
    if (!app || !row)
        return;
    // In the settings-file mode the map view is the document's own view.
    if (id == cmdid::kFuelMapTable && app->m_nOperatingMode == ModeSettingFile)
        return;

    platform::MdiChildFrame* child = MDIGetActive();
    platform::Document* document = child ? child->GetActiveDocument() : nullptr;
    // Each row with a command names a slot, but the slot itself is empty where the mode created no
    // template, as in the log-file mode.
    platform::DocTemplate* docTemplate = (app->*row->templateSlot).get();
    platform::MdiChildFrame* frame =
        document && docTemplate ? docTemplate->CreateNewFrame(document) : nullptr;
    if (!frame) {
        app->AppMessageBox(
            platform::Resources().String(platform::cmd::kCommandFailedString).value_or(""));
        return;
    }
    docTemplate->InitialUpdateFrame(frame, document);
}

// The rule is only called once application, row and document are known to exist, since it takes
// the last two objects it needs by reference.
void CMainFrame::OnUpdateOpenView(platform::CommandUi& ui) {
    const CQVCOMApp* app = TheApp();
    const ViewInfo* row = FindOpenViewCommand(ui.Id());
    const CQVCOMDoc* document = ActiveDocument();
    ui.Enable(app && row && document && row->enabled(*app, *document));
}

bool CMainFrame::OnCommand(int id) {
    if (FindOpenViewCommand(id)) {
        OnOpenView(id);
        return true;
    }
    return platform::DispatchCommand(*this, kCommands, id) || MdiFrame::OnCommand(id);
}

bool CMainFrame::OnUpdateCommand(platform::CommandUi& ui) {
    if (FindOpenViewCommand(ui.Id())) {
        OnUpdateOpenView(ui);
        return true;
    }
    return platform::DispatchUpdate(*this, kCommands, ui) || MdiFrame::OnUpdateCommand(ui);
}

bool CMainFrame::HasCommandHandler(int id) const {
    return FindOpenViewCommand(id) || platform::TableHasHandler(kCommands, id) ||
           MdiFrame::HasCommandHandler(id);
}
