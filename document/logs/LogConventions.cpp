// Conventions shared by the log readers and writers, and GetRateCode.

#include "document/logs/LogConventions.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "document/QVCOMDoc.h"
#include "platform/number.h"

namespace logfile {

namespace {

// RateCode 1-6 and its text; the sampling time uses codes 3-5 of the same scale.
constexpr std::array<const char*, 6> kDisplayRangeTexts = {"12.5", "25",  "50",
                                                           "100",  "200", "6.25"};
constexpr int kFirstSamplingCode = 3;
constexpr int kLastSamplingCode = 5;
constexpr char kDefaultSampling[] = "100";

constexpr std::size_t kSamplingCodeByte = 8;
constexpr std::size_t kDisplayRangeCodeByte = 9;

}  // namespace

// The low word comes first: the bytes 00 00 80 3F give 0x3F800000, which is 1.0.
float GetFloat(std::span<const std::uint8_t> bytes, std::size_t position) {
    const std::uint32_t bits =
        GetWord(bytes, position) | std::uint32_t{GetWord(bytes, position + 2)} << 16;
    return std::bit_cast<float>(bits);
}

void PutFloat(std::span<std::uint8_t> bytes, std::size_t position, float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    PutWord(bytes, position, static_cast<std::uint16_t>(bits & 0xFFFF));
    PutWord(bytes, position + 2, static_cast<std::uint16_t>(bits >> 16));
}

// The field starts as zeros, which supplies the padding. A code of eight or more characters fills
// it completely, with no terminating NUL.
EngineCodeField EncodeEngineCode(const std::string& code) {
    EngineCodeField field{};
    std::copy_n(code.begin(), std::min(code.size(), field.size()), field.begin());
    return field;
}

// Code 3 reads entry 2 of the shared table, \"50\"; the range check keeps the index within the
// table.
const char* SamplingText(int code) {
    if (code < kFirstSamplingCode || code > kLastSamplingCode)
        return nullptr;
    return kDisplayRangeTexts[code - 1];
}

const char* DisplayRangeText(int code) {
    if (code < 1 || code > static_cast<int>(kDisplayRangeTexts.size()))
        return nullptr;
    return kDisplayRangeTexts[code - 1];
}

int TraceChannel(std::uint8_t byte) {
    return std::min<int>(byte, kNoTrace);
}

// Zero stands for no mark. The comparison lets 40 through unchanged, while 41 becomes 0.
int MarkedChannel(std::uint16_t word) {
    return word > kNoTrace ? 0 : word;
}

// The block must hold at least kTraceSetupSize bytes: eight trace bytes, then the sampling code at
// 8 and the display range code at 9.
bool ApplyTraceSetup(CQVCOMDoc& doc, std::span<const std::uint8_t> block) {
    for (int k = 0; k < kTraceCount; ++k)
        doc.m_anTrace[k] = TraceChannel(block[k]);
    doc.m_bLogHasSettings = 1;
    const char* sampling = SamplingText(block[kSamplingCodeByte]);
    if (sampling == nullptr)
        return false;
    doc.m_strSampling = sampling;
    doc.m_strLiveSampling = sampling;
    if (const char* range = DisplayRangeText(block[kDisplayRangeCodeByte]))
        doc.m_strDisplayRange = range;
    return true;
}

TraceSetupBytes EncodeTraceSetup(const CQVCOMDoc& doc) {
    TraceSetupBytes block{};
    for (int k = 0; k < kTraceCount; ++k)
        block[k] = static_cast<std::uint8_t>(doc.m_anTrace[k] & 0xFF);
    // The blank second text makes GetRateCode use the sampling thresholds, so \"100\" is written
    // as code 4.
    block[kSamplingCodeByte] = static_cast<std::uint8_t>(doc.GetRateCode(doc.m_strSampling, "   "));
    // Here the blank goes first and the range thresholds apply: \"12.5\" is written as code 1 and
    // \"6.25\" as code 6.
    block[kDisplayRangeCodeByte] =
        static_cast<std::uint8_t>(doc.GetRateCode("   ", doc.m_strDisplayRange));
    return block;
}

void SetDefaultSampling(CQVCOMDoc& doc) {
    doc.m_strSampling = kDefaultSampling;
    doc.m_strLiveSampling = kDefaultSampling;
}

void ApplyAnalogRanges(CQVCOMDoc& doc, std::span<const std::uint8_t> block) {
    for (int k = 0; k < kAnalogInputs; ++k) {
        // Each input takes eight bytes, the maximum before the minimum: AN2 has its maximum at
        // bytes 8-11 and its minimum at 12-15.
        const float high = GetFloat(block, 8 * k);
        const float low = GetFloat(block, 8 * k + 4);
        // Infinities and NaN are refused, and each limit is judged separately, so a usable maximum
        // stays when only the minimum is replaced.
        doc.m_afAnalogMax[k] = std::isfinite(high) ? high : doc.ChannelSensorHigh(k);
        doc.m_afAnalogMin[k] = std::isfinite(low) ? low : doc.ChannelSensorLow(k);
    }
}

std::array<std::uint8_t, kAnalogRangesSize> EncodeAnalogRanges(const CQVCOMDoc& doc) {
    std::array<std::uint8_t, kAnalogRangesSize> block{};
    for (int k = 0; k < kAnalogInputs; ++k) {
        PutFloat(block, 8 * k, doc.m_afAnalogMax[k]);
        PutFloat(block, 8 * k + 4, doc.m_afAnalogMin[k]);
    }
    return block;
}

// Works from m_nSampleCount, which the caller must set first. With 100 samples, rows 97 to 59999
// are cleared, so the last three samples read go too.
void ClearEndOfData(CQVCOMDoc& doc, FilledRows rows, bool clearWhenEmpty) {
    const int count = doc.m_nSampleCount;
    int first = 0;
    int end = kMaxSamples;
    if (count == 0) {
        if (!clearWhenEmpty)
            return;
        // An empty log clears up to kSampleSlots, the full length of a row, and not just up to
        // kMaxSamples.
        end = kSampleSlots;
    } else if (count >= 3 && count < kMaxSamples) {
        first = count - 3;
    } else {
        return;
    }
    const auto from = static_cast<std::size_t>(first);
    const auto to = static_cast<std::size_t>(end);
    for (int k = 0; k < rows.channels; ++k)
        doc.m_awSample[k].Clear(from, to);
    if (rows.analog) {
        for (int k = 0; k < kAnalogInputs; ++k)
            doc.m_awAnalogSample[k].Clear(from, to);
    }
}

}  // namespace logfile

namespace {

// Text that yields no number counts as 0, which lies below every threshold and so ends as the
// fallback code.
float TextNumber(const std::string& text) {
    return platform::ParseTypedNumber(text).value_or(0.0f);
}

struct RateThreshold {
    float value;
    int code;
};
// Tried in order; a number below all of them is code 4.
constexpr RateThreshold kRangeThresholds[] = {{200, 5}, {100, 4},   {50, 3},
                                              {25, 2},  {12.5f, 1}, {6.25f, 6}};
// Must stay in descending order, since CodeOf takes the first threshold that the value reaches.
constexpr RateThreshold kSamplingThresholds[] = {{200, 5}, {100, 4}, {50, 3}};
constexpr int kFallbackRateCode = 4;
constexpr char kNoText[] = "   ";

// Values between two entries take the lower one: 150 gives code 4 through the entry for 100. With
// the sampling thresholds 30 reaches none and also gives 4.
int CodeOf(float value, std::span<const RateThreshold> thresholds) {
    for (const RateThreshold& threshold : thresholds) {
        if (value >= threshold.value)
            return threshold.code;
    }
    return kFallbackRateCode;
}

}  // namespace

int CQVCOMDoc::GetRateCode(const std::string& first, const std::string& second) const {
    // The second text decides unless it is blank and the first is not. When both are blank, the
    // range thresholds get 0 and the result is 4.
    if (second != kNoText || first == kNoText)
        return CodeOf(TextNumber(second), kRangeThresholds);
    return CodeOf(TextNumber(first), kSamplingThresholds);
}
