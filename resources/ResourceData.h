#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/resources.h"
#include "resources/LocalText.h"

// The data of the program's resource tables, one function per file, in both
// languages; ProgramResources() picks the language.

struct MenuDef {
    LocalText text;
    int command = 0;
    std::vector<MenuDef> children;
};

struct LocalMenu {
    int id = 0;
    std::vector<MenuDef> popups;
};

struct LocalString {
    int id = 0;
    LocalText text;
};

// A drawn bitmap whose label is in both languages.
struct LocalBitmap {
    std::string name;
    platform::Size size;
    LocalText label;
    bool pressed = false;
};

// A dialog template with its English form where the program has one.
struct LocalDialog {
    platform::DialogTemplate japanese;
    std::optional<platform::DialogTemplate> english;
};

std::vector<LocalMenu> ShellMenus();
std::vector<platform::ToolbarResource> ShellToolbars();
std::vector<platform::AcceleratorResource> ShellAccelerators();
std::vector<LocalString> ShellStrings();
std::vector<LocalString> CommandPromptStrings();
std::vector<LocalString> PrintStrings();
std::vector<LocalDialog> PrintSelectDialogs();
std::vector<LocalDialog> ShellDialogs();
std::vector<LocalDialog> ConnectDialogs();
std::vector<LocalDialog> SettingFileDialogs();
std::vector<LocalDialog> TransmitDialogs();
std::vector<LocalDialog> MapViewDialogs();
std::vector<LocalDialog> MonitorDialogs();
std::vector<LocalDialog> ValueDialogs();
std::vector<LocalDialog> AllotDialogs();
std::vector<LocalDialog> ScaleDialogs();
std::vector<LocalDialog> SetupDialogs();
std::vector<LocalDialog> AnalogCardDialogs();
std::vector<LocalDialog> AirFlowDialogs();
std::vector<LocalDialog> IdleDialogs();
std::vector<LocalBitmap> ShellBitmaps();
