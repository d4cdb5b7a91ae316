#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/main_frame.h"

// The main window's placement as the profile keeps it: ten numbers joined by
// ':' (flags, show command, minimised x and y, maximised x and y, normal
// left, top, right, bottom).
std::string FormatWindowPlacement(const platform::WindowPlacement& placement);
// Null unless the text holds exactly ten such numbers.
std::optional<platform::WindowPlacement> ParseWindowPlacement(std::string_view text);
