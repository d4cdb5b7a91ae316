// One log record to and from a sample of the document.

#include "document/logs/LogRecords.h"

#include <algorithm>

#include "document/MonitorData.h"
#include "document/logs/LogConventions.h"
#include "document/logs/LogInput.h"

namespace logfile {

namespace {

// The channel that UnitModel 3 records carry as two byte words.
constexpr int kSplitChannel = 7;

std::size_t ByteOf(int word) {
    return 2 * static_cast<std::size_t>(word);
}

}  // namespace

// Copies the plain words first and then the special ones. In a split record the loop also stores
// the unused word 7, so the channel 7 step has to come last to replace it.
void DecodeRecord(const RecordFormat& format, std::span<const std::uint8_t> record,
                  MonitorData& monitor, int sample) {
    const auto at = static_cast<std::size_t>(sample);
    for (int k = 0; k < format.channels; ++k)
        monitor.m_awSample[k][at] = GetWord(record, ByteOf(k));
    if (format.analogWord >= 0) {
        for (int k = 0; k < kAnalogInputs; ++k)
            monitor.m_awAnalogSample[k][at] = GetWord(record, ByteOf(format.analogWord + k));
    }
    if (format.channel7Word >= 0) {
        const std::uint8_t first = record[ByteOf(format.channel7Word)];
        const std::uint8_t second = record[ByteOf(format.channel7Word + 1)];
        // With channel7Word 15 and the low byte first, 0x34 in byte 30 and 0x12 in byte 32 give
        // 0x1234.
        monitor.m_awSample[kSplitChannel][at] = static_cast<std::uint16_t>(
            format.channel7HighFirst ? first << 8 | second : second << 8 | first);
    }
}

void EncodeRecord(const RecordFormat& format, const MonitorData& monitor, int sample,
                  std::span<std::uint8_t> record) {
    const auto at = static_cast<std::size_t>(sample);
    std::fill(record.begin(), record.end(), 0);
    for (int k = 0; k < format.channels; ++k)
        PutWord(record, ByteOf(k), monitor.m_awSample[k][at]);
    if (format.analogWord >= 0) {
        for (int k = 0; k < kAnalogInputs; ++k)
            PutWord(record, ByteOf(format.analogWord + k), monitor.m_awAnalogSample[k][at]);
    }
    if (format.channel7Word >= 0) {
        const std::uint16_t value = monitor.m_awSample[kSplitChannel][at];
        const std::uint8_t high = static_cast<std::uint8_t>(value >> 8);
        const std::uint8_t low = static_cast<std::uint8_t>(value & 0xFF);
        // The loop above has put channel 7 into word 7; it is cleared because a split record
        // leaves that word unused.
        PutWord(record, ByteOf(kSplitChannel), 0);
        PutWord(record, ByteOf(format.channel7Word), format.channel7HighFirst ? high : low);
        PutWord(record, ByteOf(format.channel7Word + 1), format.channel7HighFirst ? low : high);
    }
}

int ReadSamples(MonitorData& monitor, LogInput& input, std::uint64_t offset,
                const RecordFormat& format, int limit) {
    // Comparing first keeps the unsigned subtraction from wrapping when the offset lies past the
    // end. The division drops a partial last record.
    const std::uint64_t inFile =
        input.Length() > offset ? (input.Length() - offset) / format.size : 0;
    // A negative limit becomes 0 before it is converted to unsigned.
    const auto count =
        static_cast<std::size_t>(std::min<std::uint64_t>(inFile, std::max(limit, 0)));
    // DecodeRecord stores by sample index, so the rows need their room before the first record
    // arrives.
    for (int k = 0; k < format.channels; ++k)
        monitor.m_awSample[k].Hold(count);
    if (format.analogWord >= 0) {
        for (int k = 0; k < kAnalogInputs; ++k)
            monitor.m_awAnalogSample[k].Hold(count);
    }
    // The result counts the records really read, which can be fewer than the room made if a read
    // fails.
    return input.ReadRecords(offset, format.size, limit,
                             [&](std::span<const std::uint8_t> record, int sample) {
                                 DecodeRecord(format, record, monitor, sample);
                             });
}

}  // namespace logfile
