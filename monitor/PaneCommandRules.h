#pragma once

#include <span>

#include "platform/command.h"

class CQVCOMDoc;
struct AppState;

// The states the monitor frame's two panes give commands while one of them
// is active, as tables of rules.
enum class PaneRule {
    LogOnly,         // enabled only with a log
    NotOnline,       // enabled except online
    ExternalInputs,  // enabled only while the unit or log has the analog inputs
    NeverHere,       // always disabled
    NotWhileMapOpen  // disabled while the map view is open, else left to the next target
};

struct PaneCommandRule {
    int command;
    PaneRule rule;
};

// Gives ui the state of its rule; false when no rule decides it.
bool ApplyPaneRule(std::span<const PaneCommandRule> rules, platform::CommandUi& ui,
                   const CQVCOMDoc& doc);
