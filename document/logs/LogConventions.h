#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

class CQVCOMDoc;

// What every log format shares: little-endian fields, the engine-code field,
// the TraceSetup block with its RateCodes, and the end-of-data step.
namespace logfile {

inline constexpr std::size_t kEngineCodeSize = 8;
inline constexpr std::size_t kTraceSetupSize = 10;
inline constexpr std::size_t kAnalogRangesSize = 32;  // max, min float of AN1-AN4

using EngineCodeField = std::array<std::uint8_t, kEngineCodeSize>;
using TraceSetupBytes = std::array<std::uint8_t, kTraceSetupSize>;

// Inline: the log readers decode every word of every record through these.
inline std::uint16_t GetWord(std::span<const std::uint8_t> bytes, std::size_t position) {
    return static_cast<std::uint16_t>(bytes[position] | bytes[position + 1] << 8);
}
inline void PutWord(std::span<std::uint8_t> bytes, std::size_t position, std::uint16_t value) {
    bytes[position] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[position + 1] = static_cast<std::uint8_t>(value >> 8);
}
float GetFloat(std::span<const std::uint8_t> bytes, std::size_t position);
void PutFloat(std::span<std::uint8_t> bytes, std::size_t position, float value);

// The first 8 bytes of the code, NUL-padded.
EngineCodeField EncodeEngineCode(const std::string& code);

// "50", "100" or "200" for sampling RateCodes 3-5; nullptr for any other code.
const char* SamplingText(int code);
// The DisplayRangeTexts entry of RateCode 1-6; nullptr for any other code.
const char* DisplayRangeText(int code);

// A trace byte as a channel index: above 40 it is 40, no channel.
int TraceChannel(std::uint8_t byte);
// The marked-channel word of a scale block: beyond the channel list it marks none.
int MarkedChannel(std::uint16_t word);

// Takes a TraceSetup into the document: the eight traces and
// m_bLogHasSettings first, then the sampling time (into m_strSampling and
// m_strLiveSampling) and the display range. False when the sampling code is
// not 3, 4 or 5; the traces are taken by then. A display-range code outside
// 1-6 keeps the range the document had.
bool ApplyTraceSetup(CQVCOMDoc& doc, std::span<const std::uint8_t> block);
TraceSetupBytes EncodeTraceSetup(const CQVCOMDoc& doc);

// A log that does not state its sampling time is taken as sampled at 100 ms.
void SetDefaultSampling(CQVCOMDoc& doc);

// The analog ranges block into m_afAnalogMax/m_afAnalogMin; a value that is
// not a number the views can scale with takes the sensor type's default.
void ApplyAnalogRanges(CQVCOMDoc& doc, std::span<const std::uint8_t> block);
std::array<std::uint8_t, kAnalogRangesSize> EncodeAnalogRanges(const CQVCOMDoc& doc);

// Which sample rows a reader fills, for the end-of-data step.
struct FilledRows {
    int channels = 0;     // channel rows 0 .. channels - 1
    bool analog = false;  // and AN1-AN4
};

// The end-of-data step of the log readers: a full log (60000 samples) keeps
// every sample; of a log of 3 or more samples, the samples from
// m_nSampleCount - 3 to 59999 become 0; 1 or 2 samples stay; an empty log
// clears every sample of those rows when clearWhenEmpty.
void ClearEndOfData(CQVCOMDoc& doc, FilledRows rows, bool clearWhenEmpty);

}  // namespace logfile
