#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "document/files/SettingFileLayout.h"

// Moving one field of a settings file between the document and its bytes,
// little-endian, value by value.
namespace settingfile {

// out holds Width(source) bytes.
void PutField(CQVCOMDoc& doc, const FieldSource& source, std::span<std::uint8_t> out);
// in holds Width(source) bytes.
void TakeField(CQVCOMDoc& doc, const FieldSource& source, std::span<const std::uint8_t> in);

// The engine code as a settings file keeps it: 8 characters, a shorter code
// padded with blanks, leading blanks moved to the end.
std::array<std::uint8_t, kEngineCodeSize> SettingEngineCode(const std::string& code);

}  // namespace settingfile
