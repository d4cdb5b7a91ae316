#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CQVCOMDoc;

namespace settingfile {

// The bytes of the file at path, at most 8192 (more than either settings
// format holds); nullopt when the path names no regular file that reads.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path);

// Whether a settings file of size bytes holds every block of the unit's
// fixed part (the unit CheckEngineCode set), memos apart: a file written by
// an earlier version may end before the memos or before the extension block,
// but one cut short inside the blocks would load zeros the unit never had.
bool HoldsFixedPart(const CQVCOMDoc& doc, std::size_t size);

// The load chain on a settings file's bytes, for the unit CheckEngineCode set.
// A field the file holds whole is taken; a memo it does not hold whole, or
// whose bytes belong to a later block, becomes 30 blanks; any other field
// keeps its value. m_nExtBase follows the fixed part as the save chain puts it.
void LoadBlocks(CQVCOMDoc& doc, std::span<const std::uint8_t> file);

}  // namespace settingfile
