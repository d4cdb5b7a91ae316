#pragma once

#include <array>

// The built-in EngineRecord table: for each unit model 0-10 and variant 0-1
// the 34 capability codes a unit of that kind has (the document's m_aVariant).
inline constexpr int kEngineRecordRows = 22;
inline constexpr int kEngineRecordLength = 34;
using EngineRecord = std::array<int, kEngineRecordLength>;

// The row model × 2 + variant; nullptr for a model outside 0-10 or a variant
// outside 0-1.
const EngineRecord* FindEngineRecord(int model, int variant);
