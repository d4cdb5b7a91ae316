#pragma once

#include <array>
#include <climits>
#include <span>

#include "document/UnitIdentity.h"
#include "document/blocks/BlockLayout.h"
#include "document/blocks/UnitCommands.h"

// The frame a setting page sends for its edited cell: the first row whose
// cells hold the cell and whose condition the unit meets.
struct CellFrame {
    int first;
    int last;
    const BlockLayout* layout;
    Presence when = Presence::Always();
};

constexpr CellFrame Cells(int first, int last, const BlockLayout& layout,
                          Presence when = Presence::Always()) {
    return {first, last, &layout, when};
}
constexpr CellFrame AnyCell(const BlockLayout& layout, Presence when = Presence::Always()) {
    return {INT_MIN, INT_MAX, &layout, when};
}

using PageFrames = std::span<const CellFrame>;

inline constexpr std::size_t kMaxSettingPages = 12;

// The pages of the units whose layout code the condition names.
struct PageColumn {
    Presence layouts;
    std::array<PageFrames, kMaxSettingPages> pages;
};

// The layout of the frame for the cell of the page, nullptr when the unit's
// layout, the page or the cell has none.
const BlockLayout* FrameForCell(const UnitIdentity& identity, std::span<const PageColumn> columns,
                                int page, int cell);
