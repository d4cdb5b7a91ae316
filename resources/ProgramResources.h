#pragma once

#include "platform/resources.h"

// The program's menus, toolbars, accelerators, strings, dialog templates and
// bitmaps, in the language the platform chose.
const platform::ResourceTables& ProgramResources();
