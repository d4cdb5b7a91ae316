#pragma once

#include <array>

// BlockVariant codes: one int per block or item group of the unit; -1 means
// the unit has no such block, other values choose layout, dialog and frame.
inline constexpr int kBlockVariantCount = 34;
// One code per extension block (X0-X10).
inline constexpr int kExtVariantCount = 11;

using BlockVariants = std::array<int, kBlockVariantCount>;
using ExtVariants = std::array<int, kExtVariantCount>;

// No block at all: what a document knows before identification or a file load.
inline constexpr BlockVariants kNoBlockVariants = [] {
    BlockVariants codes{};
    codes.fill(-1);
    return codes;
}();

// Extension codes by ExtendedSettings: row 0 no extension blocks, row 1 all of them.
inline constexpr std::array<ExtVariants, 2> ExtVariantTable = [] {
    std::array<ExtVariants, 2> table{};
    table[0].fill(-1);
    table[1].fill(0);
    return table;
}();
