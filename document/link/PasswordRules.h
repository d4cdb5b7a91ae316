#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The unit's password: 8 characters, padded with blanks; 8 blanks mean none.
inline constexpr std::size_t kPasswordLength = 8;
using UnitPassword = std::array<std::uint8_t, kPasswordLength>;

bool IsNoPassword(const UnitPassword& password);

// Whether a typed entry opens a unit with this password: the entry in capital
// letters equals the password's first characters, and the rest of the
// password is blanks. An empty entry and one of more than 8 characters never do.
bool PasswordEntryMatches(std::string_view entry, const UnitPassword& password);

// The password to store for a typed entry: in capital letters, padded with
// blanks; nullopt when it is longer than 8 characters or holds a character
// outside blank to "Z" (0x20-0x5A) after the conversion.
std::optional<UnitPassword> PasswordToStore(std::string_view entry);
