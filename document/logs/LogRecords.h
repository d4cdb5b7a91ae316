#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "document/MonitorTypes.h"

struct MonitorData;

namespace logfile {

class LogInput;

// Where a log record keeps the words of one sample. Words 0 .. channels - 1
// hold channels 0 .. channels - 1; the four analog words AN1-AN4 and the two
// words carrying channel 7 byte by byte follow where the format puts them.
struct RecordFormat {
    std::size_t size = 0;  // bytes; any bytes after the words are not used
    int channels = 0;
    int analogWord = -1;  // first of AN1-AN4; -1: the record has none
    // Units of UnitModel 3 send channel 7 as two bytes, each in the low byte
    // of a word: this one and the next. Word 7 is then not used. -1: channel 7
    // is word 7.
    int channel7Word = -1;
    bool channel7HighFirst = true;  // the first of the two words holds the high byte

    constexpr std::size_t WordCount() const {
        std::size_t words = static_cast<std::size_t>(channels);
        if (analogWord >= 0)
            words = static_cast<std::size_t>(analogWord) + 4;
        if (channel7Word >= 0)
            words = static_cast<std::size_t>(channel7Word) + 2;
        return words;
    }
};

// The largest record of any log format (a card record).
inline constexpr std::size_t kMaxRecordSize = 48;

// Stores the record's words as sample `sample` of the document's rows.
void DecodeRecord(const RecordFormat& format, std::span<const std::uint8_t> record,
                  MonitorData& monitor, int sample);
// Builds the record of sample `sample`; unused words and bytes are 0.
void EncodeRecord(const RecordFormat& format, const MonitorData& monitor, int sample,
                  std::span<std::uint8_t> record);

// Reads up to limit records of the format from offset on into samples 0, 1,
// ... of the document's rows, making room in the rows for all of them at
// once; returns how many it read.
int ReadSamples(MonitorData& monitor, LogInput& input, std::uint64_t offset,
                const RecordFormat& format, int limit = kMaxSamples);

}  // namespace logfile
