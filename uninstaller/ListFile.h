#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "uninstaller/SweepitState.h"

namespace sweepit {

// Reads up to `count` fields of a text: a field ends at a comma or at the end
// of a line; an empty line is one empty field; a field in double quotes may
// hold commas (the quotes are not part of it, and what stands between the
// closing quote and the next comma is dropped); blanks around a field,
// outside quotes, are dropped. Fewer fields come back when the text ends first.
std::vector<std::string> ReadFields(std::string_view text, int count);

// The list file's path: the folder, a "\" unless it already ends in one, "Unins.dat".
std::string ListFilePath(std::string_view programDirectory);

// The 12 header fields and 120 list fields of the list file's text; nothing
// when it holds fewer than 132 fields.
std::optional<ListFile> ParseListFile(std::string_view text);

}  // namespace sweepit
