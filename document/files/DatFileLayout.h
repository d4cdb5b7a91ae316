#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "document/files/SettingFileLayout.h"

// The old settings file (.dat) of unit models 0-2: a flat image of at most
// 1929 bytes whose blocks lie at offsets that depend on the unit model.
namespace datfile {

inline constexpr int kDatModels = 3;
inline constexpr int kDatColumns = 49;
inline constexpr std::size_t kMaxFileSize = 1929;
// The code is read where model 0 keeps it: the model is not known before it.
inline constexpr int kEngineCodeOffset = 1584;

// DatOffsetTable: for each unit model 0-2, the file offset of each column.
extern const std::array<std::array<std::uint16_t, kDatColumns>, kDatModels> DatOffsetTable;

// Unit models as bits: bit m for model m.
using ModelSet = std::uint8_t;

// One column as the loaders take it for some models: its parts, at offsets
// from the column's offset. The models of clearedFor read nothing there and
// have the parts' values set to 0; any other model leaves them alone.
struct DatColumn {
    int column;
    ModelSet readFor;
    ModelSet clearedFor;
    std::span<const settingfile::Field> parts;
};

// The columns in the order of the loaders (rev, maps, fuel, ignition, air
// flow, warning, Kerrol, O2 feedback, boost) and of the columns in each.
std::span<const DatColumn> DatColumns();

// The bytes a file of the unit model must hold: the end of the last column
// it reads. 0 for a model the format does not have.
std::size_t MinimumFileSize(int unitModel);

}  // namespace datfile
