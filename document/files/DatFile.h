#pragma once

#include <cstdint>
#include <span>

class CQVCOMDoc;

namespace datfile {

// The loaders of the old settings file on its bytes, for the unit model
// (0-2) CheckEngineCode set; anything else loads nothing. A part the file
// does not hold whole keeps its value.
void LoadDatBlocks(CQVCOMDoc& doc, std::span<const std::uint8_t> file);

}  // namespace datfile
