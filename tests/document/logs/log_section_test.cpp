/*
 * Builds section logs in memory, writes them as .hl2 or .hl3 files and checks what LoadSectionLog
 * puts into the document or why it refuses them. A SectionContent describes the header,
 * BuildSectionLog turns it into bytes and LoadSection writes and reads the file with the matching
 * argument, 1 for .hl2 and 0 for .hl3. Expected message boxes must be announced before the load.
 * Tests that check overwriting or clearing first put other values into the document, which
 * LoadSection keeps using.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/document/logs/log_fixture.h"

namespace {

using namespace logtest;

// A section log by its section table: engine code 0, logmode 8, color 16,
// aname 26, member max-min 256, analog max-min 416, records 512.
struct SectionContent {
    std::string code = "LOGM00";
    std::uint16_t extInput = 1;
    std::uint16_t extraItems = 0;
    // The default suits an .hl2 file: (38 - 8) / 2 = 15 channels. An .hl3 file that is to load
    // needs another length, such as 30.
    std::uint16_t recordLength = 38;
    std::uint16_t markedChannel = 9;
    std::array<std::uint8_t, 8> traces = {30, 31, 32, 33, 34, 35, 36, 37};
    std::uint8_t samplingCode = 3;  // "50"
    std::uint8_t rangeCode = 2;     // "25"
    std::array<std::uint8_t, 4> sensors = {4, 5, 6, 8};
    // Maximum and minimum alternate, AN1 first, so AN2 has 2 and -2.
    std::array<float, 8> ranges = {1, -1, 2, -2, 3, -3, 4, -4};
};

// The values lie above 32767, so a reader that took them as signed words would fail.
std::uint16_t ScaleMaxOf(int j) {
    return static_cast<std::uint16_t>(40000 + j);
}
std::uint16_t ScaleMinOf(int j) {
    return static_cast<std::uint16_t>(200 + j);
}

// .hl2 (analog) records: (L - 8) / 2 channel words, then AN1-AN4;
// .hl3 records: L / 2 channel words.
Bytes BuildSectionLog(bool analog, const SectionContent& c, int records) {
    // The header takes 512 bytes whatever the record count, so five records of 38 bytes make 702
    // bytes. Zero records give a bare header, which lets a test use a record length as large as
    // 0xFFFF.
    const std::size_t length = c.recordLength;
    Bytes file(512 + length * records, 0);
    PutCode(file, c.code);
    Put16(file, 8, c.extInput);
    Put16(file, 10, c.extraItems);
    Put16(file, 12, c.recordLength);
    Put16(file, 14, c.markedChannel);
    for (int k = 0; k < 8; ++k)
        file[16 + k] = c.traces[k];
    file[24] = c.samplingCode;
    file[25] = c.rangeCode;
    for (int k = 0; k < 4; ++k)
        file[26 + k] = c.sensors[k];
    // Forty pairs of 4 bytes fill offsets 256 to 415 and end where the analog ranges begin.
    for (int j = 0; j < 40; ++j) {
        Put16(file, 256 + 4 * j, ScaleMaxOf(j));
        Put16(file, 256 + 4 * j + 2, ScaleMinOf(j));
    }
    for (int k = 0; k < 8; ++k)
        PutFloat(file, 416 + 4 * k, c.ranges[k]);
    // A 48-byte .hl2 record holds 20 channel words in its first 40 bytes, and the four analog
    // words follow at 40.
    const int channels = analog ? (c.recordLength - 8) / 2 : c.recordLength / 2;
    for (int i = 0; i < records; ++i) {
        const std::size_t at = 512 + length * i;
        for (int k = 0; k < channels; ++k)
            Put16(file, at + 2 * k, ChannelWord(k, i));
        for (int a = 0; analog && a < 4; ++a)
            Put16(file, at + 2 * (channels + a), AnalogWord(a, i));
    }
    return file;
}

class SectionLogTest : public LogFileTest {
protected:
    // Loads into the current document without making a new one, so fields a test has set
    // beforehand are still there when the reader starts.
    int LoadSection(bool analog, const SectionContent& c, int records) {
        const char* name = analog ? "run.hl2" : "run.hl3";
        WriteFile(name, BuildSectionLog(analog, c, records));
        Use(name);
        return doc->LoadSectionLog(analog ? 1 : 0);
    }
};

struct LengthCase {
    bool analog;
    std::uint16_t length;
    int channels;
};

// For the same number of channels an .hl2 record is 8 bytes longer than an .hl3 record, the size
// of its four analog words. The refusal test also uses this table, to offer one extension the
// lengths of the other.
const LengthCase kValidLengths[] = {
    {true, 38, 15},  {true, 42, 17},  {true, 44, 18},  {true, 48, 20},
    {false, 30, 15}, {false, 34, 17}, {false, 36, 18}, {false, 40, 20},
};

class SectionLengthTest : public SectionLogTest,
                          public ::testing::WithParamInterface<LengthCase> {};

// Of 200 samples the last three, 197 to 199, must be zero. Channels the record doesn't hold must
// be zero too: 42 bytes give 17 channels, so 17 to 19 are empty. The axes start at 77 so that
// their zeros prove the load cleared them.
TEST_P(SectionLengthTest, ReadsTheChannelsItsRecordLengthHolds) {
    const LengthCase& c = GetParam();
    SectionContent content;
    content.recordLength = c.length;
    content.extInput = c.analog ? 1 : 0;
    doc->m_axisA.awLoad.fill(77);
    doc->m_axisA.awRpm.fill(77);

    ASSERT_EQ(LoadSection(c.analog, content, 200), 1);

    EXPECT_EQ(doc->m_nSampleCount, 200);
    EXPECT_EQ(doc->m_wRecordLen, c.length);
    for (int i = 0; i < 200; ++i) {
        const bool cleared = i >= 197;
        for (int k = 0; k < 20; ++k) {
            const std::uint16_t expected = cleared || k >= c.channels ? 0 : ChannelWord(k, i);
            ASSERT_EQ(doc->m_awSample[k][i], expected) << "channel " << k << " sample " << i;
        }
        for (int a = 0; a < 4; ++a) {
            const std::uint16_t expected = cleared || !c.analog ? 0 : AnalogWord(a, i);
            ASSERT_EQ(doc->m_awAnalogSample[a][i], expected) << "AN" << a + 1 << " sample " << i;
        }
    }
    // The format carries no map axes.
    EXPECT_EQ(doc->m_axisA.awLoad[0], 0);
    EXPECT_EQ(doc->m_axisA.awRpm[20], 0);
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
}

// Losing one byte makes the eleventh record incomplete, leaving ten samples. The extension "hl"
// belongs to neither kind, so the argument alone tells the reader how to split the records.
TEST_P(SectionLengthTest, APartialLastRecordIsNotASample) {
    const LengthCase& c = GetParam();
    SectionContent content;
    content.recordLength = c.length;
    Bytes file = BuildSectionLog(c.analog, content, 11);
    file.resize(file.size() - 1);
    WriteFile("cut.hl", file);
    Use("cut.hl");

    ASSERT_EQ(doc->LoadSectionLog(c.analog ? 1 : 0), 1);

    EXPECT_EQ(doc->m_nSampleCount, 10);
}

INSTANTIATE_TEST_SUITE_P(EveryLength, SectionLengthTest, ::testing::ValuesIn(kValidLengths),
                         [](const auto& info) {
                             // GoogleTest needs unique names of letters, digits and underscores; a
                             // case reads Hl2L38 or Hl3L30.
                             return std::string(info.param.analog ? "Hl2L" : "Hl3L") +
                                    std::to_string(info.param.length);
                         });

// An even length within the range is not enough: 46 would mean 19 channels in an .hl2 record, a
// count no valid length has. No message may be left pending, which proves that the refusal was
// shown for this very length.
TEST_F(SectionLogTest, ARecordLengthItsExtensionCannotHaveRefusesTheFile) {
    const std::uint16_t kInvalid[] = {0, 7, 31, 50, 8, 46, 0xFFFF};
    for (const bool analog : {true, false}) {
        std::vector<std::uint16_t> lengths(std::begin(kInvalid), std::end(kInvalid));
        // The other extension's lengths.
        for (const LengthCase& c : kValidLengths) {
            if (c.analog != analog)
                lengths.push_back(c.length);
        }
        for (const std::uint16_t length : lengths) {
            MakeDocument();
            SectionContent content;
            content.recordLength = length;
            toolkit.ExpectMessageBox(platform::kIdOk, kInvalidFile);

            EXPECT_EQ(LoadSection(analog, content, 0), 0) << analog << " " << length;
            EXPECT_EQ(toolkit.PendingMessageBoxes(), 0);
        }
    }
}

// The document starts with m_wExtraItems at 0, so the 1 must come from the file. The marked
// channel 9 becomes the scale count, and sampling code 3 sets both sampling texts.
TEST_F(SectionLogTest, TakesTheSettingsOfItsSections) {
    SectionContent content;
    content.extraItems = 1;
    doc->m_wExtraItems = 0;

    ASSERT_EQ(LoadSection(true, content, 5), 1);

    EXPECT_EQ(doc->m_strEngineCode, "LOGM00");
    EXPECT_EQ(doc->m_wExtInput, 1);
    EXPECT_EQ(doc->m_wExtraItems, 1);
    EXPECT_EQ(doc->m_nScaleCount, 9);
    EXPECT_EQ(doc->m_bLogHasSettings, 1);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(doc->m_anTrace[k], 30 + k);
    EXPECT_EQ(doc->m_strSampling, "50");
    EXPECT_EQ(doc->m_strLiveSampling, "50");
    EXPECT_EQ(doc->m_strDisplayRange, "25");
    for (int j = 0; j < 40; ++j) {
        EXPECT_EQ(doc->m_awScaleMax[j], ScaleMaxOf(j)) << j;
        EXPECT_EQ(doc->m_awScaleMin[j], ScaleMinOf(j)) << j;
    }
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(doc->m_anAnalogSensor[k], content.sensors[k]) << k;
        EXPECT_EQ(doc->m_afAnalogMax[k], content.ranges[2 * k]) << k;
        EXPECT_EQ(doc->m_afAnalogMin[k], content.ranges[2 * k + 1]) << k;
    }
}

// With extInput 0 the sensors become 0 although the file stores 4, 5, 6 and 8, and the analog
// maxima keep their earlier 9. Sample 996 is the last one not cleared.
TEST_F(SectionLogTest, AnHl3FileOf1000RecordsOf30Bytes) {
    SectionContent content;
    content.extInput = 0;
    content.recordLength = 30;
    doc->m_afAnalogMax = {9, 9, 9, 9};

    ASSERT_EQ(LoadSection(false, content, 1000), 1);

    EXPECT_EQ(ReadFile("run.hl3").size(), 512u + 30000u);
    EXPECT_EQ(doc->m_nSampleCount, 1000);
    EXPECT_EQ(doc->m_awSample[14][996], ChannelWord(14, 996));
    for (int i = 997; i < 1000; ++i)
        EXPECT_EQ(doc->m_awSample[0][i], 0) << i;
    EXPECT_EQ(doc->m_awSample[15][0], 0);
    EXPECT_EQ(doc->m_anAnalogSensor, (std::array<int, 4>{0, 0, 0, 0}));
    // Without the inputs the analog ranges are not read.
    EXPECT_EQ(doc->m_afAnalogMax[0], 9);
}

// The extra record is dropped. A log that reaches the limit is spared the clearing of its last
// three samples, for the channels as well as for AN1 to AN4.
TEST_F(SectionLogTest, AFullLogOf60000SamplesKeepsItsLastSamples) {
    ASSERT_EQ(LoadSection(true, SectionContent{}, 60001), 1);

    EXPECT_EQ(doc->m_nSampleCount, 60000);
    EXPECT_EQ(doc->m_awSample[14][59999], ChannelWord(14, 59999));
    EXPECT_EQ(doc->m_awAnalogSample[3][59999], AnalogWord(3, 59999));
}

// Code 6 stands for no sampling time here, and the load fails instead of falling back to a
// default.
TEST_F(SectionLogTest, ABadSamplingTimeRefusesTheFile) {
    SectionContent content;
    content.samplingCode = 6;
    toolkit.ExpectMessageBox(platform::kIdOk, kBadSampling);

    EXPECT_EQ(LoadSection(true, content, 3), 0);
}

// The default length of 38 isn't valid for .hl3 either, so the message expected also proves that
// the engine code is checked before the record length.
TEST_F(SectionLogTest, AnUnsupportedEngineCodeRefusesTheFile) {
    SectionContent content;
    content.code = "UNKNOWN";
    toolkit.ExpectMessageBox(platform::kIdOk, kUnsupportedCode);

    EXPECT_EQ(LoadSection(false, content, 3), 0);
}

// The header and records are valid; the removed table alone makes the load fail.
TEST_F(SectionLogTest, AnHl2NeedsItsConversionTables) {
    std::filesystem::remove(dir / "volt2.phy");
    toolkit.ExpectMessageBox(platform::kIdOk, kPhyMissing);

    EXPECT_EQ(LoadSection(true, SectionContent{}, 3), 0);
}

// With no bytes there is no engine code to look up; with 8 the code is found but the next section
// is missing. Fifteen bytes do include the length word at 12, yet the section from 8 to 15 has to
// be complete.
TEST_F(SectionLogTest, AFileWithoutItsRecordLengthIsRefused) {
    const Bytes whole = BuildSectionLog(true, SectionContent{}, 0);
    for (const std::size_t length : {0, 8, 15}) {
        MakeDocument();
        WriteFile("short.hl2", Bytes(whole.begin(), whole.begin() + length));
        Use("short.hl2");
        toolkit.ExpectMessageBox(platform::kIdOk, length < 8 ? kUnsupportedCode : kInvalidFile);

        EXPECT_EQ(doc->LoadSectionLog(1), 0) << length;
    }
}

// From 16 bytes on the record length is accepted, but the other settings need the whole header. At
// 100 bytes the traces and the code for "50" are present and still not used: the traces stay 2 and
// the sampling is "100". The old samples are cleared, even at index 60001, past the 60000 a log
// can fill.
TEST_F(SectionLogTest, AFileEndingInsideItsHeaderAfterTheRecordLengthHasNoSamples) {
    const Bytes whole = BuildSectionLog(true, SectionContent{}, 5);
    for (const std::size_t length : {16, 100, 511}) {
        MakeDocument();
        FillSamplesWith(0x7777);
        doc->m_anTrace.fill(2);
        WriteFile("short.hl2", Bytes(whole.begin(), whole.begin() + length));
        Use("short.hl2");

        EXPECT_EQ(doc->LoadSectionLog(1), 1) << length;

        EXPECT_EQ(doc->m_nSampleCount, 0);
        EXPECT_EQ(doc->m_wRecordLen, 38);
        EXPECT_EQ(doc->m_bLogHasSettings, 0);
        EXPECT_EQ(doc->m_anTrace[0], 2);
        EXPECT_EQ(doc->m_strSampling, "100");
        EXPECT_EQ(doc->m_awSample[19][60001], 0);
        EXPECT_EQ(doc->m_awAnalogSample[3][0], 0);
    }
}

TEST_F(SectionLogTest, AMissingFileIsReportedAndRefused) {
    Use("absent.hl3");
    toolkit.ExpectMessageBox(platform::kIdOk, CannotOpen(PathOf("absent.hl3")));

    EXPECT_EQ(doc->LoadSectionLog(0), 0);
}

// The message shows the position reached, 17, and not the one expected. The second call has equal
// positions and must stay silent, so one box is recorded in total.
TEST_F(SectionLogTest, APositionOtherThanTheSectionsOffsetIsShown) {
    toolkit.ExpectMessageBox(platform::kIdOk, "Fatal Error : color read position (17)");

    doc->CheckFilePosition(16, 17, "Fatal Error : color read position (%d)");
    doc->CheckFilePosition(16, 16, "Fatal Error : color read position (%d)");

    EXPECT_EQ(toolkit.MessageBoxes().size(), 1u);
}

}  // namespace
