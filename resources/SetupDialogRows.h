#pragma once

#include <vector>

#include "resources/SetupDialogTable.h"

// What the setup dialogs' table files share: dialog-unit geometry and the
// tables of each family, gathered by SetupDialogTable.cpp.
namespace setupdlg {

// A control at (x, y) of w x h dialog units.
constexpr platform::Rect At(int x, int y, int w, int h) {
    return {x, y, x + w, y + h};
}

std::vector<Dialog> RevDialogTables();
std::vector<Dialog> WarningDialogTables();
std::vector<Dialog> BoostDialogTables();   // O2 feedback, boost, boost control
std::vector<Dialog> SensorDialogTables();  // IDLE-IG, pressure sensor
std::vector<Dialog> FanDialogTables();     // fan, fan temperatures, lock-up, Kerrol

}  // namespace setupdlg
