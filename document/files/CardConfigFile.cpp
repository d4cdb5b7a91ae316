/*
 * Translates between the card's 32-byte configuration file and the records the program works with,
 * and between a drive and its path record. Encoding and decoding share the byte positions and the
 * rate table, so a change to either affects both directions. Averaging levels are written but not
 * read back.
 */
#include "document/files/CardConfigFile.h"

#include <algorithm>
#include <string>

#include "platform/text.h"

namespace cardfile {

namespace {

// Byte positions of the card file.
constexpr std::size_t kSamplingAt = 8;
constexpr std::size_t kTypesAt = 10;
constexpr std::size_t kLevelsAt = 26;
constexpr std::uint8_t kCodeEnd = '_';

struct Rate {
    std::uint8_t code;
    const char* text;
};
// Looked up by text when a code is wanted and by code when a file is decoded.
constexpr Rate kRates[] = {{3, "50"}, {4, "100"}, {5, "200"}};
constexpr const char* kDefaultSampling = "100";

constexpr char kPathSeparator = '\\';

}  // namespace

std::optional<std::uint8_t> SamplingCodeOf(std::string_view text) {
    for (const Rate& rate : kRates) {
        if (text == rate.text)
            return rate.code;
    }
    return std::nullopt;
}

std::optional<FileBytes> EncodeCardFile(const CardRecord& record) {
    // The cut to 8 CP932 bytes comes first, because the copy below has no length check of its own
    // and would otherwise run into the sampling code.
    const std::optional<std::string> code = platform::Utf8ToCp932(
        platform::CutToCp932Width(record.engineCode, static_cast<int>(kEngineCodeSize)));
    if (!code)
        return std::nullopt;
    FileBytes bytes{};
    // A short code is padded, so "ABC" is stored as "ABC_____"; bytes that no field covers stay
    // zero.
    std::fill_n(bytes.begin(), kEngineCodeSize, kCodeEnd);
    std::copy(code->begin(), code->end(), bytes.begin());
    // A NUL inside the code would end it early on the card: it becomes '_' too.
    std::replace(bytes.begin(), bytes.begin() + kEngineCodeSize, std::uint8_t{0}, kCodeEnd);
    bytes[kSamplingAt] = record.samplingCode;
    std::copy(record.sensorTypes.begin(), record.sensorTypes.end(), bytes.begin() + kTypesAt);
    std::copy(record.levels.begin(), record.levels.end(), bytes.begin() + kLevelsAt);
    return bytes;
}

CardConfig DecodeCardFile(const FileBytes& bytes) {
    CardConfig config;
    // A code that uses all 8 bytes has no end mark, and the search then stops at the field's end.
    const auto codeEnd = std::find_if(bytes.begin(), bytes.begin() + kEngineCodeSize,
                                      [](std::uint8_t b) { return b == kCodeEnd || b == 0; });
    // Bytes that are not CP932 text give an empty engine code, and the other fields are still
    // read.
    config.engineCode =
        platform::Cp932ToUtf8(std::string(bytes.begin(), codeEnd)).value_or(std::string());
    config.sampling = kDefaultSampling;
    for (const Rate& rate : kRates) {
        if (rate.code == bytes[kSamplingAt])
            config.sampling = rate.text;
    }
    for (std::size_t k = 0; k < kInputCount; ++k)
        config.sensorTypes[k] = bytes[kTypesAt + k];
    return config;
}

bool IsCardDrive(std::string_view text) {
    // The match is exact: "E:" is a drive, "e:" and "E" are not.
    return std::find(kDrives.begin(), kDrives.end(), text) != kDrives.end();
}

PathRecord EncodePathRecord(std::string_view drive) {
    const std::string path = std::string(drive) + kPathSeparator + kFileName;
    PathRecord record{};
    // The smaller of both sizes bounds the copy; a shorter path leaves zeros after it.
    std::copy_n(path.begin(), std::min(path.size(), record.size()), record.begin());
    return record;
}

std::optional<std::string> DriveOfPathRecord(const PathRecord& record) {
    const std::string drive(record.begin(), record.begin() + 2);
    if (!IsCardDrive(drive))
        return std::nullopt;
    return drive;
}

}  // namespace cardfile
