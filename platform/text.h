#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// CP932 (Shift_JIS with its vendor extensions) to and from UTF-8, for the texts the
// program keeps in files. Conversion fails (nullopt) on bytes or characters
// the other side cannot hold.
std::optional<std::string> Cp932ToUtf8(std::string_view cp932);
std::optional<std::string> Utf8ToCp932(std::string_view utf8);

// Width of a UTF-8 text in CP932 bytes: 1 for ASCII and half-width katakana,
// 2 for every other character.
int Cp932Width(std::string_view utf8);

// The longest prefix of a UTF-8 text that takes at most maxBytes CP932 bytes;
// never splits a character.
std::string CutToCp932Width(std::string_view utf8, int maxBytes);

// printf-style formatting in the C locale, whatever the user's locale is.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace platform
