// Reading a card log (.cl0), the log the logging card records: a 16-byte
// header like the card's configuration file, then 48-byte records with
// channels 0-17 and AN1-AN4.

#include <algorithm>
#include <array>

#include "document/AppMessage.h"
#include "document/QVCOMDoc.h"
#include "document/logs/LogConventions.h"
#include "document/logs/LogInput.h"
#include "document/logs/LogMessages.h"
#include "document/logs/LogRecords.h"
#include "platform/toolkit.h"

namespace {

using namespace logfile;

constexpr std::size_t kHeaderSize = 16;
constexpr std::size_t kSamplingCodeOffset = 8;
constexpr std::size_t kSensorTypesOffset = 10;
// Bytes 44-47 of a record are not used.
constexpr RecordFormat kCardRecord = {48, 18, 18, -1, true};
constexpr std::uint16_t kCardMonitorLength = 38;

}  // namespace

int CQVCOMDoc::LoadCardLog() {
    platform::WaitCursor wait;
    m_strDataFile = GetFilePath();
    m_wRecordLen = kCardMonitorLength;
    if (LoadPhyTables() == 1) {
        ShowLogMessage(LogMessage::PhyFileMissing);
        return 0;
    }
    LogInput input(*this);
    if (!input.Open(m_strDataFile)) {
        ShowCannotOpenFile(m_strDataFile);
        return 0;
    }
    std::array<std::uint8_t, kHeaderSize> header{};
    const bool wholeHeader = input.Read(0, header);
    if (input.Failed()) {
        ShowCannotOpenFile(m_strDataFile);
        return 0;
    }
    if (CheckEngineCode(header.data()) == 0) {
        ShowAppMessage(CodeNotFoundText());
        return 0;
    }
    // The card log states only its sampling time and sensor types; a file
    // that ends inside its header has neither, nor any samples.
    if (wholeHeader) {
        const char* sampling = SamplingText(header[kSamplingCodeOffset]);
        if (sampling == nullptr) {
            ShowLogMessage(LogMessage::BadSamplingTime);
            return 0;
        }
        m_strSampling = sampling;
        for (int k = 0; k < kAnalogInputs; ++k)
            m_anAnalogSensor[k] = header[kSensorTypesOffset + k];
    } else {
        SetDefaultSampling(*this);
    }
    m_bLogHasSettings = 0;

    const std::uint64_t records =
        wholeHeader ? (input.Length() - kHeaderSize) / kCardRecord.size : 0;
    const int expected = static_cast<int>(std::min<std::uint64_t>(records, kMaxSamples));
    const int count = ReadSamples(*this, input, kHeaderSize, kCardRecord, expected);
    if (input.Failed()) {
        ShowCannotOpenFile(m_strDataFile);
        return 0;
    }
    m_nSampleCount = count;
    ClearEndOfData(*this, {18, true}, false);
    UpdateAllViews(nullptr);
    return 1;
}
