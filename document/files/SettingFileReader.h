#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "document/files/SettingFileLayout.h"

class CQVCOMDoc;

namespace settingfile {

// What a field's values travel to the unit in: a block, a map, or nothing
// (the extension flag, the memos).
using FieldDestination = std::variant<std::monostate, UnitBlock, MapHistoryIndex>;
// On a unit of these codes (the rev layout decides the rev block).
FieldDestination DestinationOf(const FieldSource& source, const BlockVariants& variants);

// The bytes of the file at path, at most 8192 (more than either settings
// format holds); nullopt when the path names no regular file that reads.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path);

// Whether a settings file of size bytes holds every block that begins before
// the memos, for the unit CheckEngineCode set. A file written by an earlier
// version may end anywhere from the memos on; one cut short before them is
// damaged.
bool HoldsBlocksBeforeMemos(const CQVCOMDoc& doc, std::size_t size);

// The load chain on a settings file's bytes, for the unit CheckEngineCode set.
// A field the file holds whole is taken; a memo it does not hold whole, or
// whose bytes belong to a later block, becomes 30 blanks; any other field it
// does not hold whole takes the value of a new document, and the block or map
// it belongs to is marked not loaded (every other mark is cleared).
// m_nExtBase follows the fixed part as the save chain puts it.
void LoadBlocks(CQVCOMDoc& doc, std::span<const std::uint8_t> file);

}  // namespace settingfile
