/*
 * Builds old-format logs in memory, writes them to the test directory, has LoadOldLog read them
 * back and compares the document with the values put in. Builder and checks share ChannelWord,
 * OldScaleMax and OldScaleMin, so an expected value is computed from its channel and index. The
 * markers in the tail decide where the records end and which settings are taken, and the tests
 * switch them off one at a time. Document fields preset before Load show what the reader leaves
 * alone, because Load reuses the current document.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/document/logs/log_fixture.h"

namespace {

using namespace logtest;

// Records of 30 bytes (34 for UnitModel 3: channel 7 = byte 30 + 256 ×
// byte 32) from offset 0, then the tail of 96 bytes (104): '?', traces 1-8,
// old sampling code, display-range code, a byte not used, marker word 0x003F,
// 20 scale pairs, the marked-channel word, UnitModel 3: pairs of 20 and 21.
struct OldLogContent {
    int records = 1000;
    bool model3 = false;
    bool traceMarker = true;
    bool scaleMarker = true;
    std::uint8_t samplingCode = 2;
    std::uint8_t rangeCode = 1;
};

// Maxima start at 30000 and minima at 300, so a swapped pair or a pair read from a neighbouring
// index gives a wrong number: pair 21 is 30021 and 321.
std::uint16_t OldScaleMax(int j) {
    return static_cast<std::uint16_t>(30000 + j);
}
std::uint16_t OldScaleMin(int j) {
    return static_cast<std::uint16_t>(300 + j);
}

// With the defaults the file is 30 × 1000 + 96 = 30096 bytes and its tail starts at 30000. Bytes
// not written below stay zero.
Bytes BuildOldLog(const OldLogContent& c) {
    const std::size_t record = c.model3 ? 34 : 30;
    const std::size_t tail = c.model3 ? 104 : 96;
    Bytes file(record * c.records + tail, 0);
    for (int i = 0; i < c.records; ++i) {
        const std::size_t at = record * i;
        for (int k = 0; k < 15; ++k)
            Put16(file, at + 2 * k, ChannelWord(k, i));
        // The ordinary place of channel 7 gets a decoy, so a reader that takes it from there
        // fails. A channel word 0x1234 would be stored as 0x34 in byte 30 and 0x12 in byte 32,
        // with bytes 31 and 33 left zero.
        if (c.model3) {
            Put16(file, at + 14, 0x2222);  // word 7, not channel 7
            file[at + 30] = ChannelWord(7, i) & 0xFF;
            file[at + 32] = ChannelWord(7, i) >> 8;
        }
    }
    const std::size_t t = record * c.records;
    if (c.traceMarker)
        file[t] = '?';
    for (int k = 0; k < 8; ++k)
        file[t + 1 + k] = static_cast<std::uint8_t>(10 + k);
    file[t + 9] = c.samplingCode;
    file[t + 10] = c.rangeCode;
    if (c.scaleMarker)
        Put16(file, t + 12, 0x003F);
    // Twenty pairs of 4 bytes fill tail bytes 14 to 93, directly before the marked-channel word at
    // 94.
    for (int j = 0; j < 20; ++j) {
        Put16(file, t + 14 + 4 * j, OldScaleMax(j));
        Put16(file, t + 16 + 4 * j, OldScaleMin(j));
    }
    Put16(file, t + 94, 17);
    if (c.model3) {
        Put16(file, t + 96, OldScaleMax(20));
        Put16(file, t + 98, OldScaleMin(20));
        Put16(file, t + 100, OldScaleMax(21));
        Put16(file, t + 102, OldScaleMin(21));
    }
    return file;
}

class OldLogTest : public LogFileTest {
protected:
    OldLogTest() {
        // The old logs' unit is the first of model 0, variant 0 in the table.
        std::ofstream table(dir / "engine_codes.txt");
        // The unit wanted is neither the first row nor the last one of model 0, so a lookup by
        // position alone would pick another code.
        table << "LOGM10 10 0\nOLDM00 0 0\nLOGM00 0 0\nLOGM03 3 0\n";
    }
    int Load(const Bytes& file) {
        WriteFile("old.log", file);
        Use("old.log");
        return doc->LoadOldLog();
    }
    // The reader zeroes the last three samples of a log: of 1000, samples 997 to 999 are expected
    // as 0. With fewer than three samples none are cleared. A log cut at 60000 samples keeps its
    // last ones, so this helper doesn't fit it.
    void ExpectRecords(int count) {
        EXPECT_EQ(doc->m_nSampleCount, count);
        for (int i = 0; i < count; ++i) {
            const bool cleared = count >= 3 && i >= count - 3;
            for (int k = 0; k < 15; ++k)
                ASSERT_EQ(doc->m_awSample[k][i], cleared ? 0 : ChannelWord(k, i)) << k << " " << i;
        }
    }
    void ExpectTailSettings() {
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(doc->m_anTrace[k], 10 + k);
        EXPECT_EQ(doc->m_strSampling, "200");
        EXPECT_EQ(doc->m_strLiveSampling, "200");
        EXPECT_EQ(doc->m_strDisplayRange, "12.5");
    }
};

TEST_F(OldLogTest, BothMarkersGiveTheGraphSettingsAndTheRecordsBeforeTheTail) {
    ASSERT_EQ(Load(BuildOldLog({})), 1);

    EXPECT_EQ(doc->m_strEngineCode, "OLDM00");
    EXPECT_EQ(doc->m_nUnitModel, 0);
    ExpectRecords(1000);
    EXPECT_EQ(doc->m_bLogHasSettings, 1);
    ExpectTailSettings();
    for (int j = 0; j < 20; ++j) {
        EXPECT_EQ(doc->m_awScaleMax[j], OldScaleMax(j)) << j;
        EXPECT_EQ(doc->m_awScaleMin[j], OldScaleMin(j)) << j;
    }
    EXPECT_EQ(doc->m_nScaleCount, 17);
}

// The records now take in part of the tail: (30096 - 9) / 30 gives 1002 whole records. Traces,
// sampling and display range are still read, but no scales.
TEST_F(OldLogTest, WithoutTheScaleMarkerTheRecordsRunTo9BytesBeforeTheEnd) {
    OldLogContent content;
    content.scaleMarker = false;

    ASSERT_EQ(Load(BuildOldLog(content)), 1);

    EXPECT_EQ(doc->m_nSampleCount, 1002);
    ExpectTailSettings();
    EXPECT_EQ(doc->m_bLogHasSettings, 0);
    EXPECT_EQ(doc->m_awScaleMax[0], 0);
}

// Without the '?' no tail is recognised, so 30096 / 30 gives 1003 samples and the traces set
// beforehand survive.
TEST_F(OldLogTest, WithoutTheTraceMarkerTheWholeFileIsRecordsSampledAt100Ms) {
    OldLogContent content;
    content.traceMarker = false;
    doc->m_anTrace.fill(3);

    ASSERT_EQ(Load(BuildOldLog(content)), 1);

    EXPECT_EQ(doc->m_nSampleCount, 1003);
    EXPECT_EQ(doc->m_bLogHasSettings, 0);
    EXPECT_EQ(doc->m_strSampling, "100");
    EXPECT_EQ(doc->m_anTrace[0], 3);
}

// Sixty bytes are two records, too few for the clearing at the end, so sample 1 keeps its values.
// The '?' would count if the negative tail offset were taken as 0.
TEST_F(OldLogTest, AFileShorterThanItsTailHasNone) {
    Bytes file = BuildOldLog({});
    file.resize(60);
    file[0] = '?';  // would be the marker of a tail 36 bytes before the file

    ASSERT_EQ(Load(file), 1);

    EXPECT_EQ(doc->m_nSampleCount, 2);
    EXPECT_EQ(doc->m_bLogHasSettings, 0);
    EXPECT_EQ(doc->m_strSampling, "100");
    EXPECT_EQ(doc->m_awSample[1][1], ChannelWord(1, 1));
}

// The fill value shows that a load without samples leaves the old buffer contents in place,
// although it returns 1.
TEST_F(OldLogTest, AnEmptyFileHasNoSamplesAndClearsNothing) {
    FillSamplesWith(0x7777);

    ASSERT_EQ(Load({}), 1);

    EXPECT_EQ(doc->m_nSampleCount, 0);
    EXPECT_EQ(doc->m_awSample[0][0], 0x7777);
}

// Sampling codes other than 2 give "100", while a display-range code without a text leaves the
// previous one. Each case needs a new document, so that "before" is not a leftover from the last
// case.
TEST_F(OldLogTest, OldSamplingCodesAndDisplayRanges) {
    const struct {
        std::uint8_t sampling;
        const char* samplingText;
        std::uint8_t range;
        const char* rangeText;
    } kCodes[] = {
        {1, "100", 2, "25"},     {2, "200", 6, "6.25"},       {0, "100", 0, "before"},
        {3, "100", 7, "before"}, {255, "100", 255, "before"},
    };
    for (const auto& c : kCodes) {
        MakeDocument();
        doc->m_strDisplayRange = "before";
        OldLogContent content;
        content.records = 10;
        content.samplingCode = c.sampling;
        content.rangeCode = c.range;

        ASSERT_EQ(Load(BuildOldLog(content)), 1);

        EXPECT_EQ(doc->m_strSampling, c.samplingText) << int{c.sampling};
        EXPECT_EQ(doc->m_strDisplayRange, c.rangeText) << int{c.range};
    }
}

// The five records over the limit are dropped, and the last kept sample must still hold its data
// instead of the zeros that end a shorter log.
TEST_F(OldLogTest, ALogOverTheLimitKeeps60000Samples) {
    OldLogContent content;
    content.records = 60005;

    ASSERT_EQ(Load(BuildOldLog(content)), 1);

    EXPECT_EQ(doc->m_nSampleCount, 60000);
    EXPECT_EQ(doc->m_awSample[14][59999], ChannelWord(14, 59999));
}

// The temporary stream truncates the table and is closed at the end of the statement, so the load
// sees just the model 10 row. The missing code costs a message and leaves the model at -1.
TEST_F(OldLogTest, WithoutTheUnitInTheTableTheLogIsStillRead) {
    std::ofstream(dir / "engine_codes.txt") << "LOGM10 10 0\n";
    toolkit.ExpectMessageBox(platform::kIdOk, kUnsupportedCode);

    ASSERT_EQ(Load(BuildOldLog({})), 1);

    EXPECT_EQ(doc->m_nUnitModel, -1);
    ExpectRecords(1000);
}

// The tail is 104 bytes here, so the scale pairs 20 and 21 can be checked as well. ExpectRecords
// would meet 0x2222 if channel 7 came from word 7.
TEST_F(OldLogTest, AModel3LogTakesChannelSevenFromBytes30And32) {
    // The first model-0 code, its "_" padding shown as a blank and dropped for
    // the lookup, is found as the code of a UnitModel 3 unit.
    std::ofstream(dir / "engine_codes.txt") << "_LOGM03 0 0\nLOGM03 3 0\n";
    OldLogContent content;
    content.records = 500;
    content.model3 = true;

    ASSERT_EQ(Load(BuildOldLog(content)), 1);

    ASSERT_EQ(doc->m_nUnitModel, 3);
    ExpectRecords(500);
    EXPECT_EQ(doc->m_awScaleMax[21], OldScaleMax(21));
    EXPECT_EQ(doc->m_awScaleMin[20], OldScaleMin(20));
}

TEST_F(OldLogTest, AMissingFileIsReportedAndRefused) {
    Use("absent.log");
    toolkit.ExpectMessageBox(platform::kIdOk, CannotOpen(PathOf("absent.log")));

    EXPECT_EQ(doc->LoadOldLog(), 0);
}

}  // namespace
