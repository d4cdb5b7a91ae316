/*
 * Finds a command in a pane's rule table and sets its enabled state from the document's mode,
 * inputs or map view; the result tells the caller whether a rule decided.
 */
#include "monitor/PaneCommandRules.h"

#include <algorithm>

#include "document/AppState.h"
#include "document/QVCOMDoc.h"

bool ApplyPaneRule(std::span<const PaneCommandRule> rules, platform::CommandUi& ui,
                   const CQVCOMDoc& doc) {
    // The first row for a command wins, so a second row with the same command has no effect.
    const auto found = std::find_if(rules.begin(), rules.end(), [&](const PaneCommandRule& row) {
        return row.command == ui.Id();
    });
    if (found == rules.end())
        return false;
    const int mode = doc.OperatingMode();
    switch (found->rule) {
        case PaneRule::LogOnly:
            ui.Enable(mode == ModeLogFile);
            return true;
        case PaneRule::NotOnline:
            ui.Enable(mode != ModeOnline);
            return true;
        case PaneRule::ExternalInputs:
            ui.Enable(doc.m_wExtInput != 0);
            return true;
        case PaneRule::NeverHere:
            ui.Enable(false);
            return true;
        // Returning false leaves ui untouched, just as for a command without a row.
        case PaneRule::NotWhileMapOpen: {
            const AppState* app = doc.App();
            if (!app || app->m_bFmapViewOpen != 1)
                return false;
            ui.Enable(false);
            return true;
        }
    }
    return false;
}
