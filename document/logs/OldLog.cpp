// Reading an old log (.log): records from the start of the file, optionally
// followed by a tail that holds the graph settings. It carries no engine code.

#include <algorithm>
#include <array>

#include "document/AppMessage.h"
#include "document/QVCOMDoc.h"
#include "document/files/EngineCodeTable.h"
#include "document/logs/LogConventions.h"
#include "document/logs/LogHeader.h"
#include "document/logs/LogInput.h"
#include "document/logs/LogMessages.h"
#include "document/logs/LogRecords.h"
#include "platform/toolkit.h"

namespace {

using namespace logfile;

constexpr int kModel3 = 3;

// UnitModel 3 records carry channel 7 as low byte in byte 30 and high byte
// in byte 32; word 7 is then not used.
constexpr RecordFormat kOldRecord = {30, 15, -1, -1, true};
constexpr RecordFormat kOldRecordModel3 = {34, 15, -1, 15, false};

// The tail, at the end of the file: marker '?' and the trace setup at 0-11,
// marker word 0x003F and the scale block from 12 on.
constexpr std::size_t kTailSize = 96;
constexpr std::size_t kTailSizeModel3 = 104;
constexpr std::uint8_t kSettingsMarker = '?';
constexpr std::size_t kTraceOffset = 1;
constexpr std::size_t kSamplingCodeOffset = 9;
constexpr std::size_t kRangeCodeOffset = 10;
constexpr std::size_t kScaleMarkerOffset = 12;
constexpr std::uint16_t kScaleMarker = 0x003F;
constexpr std::size_t kScaleBlockOffset = 14;
// Older tails were shorter: records are counted as everything before the
// first 9 bytes (trace setup only) or 93 bytes (with scales) at the end.
constexpr std::uint64_t kTraceTailBytes = 9;
constexpr std::uint64_t kScaleTailBytes = 93;

// SamplingTexts of the old sampling code; any other code is the default 100 ms.
const char* OldSamplingText(std::uint8_t code) {
    return code == 2 ? "200" : "100";
}

// Old logs are taken as logs of the first unit of model 0, variant 0 in the
// engine-code table.
logfile::EngineCodeField OldLogEngineCode(CQVCOMDoc& doc) {
    if (const EngineCodeTable* table = doc.EngineCodes()) {
        for (const EngineCodeEntry& entry : table->Entries()) {
            if (entry.m_nUnitModel == 0 && entry.m_nVariant == 0)
                return EncodeEngineCode(entry.m_strCode);
        }
    }
    return {};
}

// The samples the file holds by its tail: the graph settings are taken from
// a tail that has them.
std::uint64_t ReadTail(CQVCOMDoc& doc, LogInput& input, bool model3, std::uint64_t recordSize) {
    const std::uint64_t length = input.Length();
    const std::size_t tailSize = model3 ? kTailSizeModel3 : kTailSize;
    doc.m_bLogHasSettings = 0;
    SetDefaultSampling(doc);
    std::array<std::uint8_t, kTailSizeModel3> buffer{};
    const std::span tail(buffer.data(), tailSize);
    // A file shorter than a tail has none.
    if (length < tailSize || !input.Read(length - tailSize, tail) || tail[0] != kSettingsMarker)
        return length / recordSize;

    doc.m_bLogHasSettings = 1;
    for (int k = 0; k < kTraceCount; ++k)
        doc.m_anTrace[k] = TraceChannel(tail[kTraceOffset + k]);
    doc.m_strSampling = OldSamplingText(tail[kSamplingCodeOffset]);
    doc.m_strLiveSampling = doc.m_strSampling;
    if (const char* range = DisplayRangeText(tail[kRangeCodeOffset]))
        doc.m_strDisplayRange = range;
    if (GetWord(tail, kScaleMarkerOffset) != kScaleMarker) {
        doc.m_bLogHasSettings = 0;
        return (length - kTraceTailBytes) / recordSize;
    }
    const LogLayout layout = model3 ? LogLayout::BasicModel3 : LogLayout::Basic;
    DecodeScaleBlock(layout, tail.subspan(kScaleBlockOffset, ScaleBlockSize(layout)), doc);
    return (length - kScaleTailBytes) / recordSize;
}

}  // namespace

int CQVCOMDoc::LoadOldLog() {
    platform::WaitCursor wait;
    m_strDataFile = GetFilePath();
    if (CheckEngineCode(OldLogEngineCode(*this).data()) == 0)
        ShowAppMessage(CodeNotFoundText());
    LogInput input(*this);
    if (!input.Open(m_strDataFile)) {
        ShowCannotOpenFile(m_strDataFile);
        return 0;
    }
    m_nFileReadEnd = 0;
    const bool model3 = m_nUnitModel == kModel3;
    const RecordFormat& format = model3 ? kOldRecordModel3 : kOldRecord;
    const std::uint64_t records = ReadTail(*this, input, model3, format.size);
    const int expected = static_cast<int>(std::min<std::uint64_t>(records, kMaxSamples));

    const int count = ReadSamples(*this, input, 0, format, expected);
    if (input.Failed()) {
        ShowCannotOpenFile(m_strDataFile);
        return 0;
    }
    m_nSampleCount = count;
    ClearEndOfData(*this, {15, false}, false);
    UpdateAllViews(nullptr);
    return 1;
}
