#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "document/logs/LogRecords.h"

struct MonitorData;
struct UnitIdentity;

namespace logfile {

// The .hl1 (LogHD1) and .hl0 (LogHD0, with the analog inputs AN1-AN4) logs:
// a header of fixed blocks, then one record per sample to the end of the file.
enum class LogKind { HD1, HD0 };

// Record layouts: basic (channels 0-14), basic of UnitModel 3 (channel 7
// split into two byte words, two more scale pairs) and wide (channels 0-17),
// which units with the shift-map block record.
enum class LogLayout { Basic, BasicModel3, Wide };

// The layout of the unit's logs, from its capability codes and model (as set
// from the log's engine code). Readers and writers both use it, so every log
// the program writes reads back in the layout it was written in.
LogLayout LogLayoutOf(const UnitIdentity& identity);

// Offsets of a header's blocks; 0 where the kind has no such block.
struct LogHeaderLayout {
    std::size_t sensorTypes;  // .hl0: sensor type of AN1-AN4, one byte each
    std::size_t traceSetup;
    std::size_t scales;
    std::size_t axes;          // .hl1: load axis, then rpm axis of axis set A
    std::size_t analogRanges;  // .hl0
    std::size_t records;       // the header's size
    std::uint16_t monitorLength;
    RecordFormat record;
};
const LogHeaderLayout& HeaderLayout(LogKind kind, LogLayout layout);

// The scale block: maximum and minimum words of channels 0-19 (0-25 wide),
// the marked-channel word, and for UnitModel 3 the pairs of channels 20-21.
inline constexpr std::size_t kMaxScaleBlockSize = 106;  // wide
std::size_t ScaleBlockSize(LogLayout layout);
void DecodeScaleBlock(LogLayout layout, std::span<const std::uint8_t> block, MonitorData& monitor);
void EncodeScaleBlock(LogLayout layout, const MonitorData& monitor, std::span<std::uint8_t> block);

inline constexpr std::size_t kAxisWords = 20;
inline constexpr std::size_t kAxesSize = 2 * 2 * kAxisWords;
inline constexpr std::size_t kSensorTypesSize = 4;

}  // namespace logfile
