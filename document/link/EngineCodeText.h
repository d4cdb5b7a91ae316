#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The 8 bytes of an engine code as the unit sends them, as the program shows
// them: leading and trailing "_" become blanks and a NUL ends the code early.
std::string EngineCodeShownText(std::span<const std::uint8_t, 8> code);

// The shown text without its blanks at either end: what the table is searched for.
std::string EngineCodeLookupText(std::string_view shown);
