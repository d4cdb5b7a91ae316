/*
 * Converts the option file's records between raw bytes and values, without touching the file
 * itself. ReadWord and WriteWord set the byte order for every number; double words are built from
 * two of them, and floats pass through as bit patterns. Each Decode function has an Encode twin
 * that must use the same positions, or a saved record reads back wrong.
 */
#include "document/files/OptionFileLayout.h"

#include <algorithm>
#include <bit>

#include "platform/text.h"

namespace optfile {

namespace {

// The low word comes first: bytes 78 56 34 12 give 0x12345678. Widening before the shift keeps the
// high word out of a signed int.
std::uint32_t ReadDword(std::span<const std::uint8_t> bytes, std::size_t position) {
    return static_cast<std::uint32_t>(ReadWord(bytes, position)) |
           static_cast<std::uint32_t>(ReadWord(bytes, position + 2)) << 16;
}

void WriteDword(std::span<std::uint8_t> bytes, std::size_t position, std::uint32_t value) {
    WriteWord(bytes, position, static_cast<std::uint16_t>(value & 0xFFFF));
    WriteWord(bytes, position + 2, static_cast<std::uint16_t>(value >> 16));
}

}  // namespace

// There is no bounds check: position + 1 must lie inside bytes.
std::uint16_t ReadWord(std::span<const std::uint8_t> bytes, std::size_t position) {
    return static_cast<std::uint16_t>(bytes[position] | bytes[position + 1] << 8);
}

void WriteWord(std::span<std::uint8_t> bytes, std::size_t position, std::uint16_t value) {
    bytes[position] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[position + 1] = static_cast<std::uint8_t>(value >> 8);
}

std::optional<std::string> DecodeTextField(std::span<const std::uint8_t> field) {
    // The last byte is left out even when it is not NUL. An empty field is handled apart because
    // size() - 1 would wrap.
    const std::span<const std::uint8_t> text = field.first(field.empty() ? 0 : field.size() - 1);
    const auto end = std::find(text.begin(), text.end(), std::uint8_t{0});
    return platform::Cp932ToUtf8(std::string_view(reinterpret_cast<const char*>(text.data()),
                                                  static_cast<std::size_t>(end - text.begin())));
}

std::optional<std::vector<std::uint8_t>> EncodeTextField(std::string_view utf8,
                                                         std::size_t fieldSize) {
    if (fieldSize == 0)
        return std::nullopt;
    const int room = static_cast<int>(fieldSize - 1);
    const std::optional<std::string> cp932 =
        platform::Utf8ToCp932(platform::CutToCp932Width(utf8, room));
    // The cut was made on the UTF-8 text, so the converted size is checked before the copy: a
    // 20-byte field takes at most 19 bytes.
    if (!cp932 || cp932->size() > fieldSize - 1)
        return std::nullopt;
    std::vector<std::uint8_t> field(fieldSize, 0);
    std::copy(cp932->begin(), cp932->end(), field.begin());
    return field;
}

ScaleRecord DecodeScaleRecord(const ScaleRecordBytes& bytes) {
    ScaleRecord record;
    record.byMarker = bytes[0];
    for (std::size_t i = 0; i < kChannelCount; ++i) {
        // Maximum and minimum alternate: channel 0 lies at 2 and 4, channel 39 at 158 and 160,
        // just before the count at 162. Byte 1 is not kept.
        record.awMax[i] = ReadWord(bytes, 2 + 4 * i);
        record.awMin[i] = ReadWord(bytes, 4 + 4 * i);
    }
    record.wCount = ReadWord(bytes, kScaleCountPosition);
    return record;
}

ScaleRecordBytes EncodeScaleRecord(const ScaleRecord& record) {
    // Zeroed first, as nothing below sets byte 1.
    ScaleRecordBytes bytes{};
    bytes[0] = record.byMarker;
    for (std::size_t i = 0; i < kChannelCount; ++i) {
        WriteWord(bytes, 2 + 4 * i, record.awMax[i]);
        WriteWord(bytes, 4 + 4 * i, record.awMin[i]);
    }
    WriteWord(bytes, kScaleCountPosition, record.wCount);
    return bytes;
}

AnalogScaleRecord DecodeAnalogScaleRecord(const AnalogScaleRecordBytes& bytes) {
    AnalogScaleRecord record;
    for (std::size_t i = 0; i < kAnalogCount; ++i) {
        // Input 3 has its maximum at 24 and its minimum at 28, which fills the 32 bytes.
        record.afMax[i] = std::bit_cast<float>(ReadDword(bytes, 8 * i));
        record.afMin[i] = std::bit_cast<float>(ReadDword(bytes, 8 * i + 4));
    }
    return record;
}

AnalogScaleRecordBytes EncodeAnalogScaleRecord(const AnalogScaleRecord& record) {
    AnalogScaleRecordBytes bytes{};
    for (std::size_t i = 0; i < kAnalogCount; ++i) {
        WriteDword(bytes, 8 * i, std::bit_cast<std::uint32_t>(record.afMax[i]));
        WriteDword(bytes, 8 * i + 4, std::bit_cast<std::uint32_t>(record.afMin[i]));
    }
    return bytes;
}

AnalogTypes DecodeAnalogTypes(const AnalogTypesBytes& bytes) {
    AnalogTypes types{};
    for (std::size_t i = 0; i < kAnalogCount; ++i) {
        // The cast keeps the bit pattern, so 0xFFFFFFFF becomes -1 and is written back unchanged.
        types[i] = static_cast<std::int32_t>(ReadDword(bytes, 4 * i));
    }
    return types;
}

AnalogTypesBytes EncodeAnalogTypes(const AnalogTypes& types) {
    AnalogTypesBytes bytes{};
    for (std::size_t i = 0; i < kAnalogCount; ++i) {
        WriteDword(bytes, 4 * i, static_cast<std::uint32_t>(types[i]));
    }
    return bytes;
}

}  // namespace optfile
