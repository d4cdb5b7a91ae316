#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The option file "qv.ini": binary records at fixed offsets, multi-byte
// values little-endian, texts in CP932. The program never creates it; every
// access opens it as it exists, transfers one record and closes it.
namespace optfile {

// Display font: face NUL-terminated (at most 19 bytes), size in tenths of a point.
inline constexpr std::uint64_t kFontFaceOffset = 0;
inline constexpr std::size_t kFontFaceSize = 20;
inline constexpr std::uint64_t kFontSizeOffset = 50;
inline constexpr std::size_t kFontSizeSize = 2;

// COM port name ("COM1" ... "COM6"), NUL-terminated.
inline constexpr std::uint64_t kPortNameOffset = 100;
inline constexpr std::size_t kPortNameSize = 20;

// Graph selection: marker '?', the channel of the 8 traces (40 = none), the
// sampling RateCode (3 = 50 ms, 4 = 100 ms, 5 = 200 ms) and the display-range
// code 1-6.
inline constexpr std::uint64_t kTraceRecordOffset = 150;
inline constexpr std::size_t kTraceCount = 8;
inline constexpr std::uint64_t kSamplingCodeOffset = 159;
inline constexpr std::uint64_t kRangeCodeOffset = 160;
inline constexpr std::size_t kTraceRecordSize = 11;  // 150-160

// Path of the logging card's configuration file: 15 characters, no NUL.
inline constexpr std::uint64_t kCardConfigOffset = 300;
inline constexpr std::size_t kCardConfigSize = 15;

// Averaging level of each analog sensor type 0-19, one byte each.
inline constexpr std::uint64_t kFilterLevelsOffset = 316;
inline constexpr std::size_t kFilterLevelCount = 20;

// Sensor type of AN1-AN4, four int32.
inline constexpr std::uint64_t kAnalogTypesOffset = 850;
inline constexpr std::size_t kAnalogTypesSize = 16;

// Per UnitModel 0-10: the monitor scale record and the analog scale record,
// 200 bytes apart.
inline constexpr int kModelCount = 11;
inline constexpr std::size_t kScaleRecordSize = 164;
inline constexpr std::size_t kScaleCountPosition = 162;  // inside the scale record
inline constexpr std::size_t kAnalogScaleRecordSize = 32;
inline constexpr std::uint8_t kMarkerValid = '?';  // trace record; scale record without analog part
inline constexpr std::uint8_t kMarkerWithAnalog = 'o';  // scale record with its analog record

inline constexpr std::size_t kChannelCount = 40;
inline constexpr std::size_t kAnalogCount = 4;

// Whether a UnitModel has records (checked before any model-indexed offset).
constexpr bool IsRecordModel(int model) {
    return model >= 0 && model < kModelCount;
}
constexpr std::uint64_t ScaleRecordOffset(int model) {
    return 1000 + 200 * static_cast<std::uint64_t>(model);
}
constexpr std::uint64_t AnalogScaleRecordOffset(int model) {
    return ScaleRecordOffset(model) + 164;
}

// A NUL-terminated text field: the bytes before the first NUL, never past the
// field's last byte but one, converted to UTF-8; nullopt when they are not CP932.
std::optional<std::string> DecodeTextField(std::span<const std::uint8_t> field);
// The text in CP932, cut on a character boundary to leave room for a NUL, and
// NUL-filled to the field size; nullopt when it holds a character CP932 lacks.
std::optional<std::vector<std::uint8_t>> EncodeTextField(std::string_view utf8,
                                                         std::size_t fieldSize);

struct ScaleRecord {
    std::uint8_t byMarker = 0;
    std::array<std::uint16_t, kChannelCount> awMax{};
    std::array<std::uint16_t, kChannelCount> awMin{};
    std::uint16_t wCount = 0;  // the marked channel
};
using ScaleRecordBytes = std::array<std::uint8_t, kScaleRecordSize>;
ScaleRecord DecodeScaleRecord(const ScaleRecordBytes& bytes);
ScaleRecordBytes EncodeScaleRecord(const ScaleRecord& record);

struct AnalogScaleRecord {
    std::array<float, kAnalogCount> afMax{};
    std::array<float, kAnalogCount> afMin{};
};
using AnalogScaleRecordBytes = std::array<std::uint8_t, kAnalogScaleRecordSize>;
AnalogScaleRecord DecodeAnalogScaleRecord(const AnalogScaleRecordBytes& bytes);
AnalogScaleRecordBytes EncodeAnalogScaleRecord(const AnalogScaleRecord& record);

using AnalogTypes = std::array<std::int32_t, kAnalogCount>;
using AnalogTypesBytes = std::array<std::uint8_t, kAnalogTypesSize>;
AnalogTypes DecodeAnalogTypes(const AnalogTypesBytes& bytes);
AnalogTypesBytes EncodeAnalogTypes(const AnalogTypes& types);

// Little-endian fields.
std::uint16_t ReadWord(std::span<const std::uint8_t> bytes, std::size_t position);
void WriteWord(std::span<std::uint8_t> bytes, std::size_t position, std::uint16_t value);

}  // namespace optfile
