#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "document/files/OptionFileLayout.h"

// The logging card's configuration file "qvorxcrd.cfg" (32 bytes, CP932):
// which engine, sampling time and sensor types the card's logger records,
// and the averaging level of each sensor type; and the option file's record
// of the card's drive.
namespace cardfile {

inline constexpr char kFileName[] = "qvorxcrd.cfg";
inline constexpr std::size_t kFileSize = 32;
inline constexpr std::size_t kEngineCodeSize = 8;
inline constexpr std::size_t kInputCount = 4;
using FileBytes = std::array<std::uint8_t, kFileSize>;

// What the card file says, as the configuration dialog shows it.
struct CardConfig {
    std::string engineCode;
    std::string sampling;  // "50", "100" or "200" (milliseconds)
    std::array<int, kInputCount> sensorTypes{};
};

// What is written: the sensor types and their averaging levels as bytes.
struct CardRecord {
    std::string engineCode;  // its first 8 CP932 bytes are written
    std::uint8_t samplingCode = 4;
    std::array<std::uint8_t, kInputCount> sensorTypes{};
    std::array<std::uint8_t, kInputCount> levels{};
};

// The RateCode of a sampling text: "50" 3, "100" 4, "200" 5; nullopt for any other text.
std::optional<std::uint8_t> SamplingCodeOf(std::string_view text);

// nullopt when the engine code holds a character CP932 lacks.
std::optional<FileBytes> EncodeCardFile(const CardRecord& record);
// A '_' or NUL ends the engine code; a sampling code other than 3 or 5 reads
// as "100".
CardConfig DecodeCardFile(const FileBytes& bytes);

// The drives the card reader can be: "A:" to "K:".
inline constexpr std::array<const char*, 11> kDrives = {
    "A:", "B:", "C:", "D:", "E:", "F:", "G:", "H:", "I:", "J:", "K:"};
bool IsCardDrive(std::string_view text);

using PathRecord = std::array<std::uint8_t, optfile::kCardConfigSize>;
// The drive followed by "\qvorxcrd.cfg": 15 characters, no terminator.
PathRecord EncodePathRecord(std::string_view drive);
// The drive the record begins with, when it is one of kDrives; the rest of
// the record is never taken as a path.
std::optional<std::string> DriveOfPathRecord(const PathRecord& record);

}  // namespace cardfile
