/*
 * Joins the dialog tables of the five families into one list and finds a dialog in it by template
 * id.
 */
#include "resources/SetupDialogTable.h"

#include "resources/SetupDialogRows.h"

namespace setupdlg {

std::span<const Dialog> SetupDialogTables() {
    // Built once, on the first call, and not changed afterwards, so the pointers FindSetupDialog
    // returns stay valid until the program exits.
    static const std::vector<Dialog> kDialogs = [] {
        std::vector<Dialog> all;
        for (auto family : {RevDialogTables, WarningDialogTables, BoostDialogTables,
                            SensorDialogTables, FanDialogTables}) {
            for (Dialog& dialog : family())
                all.push_back(std::move(dialog));
        }
        return all;
    }();
    return kDialogs;
}

const Dialog* FindSetupDialog(int templateId) {
    for (const Dialog& dialog : SetupDialogTables()) {
        if (dialog.templateId == templateId)
            return &dialog;
    }
    return nullptr;
}

}  // namespace setupdlg
