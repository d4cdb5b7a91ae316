/*
 * Checks how the document loads and saves its monitor settings in the option file: the trace
 * record at 150 and, for unit model m, a scale record at 1000 + 200 * m with an analog record 164
 * bytes after its start. Tests of loading build a file by hand and compare the document's members.
 * Tests of saving start from a patterned file and mostly compare the whole file, so a byte written
 * outside the record shows. The fixture supplies the channel table and sensor types on which
 * names, defaults and the extent of a load depend.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/QVCOMApp.h"
#include "tests/document/files/doc_option_fixture.h"

namespace {

// Channel i of the test table: named "CH<i>", kind 0, default scale i .. 1000 + i;
// channel 15 is AN1 (kind 6), channels from 20 on are empty.
void FillChannelTable(CQVCOMDoc& doc) {
    for (int i = 0; i < 40; ++i) {
        ChannelDef& channel = doc.m_aChannel[i];
        // Resetting first leaves channels 20 to 39 as plain empty entries, whatever the document
        // had put there.
        channel = ChannelDef{};
        if (i >= 20)
            continue;
        channel.m_nKind = i == 15 ? 6 : 0;
        channel.m_astrName[0] = "CH" + std::to_string(i);
        channel.m_astrName[1] = "CH" + std::to_string(i);
        channel.m_wScaleMin = static_cast<std::uint16_t>(i);
        channel.m_wScaleMax = static_cast<std::uint16_t>(1000 + i);
    }
}

// Default analog ranges of sensor types 0, 1, 2, 3 (high, low).
constexpr float kTypeHigh[] = {20, 30, 2.5f, 1200};
constexpr float kTypeLow[] = {8, 10, -760, 300};

class MonitorRecordsTest : public OptionFileTest {
protected:
    MonitorRecordsTest() { Prepare(); }

    // A document of an application in the given operating mode.
    void UseMode(int mode) {
        // The document is built anew, so whatever a test set on the earlier one is lost. Call this
        // before setting members.
        app = std::make_unique<CQVCOMApp>();
        app->m_nOperatingMode = mode;
        MakeDocument();
        Prepare();
    }

    void Prepare() {
        FillChannelTable(*doc);
        doc->m_anAnalogSensor = {0, 1, 2, 3};
        // 0xBEEF marks scale words that a load left alone. Neither the channel defaults (up to
        // 1019) nor the words in the test records come near it.
        doc->m_awScaleMax.fill(0xBEEF);
        doc->m_awScaleMin.fill(0xBEEF);
    }

    // Expects the state after a load that found no usable scale record: scales from the channel
    // table, ranges from the sensor types and no marked channel.
    void ExpectDefaultScales() {
        for (int i = 0; i < 40; ++i) {
            EXPECT_EQ(doc->m_awScaleMax[i], doc->m_aChannel[i].m_wScaleMax) << i;
            EXPECT_EQ(doc->m_awScaleMin[i], doc->m_aChannel[i].m_wScaleMin) << i;
        }
        ExpectDefaultAnalogRanges();
        EXPECT_EQ(doc->m_nScaleCount, 0);
    }
    void ExpectDefaultAnalogRanges() {
        for (int k = 0; k < 4; ++k) {
            // Prepare gives analog input k the sensor type k, so one index serves for both.
            EXPECT_EQ(doc->m_afAnalogMax[k], kTypeHigh[k]) << k;
            EXPECT_EQ(doc->m_afAnalogMin[k], kTypeLow[k]) << k;
        }
    }

    std::unique_ptr<CQVCOMApp> app;
};

// ---- Loading ----------------------------------------------------------------

TEST_F(MonitorRecordsTest, WithoutTheFileEverythingTakesItsDefault) {
    doc->m_nUnitModel = 3;
    // No option file has been written at this point, and loading must not create one.
    doc->LoadMonitorSettings();
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(doc->m_anTrace[k], k);
    EXPECT_EQ(doc->m_strSampling, "100");
    EXPECT_EQ(doc->m_strLiveSampling, "100");
    EXPECT_EQ(doc->m_strDisplayRange, "50");
    ExpectDefaultScales();
    EXPECT_FALSE(OptionFileExists());
}

struct TraceCase {
    const char* name;
    int mode;
    std::uint8_t marker;
    std::uint8_t samplingCode;
    std::uint8_t rangeCode;
    std::uint8_t trace7;
    const char* sampling;  // "keep": as it was before
    const char* range;
    int expectedTrace7;
};

// Sampling codes 3, 4 and 5 stand for 50, 100 and 200 and are taken over in online mode only; an
// unknown code changes nothing. Range codes 1 to 6 stand for 12.5, 25, 50, 100, 200 and 6.25, and
// the codes outside them tried here give 50. A trace number beyond the 40 channels becomes 40,
// which means no channel.
const TraceCase kTraceCases[] = {
    {"Online200ms", ModeOnline, '?', 5, 1, 9, "200", "12.5", 9},
    {"Online50ms", ModeOnline, '?', 3, 6, 40, "50", "6.25", 40},
    {"OnlineUnknownRateKeepsSampling", ModeOnline, '?', 7, 5, 0, "keep", "200", 0},
    {"LogFileNeverLoadsSampling", ModeLogFile, '?', 5, 2, 1, "keep", "25", 1},
    {"SettingFileNeverLoadsSampling", ModeSettingFile, '?', 3, 4, 1, "keep", "100", 1},
    {"RangeCodeZero", ModeOnline, '?', 4, 0, 1, "100", "50", 1},
    {"RangeCodeAboveSix", ModeOnline, '?', 4, 7, 1, "100", "50", 1},
    {"TraceBeyondTheTableIsNone", ModeOnline, '?', 4, 3, 200, "100", "50", 40},
};

class TraceRecordTest : public MonitorRecordsTest,
                        public ::testing::WithParamInterface<TraceCase> {};

TEST_P(TraceRecordTest, Loads) {
    const TraceCase& c = GetParam();
    UseMode(c.mode);
    Bytes file = PatternBytes(kOptionFileSize);
    Put8(file, 150, c.marker);
    // Traces 0 to 6 get the channels 10 to 16; the eighth byte, at 158, varies by case.
    for (int k = 0; k < 7; ++k)
        Put8(file, 151 + k, static_cast<std::uint8_t>(10 + k));
    Put8(file, 158, c.trace7);
    Put8(file, 159, c.samplingCode);
    Put8(file, 160, c.rangeCode);
    WriteOptionFile(file);
    // Set after UseMode, which replaces the document. "keep" tells a load that left the sampling
    // alone from one that set the default "100".
    doc->m_strSampling = doc->m_strLiveSampling = "keep";

    doc->LoadMonitorSettings();
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(doc->m_anTrace[k], 10 + k);
    EXPECT_EQ(doc->m_anTrace[7], c.expectedTrace7);
    EXPECT_EQ(doc->m_strSampling, c.sampling);
    EXPECT_EQ(doc->m_strLiveSampling, c.sampling);
    EXPECT_EQ(doc->m_strDisplayRange, c.range);
}

INSTANTIATE_TEST_SUITE_P(Cases, TraceRecordTest, ::testing::ValuesIn(kTraceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MonitorRecordsTest, TraceRecordWithoutMarkerGivesTheDefaults) {
    Bytes file = PatternBytes(kOptionFileSize);
    // 'o' is valid in a scale record but not here, where the marker is '?'. The pattern bytes
    // behind it must then be ignored.
    Put8(file, 150, 'o');
    WriteOptionFile(file);
    doc->LoadMonitorSettings();
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(doc->m_anTrace[k], k);
    EXPECT_EQ(doc->m_strSampling, "100");
    EXPECT_EQ(doc->m_strDisplayRange, "50");
}

// A scale record of UnitModel 3 at 1600 and its analog record at 1764.
Bytes FileWithScaleRecord(std::uint8_t marker, std::uint16_t count) {
    Bytes file = PatternBytes(kOptionFileSize);
    Put8(file, 1600, marker);
    Put8(file, 1601, 0);
    // Each channel takes four bytes, maximum before minimum, so channel 15 lies at 1662 and 1664.
    // The 40 pairs end at 1762, where the marked channel's word follows.
    for (int i = 0; i < 40; ++i) {
        Put16(file, 1602 + 4 * i, static_cast<std::uint16_t>(5000 + i));
        Put16(file, 1604 + 4 * i, static_cast<std::uint16_t>(100 + i));
    }
    Put16(file, 1762, count);
    // The analog record starts at 1600 + 164 and holds a maximum and a minimum for each of the
    // four inputs.
    for (int k = 0; k < 4; ++k) {
        PutFloat(file, 1764 + 8 * k, 50.5f + k);
        PutFloat(file, 1768 + 8 * k, -1.25f - k);
    }
    return file;
}

TEST_F(MonitorRecordsTest, ScaleRecordWithAnalogPart) {
    WriteOptionFile(FileWithScaleRecord('o', 12));
    doc->m_nUnitModel = 3;
    doc->LoadMonitorSettings();
    // Channel words up to and including the first analog channel (15).
    for (int i = 0; i <= 15; ++i) {
        EXPECT_EQ(doc->m_awScaleMax[i], 5000 + i) << i;
        EXPECT_EQ(doc->m_awScaleMin[i], 100 + i) << i;
    }
    // The file holds words for these channels too, but the load stops after the first analog
    // channel and leaves the rest untouched.
    for (int i = 16; i < 40; ++i) {
        EXPECT_EQ(doc->m_awScaleMax[i], 0xBEEF) << i;
        EXPECT_EQ(doc->m_awScaleMin[i], 0xBEEF) << i;
    }
    EXPECT_EQ(doc->m_nScaleCount, 12);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(doc->m_afAnalogMax[k], 50.5f + k);
        EXPECT_EQ(doc->m_afAnalogMin[k], -1.25f - k);
    }
}

TEST_F(MonitorRecordsTest, OlderScaleRecordIsReadWithoutAnalogPart) {
    // '?' marks a scale record without an analog part. Ranges are present at 1764 in this file,
    // but the defaults must be used instead of them.
    WriteOptionFile(FileWithScaleRecord('?', 7));
    doc->m_nUnitModel = 3;
    doc->LoadMonitorSettings();
    EXPECT_EQ(doc->m_awScaleMax[0], 5000);
    EXPECT_EQ(doc->m_nScaleCount, 7);
    ExpectDefaultAnalogRanges();
}

TEST_F(MonitorRecordsTest, OtherMarkerMeansNoRecord) {
    WriteOptionFile(FileWithScaleRecord('x', 7));
    doc->m_nUnitModel = 3;
    doc->LoadMonitorSettings();
    ExpectDefaultScales();
}

TEST_F(MonitorRecordsTest, WithoutAKnownModelNoScaleRecordIsRead) {
    Bytes file = FileWithScaleRecord('o', 7);
    // Copies 164 + 32 = 196 bytes to the place of model 0. If the unknown model -1 were treated as
    // model 0, this valid record would be loaded and the defaults below would not hold.
    PutBytes(file, 1000, Bytes(file.begin() + 1600, file.begin() + 1796));  // as model 0's
    WriteOptionFile(file);
    doc->m_nUnitModel = -1;
    doc->LoadMonitorSettings();
    ExpectDefaultScales();
}

TEST_F(MonitorRecordsTest, MarkedChannelBeyondTheListIsNoMark) {
    // 40 means no marked channel and is kept as it is; larger values become 0. The same document
    // serves all three rounds, so the 0 after 41 also shows that the 40 of the round before is
    // replaced.
    for (std::uint16_t count : {std::uint16_t{40}, std::uint16_t{41}, std::uint16_t{0xFFFF}}) {
        WriteOptionFile(FileWithScaleRecord('o', count));
        doc->m_nUnitModel = 3;
        doc->LoadMonitorSettings();
        EXPECT_EQ(doc->m_nScaleCount, count == 40 ? 40 : 0) << count;
    }
}

TEST_F(MonitorRecordsTest, AnalogRangeThatIsNoNumberKeepsItsDefault) {
    Bytes file = FileWithScaleRecord('o', 0);
    // This is the maximum of input 0, and the infinity below is the minimum of input 1. Each value
    // falls back by itself: the minimum of input 0 is still taken from the file.
    PutFloat(file, 1764, std::numeric_limits<float>::quiet_NaN());
    PutFloat(file, 1768 + 8, std::numeric_limits<float>::infinity());
    WriteOptionFile(file);
    doc->m_nUnitModel = 3;
    doc->LoadMonitorSettings();
    EXPECT_EQ(doc->m_afAnalogMax[0], kTypeHigh[0]);
    EXPECT_EQ(doc->m_afAnalogMin[1], kTypeLow[1]);
    EXPECT_EQ(doc->m_afAnalogMin[0], -1.25f);
}

// ---- Saving -------------------------------------------------------------------

struct SelectionCase {
    const char* name;
    int mode;
    const char* sampling;
    const char* range;
    std::uint8_t samplingCode;  // 0: not written
    std::uint8_t rangeCode;
};

// A sampling time without its own code takes that of the next lower one, so 75 is stored as 3;
// below 50 or without a number it becomes 4. A range that is too small or no number is stored as
// 4, the code of 100.
const SelectionCase kSelectionCases[] = {
    {"Online50", ModeOnline, "50", "12.5", 3, 1},
    {"Online100", ModeOnline, "100", "25", 4, 2},
    {"Online200", ModeOnline, "200", "50", 5, 3},
    {"OnlineOddValues", ModeOnline, "75", "100", 3, 4},
    {"OnlineBelow50", ModeOnline, "30", "200", 4, 5},
    {"SixPointTwoFive", ModeOnline, "100", "6.25", 4, 6},
    {"RangeBelowAnyCode", ModeOnline, "100", "5", 4, 4},
    {"RangeNoNumber", ModeOnline, "x", "abc", 4, 4},
    {"LogFileKeepsSamplingCode", ModeLogFile, "200", "25", 0, 2},
    {"SettingFileKeepsSamplingCode", ModeSettingFile, "50", "200", 0, 5},
};

class GraphSelectionTest : public MonitorRecordsTest,
                           public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(GraphSelectionTest, WritesOnlyItsRecord) {
    const SelectionCase& c = GetParam();
    UseMode(c.mode);
    WriteOptionFile(PatternBytes(kOptionFileSize));
    // Names are looked up exactly among the filled channels. "CH20" lies in the empty part of the
    // table and "ch1" differs in case, so both are stored as 40, like the two names for an empty
    // trace.
    const char* names[8] = {"CH3", "CH0", "空き", "!!!BLANK!!!", "CH19", "CH20", "ch1", "CH7"};
    for (int k = 0; k < 8; ++k)
        doc->m_astrTrace[k] = names[k];
    doc->m_strSampling = c.sampling;
    doc->m_strDisplayRange = c.range;

    doc->SaveGraphSelection();
    Bytes expected = PatternBytes(kOptionFileSize);
    PutBytes(expected, 150, {'?', 3, 0, 40, 40, 19, 40, 40, 7});
    // Outside online mode the byte at 159 must keep its pattern value, although the bytes on both
    // sides of it are written.
    if (c.samplingCode != 0)
        Put8(expected, 159, c.samplingCode);
    Put8(expected, 160, c.rangeCode);
    EXPECT_EQ(ReadOptionFile(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, GraphSelectionTest, ::testing::ValuesIn(kSelectionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MonitorRecordsTest, ScalesAreWrittenWithTheirAnalogRecord) {
    WriteOptionFile(PatternBytes(kOptionFileSize));
    // Model 10 is the last one: its record starts at 1000 + 200 * 10 = 3000.
    doc->m_nUnitModel = 10;
    // Saving writes all 40 pairs, unlike loading, which stops after the first analog channel.
    for (int i = 0; i < 40; ++i) {
        doc->m_awScaleMax[i] = static_cast<std::uint16_t>(0x0A00 + i);
        doc->m_awScaleMin[i] = static_cast<std::uint16_t>(0x0B00 + i);
    }
    doc->m_nScaleCount = 0x10021;  // stored as its low 16 bits
    doc->m_afAnalogMax = {1.5f, 2.5f, 3.5f, 4.5f};
    doc->m_afAnalogMin = {-1.0f, -2.0f, -3.0f, -760.0f};

    EXPECT_EQ(doc->SaveMonitorScales(), 1);
    Bytes expected = PatternBytes(kOptionFileSize);
    Put8(expected, 3000, 'o');
    Put8(expected, 3001, 0);
    for (int i = 0; i < 40; ++i) {
        Put16(expected, 3002 + 4 * i, static_cast<std::uint16_t>(0x0A00 + i));
        Put16(expected, 3004 + 4 * i, static_cast<std::uint16_t>(0x0B00 + i));
    }
    Put16(expected, 3162, 0x0021);
    for (int k = 0; k < 4; ++k) {
        PutFloat(expected, 3164 + 8 * k, doc->m_afAnalogMax[k]);
        PutFloat(expected, 3168 + 8 * k, doc->m_afAnalogMin[k]);
    }
    EXPECT_EQ(ReadOptionFile(), expected);
}

// The older record loses nothing and gains its analog part.
TEST_F(MonitorRecordsTest, OlderScaleRecordIsRewrittenWithMarkerO) {
    WriteOptionFile(FileWithScaleRecord('?', 7));
    doc->m_nUnitModel = 3;
    doc->LoadMonitorSettings();
    ASSERT_EQ(doc->SaveMonitorScales(), 1);
    const Bytes file = ReadOptionFile();
    EXPECT_EQ(file[1600], 'o');
    EXPECT_EQ(file[1762], 7);
    // Loading the '?' record put the default ranges into the document, so the save writes those
    // and not the bytes that stood at 1764 before.
    Bytes analog(32);
    for (int k = 0; k < 4; ++k) {
        PutFloat(analog, 8 * k, kTypeHigh[k]);
        PutFloat(analog, 8 * k + 4, kTypeLow[k]);
    }
    EXPECT_EQ(Bytes(file.begin() + 1764, file.begin() + 1796), analog);
}

// The scale record's marker says an analog record follows: a save that
// cannot write the second record leaves the file as it was.
class SecondRecordFails : public CQVCOMDoc {
public:
    bool WriteFileAt(platform::BinaryFile& file, std::uint64_t offset,
                     std::span<const std::uint8_t> data) override {
        // This is the offset of model 4's analog record, 1964. Other writes go through, so the
        // scale record before it succeeds and its effect has to be undone or kept from the file.
        if (offset == 1000 + 200 * 4 + 164)
            return false;
        return CQVCOMDoc::WriteFileAt(file, offset, data);
    }
};

TEST_F(MonitorRecordsTest, AFailedSecondRecordLeavesTheFileAsItWas) {
    WriteOptionFile(PatternBytes(kOptionFileSize));
    // The derived document is put in place directly, so the option file's path and the fixture's
    // preparations have to be applied again.
    doc = std::make_unique<SecondRecordFails>();
    doc->m_strOptionFile = optionFile;
    Prepare();
    doc->m_nUnitModel = 4;
    doc->m_afAnalogMax = {1.5f, 2.5f, 3.5f, 4.5f};

    EXPECT_EQ(doc->SaveMonitorScales(), 0);
    EXPECT_EQ(ReadOptionFile(), PatternBytes(kOptionFileSize));
    // The option file must be the one entry left in the directory, so a failed save may not leave
    // a helper file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir),
                            std::filesystem::directory_iterator()),
              1);
}

// A file shorter than the records grows to hold both; nothing before them changes.
TEST_F(MonitorRecordsTest, AShortFileGrowsToHoldBothRecords) {
    // The file ends 100 bytes before model 0's record. The gap from 900 to 999 is expected as
    // zeros, and the new size is 1000 + 164 + 32 = 1196.
    WriteOptionFile(PatternBytes(900));
    doc->m_nUnitModel = 0;
    doc->m_afAnalogMax = {1.5f, 2.5f, 3.5f, 4.5f};
    doc->m_afAnalogMin = {-1.0f, -2.0f, -3.0f, -4.0f};

    ASSERT_EQ(doc->SaveMonitorScales(), 1);
    const Bytes file = ReadOptionFile();
    ASSERT_EQ(file.size(), 1196u);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 900), PatternBytes(900));
    EXPECT_EQ(Bytes(file.begin() + 900, file.begin() + 1000), Bytes(100, 0));
    EXPECT_EQ(file[1000], 'o');
    Bytes analog(32);
    for (int k = 0; k < 4; ++k) {
        PutFloat(analog, 8 * k, doc->m_afAnalogMax[k]);
        PutFloat(analog, 8 * k + 4, doc->m_afAnalogMin[k]);
    }
    EXPECT_EQ(Bytes(file.begin() + 1164, file.end()), analog);
}

TEST_F(MonitorRecordsTest, NothingIsWrittenWithoutAKnownModel) {
    WriteOptionFile(PatternBytes(kOptionFileSize));
    // These are the values just outside the valid models 0 to 10.
    for (int model : {-1, 11}) {
        doc->m_nUnitModel = model;
        EXPECT_EQ(doc->SaveMonitorScales(), 0) << model;
        EXPECT_EQ(doc->SaveMarkedChannel(), 0) << model;
    }
    EXPECT_EQ(ReadOptionFile(), PatternBytes(kOptionFileSize));
}

TEST_F(MonitorRecordsTest, MarkedChannelIsItsWordOnly) {
    WriteOptionFile(PatternBytes(kOptionFileSize));
    doc->m_nUnitModel = 2;
    doc->m_nScaleCount = 0x1234;
    EXPECT_EQ(doc->SaveMarkedChannel(), 1);
    Bytes expected = PatternBytes(kOptionFileSize);
    // The word lies at 1000 + 200 * 2 + 162 = 1562. The record's marker and scales keep the
    // pattern, so this save does not make a valid record out of an absent one.
    Put16(expected, 1562, 0x1234);
    EXPECT_EQ(ReadOptionFile(), expected);
}

TEST_F(MonitorRecordsTest, WritersNeverCreateTheFile) {
    // Model 0 is valid, so the zeros returned below come from the absent file and not from the
    // model.
    doc->m_nUnitModel = 0;
    EXPECT_EQ(doc->SaveMonitorScales(), 0);
    EXPECT_EQ(doc->SaveMarkedChannel(), 0);
    doc->SaveGraphSelection();
    doc->LoadMonitorSettings();
    EXPECT_FALSE(OptionFileExists());
}

}  // namespace
