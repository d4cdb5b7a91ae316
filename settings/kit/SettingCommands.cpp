/*
 * Decides the enabled state of commands from the unit's block slots, the open views, the operating
 * mode and the page's history. UpdateSharedSettingCommand and UpdateHistoryCommand pick the rule
 * by command id and answer false for ids they don't know. HistoryRequests only notes what was
 * asked; RunHistoryStep carries it out later and clears the notes.
 */
#include "settings/kit/SettingCommands.h"

#include "document/AppState.h"
#include "document/PageHistory.h"
#include "document/QVCOMDoc.h"
#include "resources/CommandIds.h"

namespace {

constexpr int kSequentialBlock = 19;  // m_aVariant index
constexpr int kAirFlowBlock = 10;

}  // namespace

bool UpdateSequentialCommand(platform::CommandUi& ui, const CQVCOMDoc& doc) {
    ui.Enable(doc.m_aVariant[kSequentialBlock] != -1 && doc.m_bSensorPolling != 1);
    return true;
}

bool UpdateAirFlowCommand(platform::CommandUi& ui, const AppState* app, const CQVCOMDoc& doc) {
    // Without an application state only the block test counts. The command is never enabled here:
    // a false result leaves that decision to the next target.
    if ((app && app->m_bAirViewOpen == 1) || doc.m_aVariant[kAirFlowBlock] == -1) {
        ui.Enable(false);
        return true;
    }
    return false;
}

bool DisableWhileMapViewOpen(platform::CommandUi& ui, const AppState* app) {
    if (app && app->m_bFmapViewOpen == 1) {
        ui.Enable(false);
        return true;
    }
    return false;
}

bool DisableWhenOnline(platform::CommandUi& ui, const AppState* app) {
    // A missing application state counts as online, so the command is then disabled.
    ui.Enable((app ? app->m_nOperatingMode : ModeOnline) != ModeOnline);
    return true;
}

bool UpdateSharedSettingCommand(platform::CommandUi& ui, const AppState* app,
                                const CQVCOMDoc& doc) {
    switch (ui.Id()) {
        case cmdid::kSequentialSetting:
            return UpdateSequentialCommand(ui, doc);
        case cmdid::kAirFlowSetting:
            return UpdateAirFlowCommand(ui, app, doc);
        case cmdid::kFuelMapTable:
            return DisableWhileMapViewOpen(ui, app);
        case platform::cmd::kFileNew:
        case platform::cmd::kFilePrint:
            return DisableWhenOnline(ui, app);
        case cmdid::kInput:
            ui.Enable(true);
            return true;
        default:
            return false;
    }
}

bool UpdateHistoryCommand(platform::CommandUi& ui, const PageHistory* history) {
    switch (ui.Id()) {
        case cmdid::kUndo:
            // The null test comes first, so a page without a history gets a disabled command
            // instead of a call through a null pointer.
            ui.Enable(history && history->CanUndo());
            return true;
        case cmdid::kRedo:
            ui.Enable(history && history->CanRedo());
            return true;
        case cmdid::kReset:
            ui.Enable(history && history->CanReset());
            return true;
        default:
            return false;
    }
}

// Requests are flags, not counts: two undo commands before the next history step give one undo.
bool HistoryRequests::Request(int command) {
    switch (command) {
        case cmdid::kUndo:
            m_bUndoRequest = 1;
            return true;
        case cmdid::kRedo:
            m_bRedoRequest = 1;
            return true;
        case cmdid::kReset:
            m_bResetRequest = 1;
            return true;
        default:
            return false;
    }
}
