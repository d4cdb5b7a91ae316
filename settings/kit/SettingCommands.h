#pragma once

#include <cstdint>

#include "platform/command.h"

struct AppState;
class CQVCOMDoc;
class PageHistory;

// The update rules the setting views share while one of them is active. Each
// returns true when it decided the command's state, false when the rule
// leaves the command to the next target of the routing chain (the main
// frame's own rule). A view routes the ids it answers to them.

// 32865 Sequential Setting: enabled only with the sequential block
// (m_aVariant[19] != -1) while the sensor view does not poll.
bool UpdateSequentialCommand(platform::CommandUi& ui, const CQVCOMDoc& doc);
// 32785 Air Flow Setting: disabled while the air-flow view is open or the
// unit has no air-flow block (m_aVariant[10] == -1), else left.
bool UpdateAirFlowCommand(platform::CommandUi& ui, const AppState* app, const CQVCOMDoc& doc);
// 32791 Fuel Map (Table): disabled while the map view is open, else left.
bool DisableWhileMapViewOpen(platform::CommandUi& ui, const AppState* app);
// 57600 Open and 57607 Print: enabled only outside the online mode.
bool DisableWhenOnline(platform::CommandUi& ui, const AppState* app);

// All of the above by command id, and 32888 Input enabled; false for other ids.
bool UpdateSharedSettingCommand(platform::CommandUi& ui, const AppState* app, const CQVCOMDoc& doc);

// Undo (32906), redo (32908) and reset (32909) of the page on show, from its
// history (null: the page has none, disabled). False for other commands.
bool UpdateHistoryCommand(platform::CommandUi& ui, const PageHistory* history);

// What undo, redo and reset ask of the next history step of the page on show.
struct HistoryRequests {
    std::uint8_t m_bUndoRequest = 0;
    std::uint8_t m_bRedoRequest = 0;
    std::uint8_t m_bResetRequest = 0;

    // Sets the request of an undo, redo or reset command; false for others.
    bool Request(int command);
};
