// Reading a section log (.hl2 with the analog inputs AN1-AN4, .hl3 without):
// a header of named sections at fixed offsets that states the record length.

#include <algorithm>
#include <array>
#include <span>

#include "document/AppMessage.h"
#include "document/QVCOMDoc.h"
#include "document/logs/LogConventions.h"
#include "document/logs/LogInput.h"
#include "document/logs/LogMessages.h"
#include "document/logs/LogRecords.h"
#include "platform/text.h"
#include "platform/toolkit.h"
#include "resources/LogTexts.h"

namespace {

using namespace logfile;

enum class SectionId {
    LogMode,
    Color,
    AnalogNames,
    Reserved1,
    ScaleMaxMin,
    AnalogMaxMin,
    Reserved2,
    Records
};

// One entry of the header table: where the section lies, and the message shown when the running
// position does not match that offset.
struct Section {
    SectionId id;
    std::size_t offset;
    std::size_t size;
    LocalText positionMessage;  // "%d": the running position
};

// In file order, after the 8 bytes of the engine code.
constexpr std::array<Section, 8> kSections = {{
    {SectionId::LogMode, 8, 8, logtext::kLogModePosition},
    {SectionId::Color, 16, 10, logtext::kColorPosition},
    {SectionId::AnalogNames, 26, 4, logtext::kAnalogNamesPosition},
    {SectionId::Reserved1, 30, 226, logtext::kReserved1Position},
    {SectionId::ScaleMaxMin, 256, 160, logtext::kScaleMaxMinPosition},
    {SectionId::AnalogMaxMin, 416, 32, logtext::kAnalogMaxMinPosition},
    {SectionId::Reserved2, 448, 64, logtext::kReserved2Position},
    {SectionId::Records, 512, 0, logtext::kRecordsPosition},
}};
constexpr std::size_t kHeaderSize = 512;

// Walks the table at compile time: each section must start where the one before it ends, from byte
// 8 up to 512. Records has size 0 because its length depends on the file.
constexpr bool SectionsAreContiguous() {
    std::size_t position = kEngineCodeSize;
    for (const Section& section : kSections) {
        if (section.offset != position)
            return false;
        position += section.size;
    }
    return position == kHeaderSize;
}
static_assert(SectionsAreContiguous());

// The record lengths MonitorLength can take, with and without AN1-AN4.
constexpr std::array<std::uint16_t, 4> kAnalogRecordLengths = {38, 42, 44, 48};
constexpr std::array<std::uint16_t, 4> kPlainRecordLengths = {30, 34, 36, 40};

// 40 pairs of two words fill the 160 bytes of the ScaleMaxMin section.
constexpr int kScaleChannels = 40;

bool IsValidRecordLength(int extInput, std::uint16_t length) {
    const auto& lengths = extInput == 1 ? kAnalogRecordLengths : kPlainRecordLengths;
    return std::find(lengths.begin(), lengths.end(), length) != lengths.end();
}

// The analog words take the last 8 bytes. Length 38 gives (38 - 8) / 2 = 15 channels with AN1-AN4
// in words 15-18; without analog inputs, length 30 gives 15 channels.
RecordFormat SectionRecord(int extInput, std::uint16_t length) {
    if (extInput == 1) {
        const int channels = (length - 8) / 2;
        return {length, channels, channels, -1, true};
    }
    return {length, length / 2, -1, -1, true};
}

// Each channel has its maximum first, then its minimum: channel 39 uses bytes 156-157 and 158-159.
void ApplyScales(CQVCOMDoc& doc, std::span<const std::uint8_t> bytes) {
    for (int j = 0; j < kScaleChannels; ++j) {
        doc.m_awScaleMax[j] = GetWord(bytes, 4 * static_cast<std::size_t>(j));
        doc.m_awScaleMin[j] = GetWord(bytes, 4 * static_cast<std::size_t>(j) + 2);
    }
}

// Refused covers both bad content and a read error; LoadSectionLog tells them apart by
// input.Failed().
enum class Outcome { Read, Refused };

// The records from the running position on; the file's own record length
// has been checked.
void ReadRecords(CQVCOMDoc& doc, LogInput& input, const RecordFormat& format) {
    const int count =
        ReadSamples(doc, input, static_cast<std::uint64_t>(doc.m_nLogReadPos), format);
    doc.m_nLogReadPos += count * static_cast<int>(format.size);
    doc.m_nSampleCount = count;
}

// Reads the whole header at once, then handles its sections in table order while m_nLogReadPos
// keeps pace. It expects that position to stand just after the engine code.
Outcome ReadSections(CQVCOMDoc& doc, LogInput& input, int extInput) {
    std::array<std::uint8_t, kHeaderSize> header{};
    // A file that ends inside its header has no samples, and what it holds
    // after the record length is not trusted: the graph settings then come
    // from the option file.
    const bool wholeHeader = input.Read(0, header);
    if (input.Failed())
        return Outcome::Refused;
    // Filled in by LogMode, so that section has to stay ahead of Records in the table.
    RecordFormat format;
    for (const Section& section : kSections) {
        // A log without analog inputs still has these 32 bytes; stepping over them keeps the
        // position in line for the next section, 416 + 32 = 448.
        if (section.id == SectionId::AnalogMaxMin && extInput != 1) {
            doc.m_nLogReadPos += static_cast<int>(section.size);
            continue;
        }
        // A mismatch is only reported. Header sections are still taken from their table offsets,
        // but the records are read from the running position.
        doc.CheckFilePosition(static_cast<int>(section.offset), doc.m_nLogReadPos,
                              InCurrentLanguage(section.positionMessage));
        const auto bytes =
            std::span<const std::uint8_t>(header).subspan(section.offset, section.size);
        switch (section.id) {
            case SectionId::LogMode: {
                const std::uint16_t length = GetWord(bytes, 4);
                // Tests only for the end of this section, byte 16, so a file cut off later in the
                // header can still load without samples.
                if (input.Length() < section.offset + section.size ||
                    !IsValidRecordLength(extInput, length)) {
                    ShowLogMessage(LogMessage::InvalidFile);
                    return Outcome::Refused;
                }
                // Stored only after the length check, so a file refused here leaves these fields
                // unchanged.
                doc.m_wExtInput = GetWord(bytes, 0);
                doc.m_wExtraItems = GetWord(bytes, 2);
                doc.m_wRecordLen = length;
                doc.m_nScaleCount = MarkedChannel(GetWord(bytes, 6));
                format = SectionRecord(extInput, length);
                if (!wholeHeader) {
                    doc.m_bLogHasSettings = 0;
                    SetDefaultSampling(doc);
                    doc.m_nSampleCount = 0;
                    return Outcome::Read;
                }
                break;
            }
            case SectionId::Color:
                if (!ApplyTraceSetup(doc, bytes)) {
                    ShowLogMessage(LogMessage::BadSamplingTime);
                    return Outcome::Refused;
                }
                break;
            case SectionId::AnalogNames:
                // Without analog inputs the sensor types are set to 0, whatever the header holds.
                for (int k = 0; k < kAnalogInputs; ++k)
                    doc.m_anAnalogSensor[k] = extInput == 1 ? bytes[k] : 0;
                break;
            case SectionId::ScaleMaxMin:
                ApplyScales(doc, bytes);
                break;
            case SectionId::AnalogMaxMin:
                ApplyAnalogRanges(doc, bytes);
                break;
            case SectionId::Records:
                // ReadRecords moves the position past the samples itself; the section size of 0
                // then adds nothing below.
                ReadRecords(doc, input, format);
                break;
            case SectionId::Reserved1:
            case SectionId::Reserved2:
                break;
        }
        doc.m_nLogReadPos += static_cast<int>(section.size);
    }
    // Catches a read error among the records, after the settings and sample count have been
    // stored.
    return input.Failed() ? Outcome::Refused : Outcome::Read;
}

}  // namespace

// Only informs the user; the caller carries on with either position.
void CQVCOMDoc::CheckFilePosition(int expected, int actual, const std::string& format) {
    if (expected != actual)
        ShowAppMessage(platform::Format(format.c_str(), actual));
}

// Checks what can refuse the log in turn: conversion tables, file, engine code, then sections. The
// views are updated only when all of it has succeeded.
int CQVCOMDoc::LoadSectionLog(int extInput) {
    platform::WaitCursor wait;
    m_strDataFile = GetFilePath();
    if (extInput == 1 && LoadPhyTables() == 1) {
        ShowLogMessage(LogMessage::PhyFileMissing);
        return 0;
    }
    m_nLogReadPos = 0;
    LogInput input(*this);
    if (!input.Open(m_strDataFile)) {
        ShowCannotOpenFile(m_strDataFile);
        return 0;
    }
    // Reads only ever raise this mark, so it is reset before the first one.
    m_nFileReadEnd = 0;

    EngineCodeField code{};
    input.Read(0, code);
    // Brings the position to 8, the offset of the first section in the table.
    m_nLogReadPos += static_cast<int>(code.size());
    if (input.Failed()) {
        ShowCannotOpenFile(m_strDataFile);
        return 0;
    }
    if (CheckEngineCode(code.data()) == 0) {
        ShowAppMessage(CodeNotFoundText());
        return 0;
    }
    if (ReadSections(*this, input, extInput) == Outcome::Refused) {
        // Bad content has already shown its own message in ReadSections; only a read error still
        // needs one.
        if (input.Failed())
            ShowCannotOpenFile(m_strDataFile);
        return 0;
    }
    ClearEndOfData(*this, {kSampleChannels, true}, true);
    // The format carries no map axes: playback must not place its samples on
    // the axes of some other recording, full log or not.
    m_axisA.awLoad.fill(0);
    m_axisA.awRpm.fill(0);
    UpdateAllViews(nullptr);
    return 1;
}
