#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "resources/ChannelDef.h"

// Where the channel list puts things: rows are the character cell's height
// plus 3 pixels, row j (from 1) with its text at y = j·r; a click picks a
// row and the channel behind it.
namespace channellist {

inline constexpr int kRowGap = 3;

// Whether a channel is listed: an extra item only with the extra items.
inline bool IsListed(const ChannelDef& channel, std::uint16_t extraItems) {
    return channel.m_nExtra == 0 || extraItems != 0;
}

// The row (0-39) under y, a y on the border of two rows taking the upper
// one; -1 outside the rows.
int RowAt(int y, int rowHeight);

// The channel shown on the row: extra items a unit lacks are passed over.
// May lie beyond the table for a row below its last channel.
int ChannelOfRow(const std::array<ChannelDef, 40>& channels, int row, std::uint16_t extraItems);

// The row of AN1's value (AN2-AN4 follow), beside the "AN%d:%s" rows.
int AnalogValueRow(int unitModel, const std::array<ChannelDef, 40>& channels,
                   std::uint16_t extraItems);

// The row of the boost value's unit.
int BoostUnitRow(int unitModel);

// The time of sample n at the sampling time, right-aligned seconds; empty
// for a sampling time the list has no form for.
std::string SampleTimeText(const std::string& sampling, int n);

}  // namespace channellist
