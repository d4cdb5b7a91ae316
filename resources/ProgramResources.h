#pragma once

#include <vector>

#include "platform/resources.h"

// The program's menus, toolbars, accelerators, strings, dialog templates and
// bitmaps, in the language the platform chose.
const platform::ResourceTables& ProgramResources();

// The ids of all the program's dialog templates.
std::vector<int> ProgramDialogIds();
