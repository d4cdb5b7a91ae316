// The monitor's records in the option file: the graph selection, and per
// unit model the channel scales with the marked channel and the analog ranges.

#include <algorithm>
#include <cmath>
#include <vector>

#include "document/QVCOMDoc.h"
#include "document/files/OptionFile.h"
#include "document/files/OptionFileLayout.h"
#include "platform/file_replace.h"
#include "platform/number.h"

namespace {

using Access = platform::BinaryFile::Access;

// Display-range code 1-6 and the seconds it stands for.
constexpr std::array<const char*, 6> kDisplayRangeTexts = {"12.5", "25",  "50",
                                                           "100",  "200", "6.25"};

struct RateText {
    std::uint8_t code;
    const char* text;  // milliseconds
};
// Used when loading to turn a stored code into text; SamplingCode is the way back, so a change to
// either needs the other.
constexpr RateText kSamplingTexts[] = {{3, "50"}, {4, "100"}, {5, "200"}};

// Display-range codes by the smallest number of seconds each stands for,
// tried in this order; anything else is code 4.
struct RangeThreshold {
    // A lower limit: the code applies from this many seconds up to the next larger limit in the
    // table.
    float seconds;
    std::uint8_t code;
};
// Must stay in descending order, since the first limit reached wins: 60 seconds passes over 200
// and 100 and gives code 3. The code for 6.25 is 6 rather than 0 because codes are positions in
// kDisplayRangeTexts counted from 1.
constexpr RangeThreshold kRangeThresholds[] = {{200, 5}, {100, 4},   {50, 3},
                                               {25, 2},  {12.5f, 1}, {6.25f, 6}};
constexpr std::uint8_t kFallbackRangeCode = 4;

constexpr char kDefaultSampling[] = "100";
constexpr char kDefaultRange[] = "50";
// The scale record holds the channel words up to the first analog channel.
constexpr int kFirstAnalogKind = 6;

// Text that is not a number counts as 0, which both code functions below turn into their fallback,
// code 4.
float TextValue(const std::string& text) {
    return platform::ParseTypedNumber(text).value_or(0.0f);
}

std::uint8_t SamplingCode(const std::string& milliseconds) {
    const float value = TextValue(milliseconds);
    if (value >= 200)
        return 5;
    // Values under 50 take the 100 ms code instead of the nearest one, so 49 gives 4 while 50 to
    // just under 100 gives 3.
    if (value >= 100 || value < 50)
        return 4;
    return 3;
}

std::uint8_t DisplayRangeCode(const std::string& seconds) {
    const float value = TextValue(seconds);
    for (const RangeThreshold& threshold : kRangeThresholds) {
        if (value >= threshold.seconds)
            return threshold.code;
    }
    return kFallbackRangeCode;
}

// Gives trace k channel k and resets both sampling texts together, in every operating mode.
void SetDefaultGraphSelection(CQVCOMDoc& doc) {
    for (int k = 0; k < kTraceCount; ++k)
        doc.m_anTrace[k] = k;
    doc.m_strSampling = kDefaultSampling;
    doc.m_strLiveSampling = kDefaultSampling;
    doc.m_strDisplayRange = kDefaultRange;
}

void SetDefaultAnalogRanges(CQVCOMDoc& doc) {
    for (int k = 0; k < kAnalogInputs; ++k) {
        doc.m_afAnalogMax[k] = doc.ChannelSensorHigh(k);
        doc.m_afAnalogMin[k] = doc.ChannelSensorLow(k);
    }
}

// Takes the limits from the channel list, so the channels of the current unit must be in place
// before this runs. The marked channel goes back to 0.
void SetDefaultScales(CQVCOMDoc& doc) {
    for (int i = 0; i < kMonitorChannels; ++i) {
        doc.m_awScaleMax[i] = doc.m_aChannel[i].m_wScaleMax;
        doc.m_awScaleMin[i] = doc.m_aChannel[i].m_wScaleMin;
    }
    SetDefaultAnalogRanges(doc);
    doc.m_nScaleCount = 0;
}

// The caller has already checked the marker in byte 0, so the trace bytes start at 1. The offset
// constants count from the start of the file, hence the subtraction of kTraceRecordOffset.
void ApplyTraceRecord(CQVCOMDoc& doc,
                      const std::array<std::uint8_t, optfile::kTraceRecordSize>& record) {
    // Bytes beyond kNoTrace are limited to it, so a damaged record cannot give a larger index.
    for (int k = 0; k < kTraceCount; ++k)
        doc.m_anTrace[k] = std::min<int>(record[1 + k], kNoTrace);
    // The stored rate applies to a connected unit only; in the other modes both sampling texts
    // stay as they are. An unknown code also leaves them alone.
    if (doc.OperatingMode() == ModeOnline) {
        const std::uint8_t code =
            record[optfile::kSamplingCodeOffset - optfile::kTraceRecordOffset];
        for (const RateText& rate : kSamplingTexts) {
            if (rate.code != code)
                continue;
            doc.m_strSampling = rate.text;
            doc.m_strLiveSampling = rate.text;
        }
    }
    // Codes count from 1: 6 gives "6.25", while 0 or 7 falls outside the list and gives the
    // default "50".
    const std::uint8_t range = record[optfile::kRangeCodeOffset - optfile::kTraceRecordOffset];
    doc.m_strDisplayRange = range >= 1 && range <= kDisplayRangeTexts.size()
                                ? kDisplayRangeTexts[range - 1]
                                : kDefaultRange;
}

// Ranges the views divide and convert to pixels must be numbers.
void ApplyAnalogScaleRecord(CQVCOMDoc& doc, const optfile::AnalogScaleRecord& record) {
    // Maximum and minimum are tested separately, so one unusable value leaves just that limit at
    // the default the caller has set.
    for (int k = 0; k < kAnalogInputs; ++k) {
        if (std::isfinite(record.afMax[k]))
            doc.m_afAnalogMax[k] = record.afMax[k];
        if (std::isfinite(record.afMin[k]))
            doc.m_afAnalogMin[k] = record.afMin[k];
    }
}

void LoadScaleRecords(CQVCOMDoc& doc, OptionFileAccess& file) {
    const int model = doc.m_nUnitModel;
    optfile::ScaleRecordBytes bytes{};
    if (!optfile::IsRecordModel(model) || !file.Read(optfile::ScaleRecordOffset(model), bytes)) {
        SetDefaultScales(doc);
        return;
    }
    const optfile::ScaleRecord record = optfile::DecodeScaleRecord(bytes);
    // Either marker makes the channel words valid, but only kMarkerWithAnalog promises that an
    // analog record can be read too.
    if (record.byMarker != optfile::kMarkerWithAnalog && record.byMarker != optfile::kMarkerValid) {
        SetDefaultScales(doc);
        return;
    }
    for (int i = 0; i < kMonitorChannels; ++i) {
        doc.m_awScaleMax[i] = record.awMax[i];
        doc.m_awScaleMin[i] = record.awMin[i];
        // The test follows the copy, so the words of the first analog channel are still taken
        // before the loop ends.
        if (doc.m_aChannel[i].m_nKind == kFirstAnalogKind)
            break;
    }
    // The marked channel indexes the channel list; anything beyond it is no mark.
    doc.m_nScaleCount = record.wCount > kNoTrace ? 0 : record.wCount;
    // Set before the analog record is tried, so a missing record, a failed read or a value that is
    // not finite leaves the sensor limits in force.
    SetDefaultAnalogRanges(doc);
    optfile::AnalogScaleRecordBytes analog{};
    if (record.byMarker == optfile::kMarkerWithAnalog &&
        file.Read(optfile::AnalogScaleRecordOffset(model), analog)) {
        ApplyAnalogScaleRecord(doc, optfile::DecodeAnalogScaleRecord(analog));
    }
}

}  // namespace

// The graph selection and the scales fall back separately: a bad trace record gives default traces
// but does not keep the scales from being read. The unit model must be set first, because it
// selects the scale record.
void CQVCOMDoc::LoadMonitorSettings() {
    OptionFileAccess file(*this, Access::Read);
    if (!file.IsOpen()) {
        SetDefaultGraphSelection(*this);
        SetDefaultScales(*this);
        return;
    }
    std::array<std::uint8_t, optfile::kTraceRecordSize> trace{};
    if (file.Read(optfile::kTraceRecordOffset, trace) && trace[0] == optfile::kMarkerValid) {
        ApplyTraceRecord(*this, trace);
    } else {
        SetDefaultGraphSelection(*this);
    }
    LoadScaleRecords(*this, file);
}

// Written in pieces rather than as one record, so that a byte not meant to change keeps its value
// in the file.
void CQVCOMDoc::SaveGraphSelection() {
    OptionFileAccess file(*this, Access::Write);
    if (!file.IsOpen())
        return;
    std::array<std::uint8_t, 1 + kTraceCount> traces{};
    traces[0] = optfile::kMarkerValid;
    for (int k = 0; k < kTraceCount; ++k) {
        // Traces are held by name here but stored as channel indexes in one byte. When loaded, a
        // byte above kNoTrace is taken as kNoTrace.
        traces[1 + k] = static_cast<std::uint8_t>(FindChannelByName(m_astrTrace[k]));
    }
    file.Write(optfile::kTraceRecordOffset, traces);
    // Mirrors the loading side: outside online mode the stored rate of the unit is neither used
    // nor overwritten.
    if (OperatingMode() == ModeOnline) {
        const std::uint8_t sampling = SamplingCode(m_strSampling);
        file.Write(optfile::kSamplingCodeOffset, std::span(&sampling, 1));
    }
    const std::uint8_t range = DisplayRangeCode(m_strDisplayRange);
    file.Write(optfile::kRangeCodeOffset, std::span(&range, 1));
}

// Returns 1 once the new file is in place and 0 otherwise. A model without records or an option
// file that cannot be read ends the call before anything is written.
int CQVCOMDoc::SaveMonitorScales() {
    if (!optfile::IsRecordModel(m_nUnitModel))
        return 0;
    // The file as it is, never created: it keeps every record it holds.
    std::vector<std::uint8_t> contents;
    if (!OptionFileAccess(*this, Access::Read).ReadAll(contents))
        return 0;
    optfile::ScaleRecord record;
    record.byMarker = optfile::kMarkerWithAnalog;
    record.awMax = m_awScaleMax;
    record.awMin = m_awScaleMin;
    record.wCount = static_cast<std::uint16_t>(m_nScaleCount);
    optfile::AnalogScaleRecord analog;
    analog.afMax = m_afAnalogMax;
    analog.afMin = m_afAnalogMin;
    // The scale record says an analog record follows: the file gets both
    // records or keeps neither, as one new file put in its place.
    platform::FileReplacement replacement;
    if (!replacement.Begin(m_strOptionFile))
        return 0;
    platform::BinaryFile& file = replacement.File();
    // The order matters: the old contents go first and the two records over them, or the copy
    // would undo the new values. Each step runs only if the one before succeeded, so a failed
    // write never reaches Commit.
    const bool written = WriteFileAt(file, 0, contents) &&
                         WriteFileAt(file, optfile::ScaleRecordOffset(m_nUnitModel),
                                     optfile::EncodeScaleRecord(record)) &&
                         WriteFileAt(file, optfile::AnalogScaleRecordOffset(m_nUnitModel),
                                     optfile::EncodeAnalogScaleRecord(analog)) &&
                         replacement.Commit() != platform::Committed::Failed;
    return written ? 1 : 0;
}

// Changes just the two bytes of the mark inside the model's scale record and leaves its marker and
// limits alone. LoadScaleRecords takes the mark back only if that record carries a valid marker.
int CQVCOMDoc::SaveMarkedChannel() {
    if (!optfile::IsRecordModel(m_nUnitModel))
        return 0;
    OptionFileAccess file(*this, Access::Write);
    if (!file.IsOpen())
        return 0;
    std::array<std::uint8_t, 2> word{};
    optfile::WriteWord(word, 0, static_cast<std::uint16_t>(m_nScaleCount));
    return file.Write(optfile::ScaleRecordOffset(m_nUnitModel) + optfile::kScaleCountPosition, word)
               ? 1
               : 0;
}
