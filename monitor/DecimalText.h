#pragma once

#include <optional>
#include <string_view>

// A whole number as the user typed it: leading blanks skipped, an optional
// sign, then digits up to the first character that is none. nullopt when no
// digit follows or the number is beyond the range of an int.
std::optional<int> ReadDecimalInt(std::string_view text);
