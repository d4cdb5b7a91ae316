#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

// An air-flow memo as a settings file keeps it: 30 bytes of CP932 text, zero
// after the text.
namespace settingfile {

inline constexpr std::size_t kMemoBytes = 30;

// The memo's characters that fit in 30 CP932 bytes; a character is never
// cut, and one CP932 cannot hold is kept as "?".
std::array<std::uint8_t, kMemoBytes> EncodeMemo(const std::string& memo);

// The text up to the first NUL; from bytes that are not CP932 text, the
// characters before the first such byte.
std::string DecodeMemo(std::span<const std::uint8_t> field);

}  // namespace settingfile
