#pragma once

#include <array>

#include "resources/ChannelDef.h"

// The built-in monitor channel table: for each unit model 41 records, the
// channels in display order followed by empty records (kind -1).
inline constexpr int kChannelModels = 11;
inline constexpr int kChannelRecordsPerModel = 41;
// The records a unit takes over from its model: all but the last.
inline constexpr int kModelChannels = 40;

// Record 0-40 of a unit model 0-10; any other pair gives an empty record.
const ChannelDef& ChannelRecord(int model, int record);

// Copies records 0-39 of the model into channels. A model outside 0-10 copies
// nothing and gives false.
bool CopyModelChannels(int model, std::array<ChannelDef, kModelChannels>& channels);
