#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Names of Windows registry keys and files as our simulated machine compares
// them: without regard to ASCII case (other characters compare exactly).
std::string FoldCase(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);

// The parts of a "\"-separated path; empty parts (a doubled or closing "\")
// are dropped.
std::vector<std::string> SplitWindowsPath(std::string_view path);

// Whether a file name matches a search pattern: "*" stands for any run of
// characters (also none, dots included), "?" for exactly one character,
// every other character for itself without regard to ASCII case; brackets
// are plain characters. A character is a whole UTF-8 sequence.
bool MatchesWildcard(std::string_view pattern, std::string_view name);

}  // namespace platform
