#pragma once

#include <optional>
#include <string_view>

namespace platform {

// The one reader of numbers the user types: leading blanks are skipped and
// reading stops at the first character that cannot continue the number; a
// text that does not begin with a number is invalid (nullopt). The result is
// a 32-bit float; "nan", "inf" and hexadecimal forms are refused. Independent
// of the user's locale: the decimal mark is always '.'.
std::optional<float> ParseTypedNumber(std::string_view text);

// A typed whole number, read as the same reader reads the integer part:
// leading blanks, an optional sign, then decimal digits up to the first
// character that is not one (85.5 reads 85); nullopt without a digit. Values
// beyond the range of int are held at its ends.
std::optional<int> ParseTypedInteger(std::string_view text);

}  // namespace platform
