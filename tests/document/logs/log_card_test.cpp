/*
 * Builds card logs byte by byte, loads them through a document and compares samples, settings and
 * messages with the values written. The builder and the checks share ChannelWord and AnalogWord,
 * so a sample read from the wrong offset or record shows as a mismatch. A refused log returns 0
 * and shows a message box, which a test must announce to the toolkit before it loads.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/document/logs/log_fixture.h"

namespace {

using namespace logtest;

// Engine code 0-7, sampling RateCode 8, sensor types 10-13, records of 48
// bytes from 16: channels 0-17, AN1-AN4, four bytes not used.
Bytes BuildCardLog(const std::string& code, std::uint8_t sampling, int records) {
    Bytes file(16 + 48 * static_cast<std::size_t>(records), 0);
    PutCode(file, code);
    file[8] = sampling;
    // Bytes the format doesn't use get 0xEE rather than 0, so that a reader taking one of them by
    // mistake yields a visible wrong value.
    file[9] = 0xEE;
    const std::uint8_t sensors[4] = {9, 2, 14, 1};
    for (int k = 0; k < 4; ++k)
        file[10 + k] = sensors[k];
    file[14] = file[15] = 0xEE;
    for (int i = 0; i < records; ++i) {
        const std::size_t at = 16 + 48 * static_cast<std::size_t>(i);
        for (int k = 0; k < 18; ++k)
            Put16(file, at + 2 * k, ChannelWord(k, i));
        for (int a = 0; a < 4; ++a)
            Put16(file, at + 36 + 2 * a, AnalogWord(a, i));
        for (int b = 44; b < 48; ++b)
            file[at + b] = 0xEE;
    }
    return file;
}

class CardLogTest : public LogFileTest {
protected:
    int Load(const Bytes& file) {
        WriteFile("card.cl0", file);
        Use("card.cl0");
        return doc->LoadCardLog();
    }
};

TEST_F(CardLogTest, ALogOf500Records) {
    doc->m_strLiveSampling = "live";

    ASSERT_EQ(Load(BuildCardLog("LOGM00", 4, 500)), 1);

    EXPECT_EQ(doc->m_nSampleCount, 500);
    for (int i = 0; i < 500; ++i) {
        // The last three samples are expected as 0 although the file holds data for them: of 500
        // records, 497 to 499 are cleared while the count stays 500.
        const bool cleared = i >= 497;
        for (int k = 0; k < 18; ++k)
            ASSERT_EQ(doc->m_awSample[k][i], cleared ? 0 : ChannelWord(k, i)) << k << " " << i;
        for (int a = 0; a < 4; ++a)
            ASSERT_EQ(doc->m_awAnalogSample[a][i], cleared ? 0 : AnalogWord(a, i)) << a << " " << i;
    }
    EXPECT_EQ(doc->m_awSample[18][0], 0);
    EXPECT_EQ(doc->m_bLogHasSettings, 0);
    // Not the card's own 48 bytes: 38 is the record size of the fixture's Basic analog layout, 15
    // channels and 4 analog words of 2 bytes.
    EXPECT_EQ(doc->m_wRecordLen, 38);
    EXPECT_EQ(doc->m_strSampling, "100");
    EXPECT_EQ(doc->m_strLiveSampling, "live");
    EXPECT_EQ(doc->m_anAnalogSensor, (std::array<int, 4>{9, 2, 14, 1}));
    EXPECT_EQ(doc->m_strEngineCode, "LOGM00");
}

// One record more than the limit. Sample 59999 still has its file value, so the clearing of the
// last samples seen with 500 records doesn't reach the kept range here.
TEST_F(CardLogTest, ALogOverTheLimitKeeps60000SamplesTheLastOneReadFromTheFile) {
    ASSERT_EQ(Load(BuildCardLog("LOGM00", 5, 60001)), 1);

    EXPECT_EQ(doc->m_nSampleCount, 60000);
    EXPECT_EQ(doc->m_awSample[17][59999], ChannelWord(17, 59999));
    EXPECT_EQ(doc->m_awAnalogSample[0][59999], AnalogWord(0, 59999));
    EXPECT_EQ(doc->m_awSample[17][60000], 0);
}

TEST_F(CardLogTest, ShortFilesHaveNoSamplesAndClearNothing) {
    const Bytes whole = BuildCardLog("LOGM00", 5, 1);
    // The lengths end inside the header, 4 bytes into the first record, and one byte short of a
    // whole record. Each load still returns 1, with a count of 0 and the 0x7777 fill untouched.
    for (const std::size_t length : {std::size_t{10}, std::size_t{20}, std::size_t{16 + 47}}) {
        MakeDocument();
        FillSamplesWith(0x7777);

        EXPECT_EQ(Load(Bytes(whole.begin(), whole.begin() + length)), 1) << length;

        EXPECT_EQ(doc->m_nSampleCount, 0);
        EXPECT_EQ(doc->m_awSample[0][0], 0x7777);
        EXPECT_EQ(doc->m_awAnalogSample[3][59999], 0x7777);
    }
}

TEST_F(CardLogTest, EachSamplingCodeHasItsTextAndAnyOtherRefusesTheLog) {
    const struct {
        std::uint8_t code;
        const char* text;
    } kCodes[] = {{3, "50"}, {4, "100"}, {5, "200"}, {0, nullptr}, {1, nullptr}, {6, nullptr}};
    for (const auto& c : kCodes) {
        // A new document for each code, so a sampling text left by the previous one can't satisfy
        // the check.
        MakeDocument();
        if (c.text == nullptr)
            toolkit.ExpectMessageBox(platform::kIdOk, kBadSampling);

        EXPECT_EQ(Load(BuildCardLog("LOGM10", c.code, 5)), c.text ? 1 : 0) << int{c.code};

        if (c.text) {
            EXPECT_EQ(doc->m_strSampling, c.text);
        }
    }
}

TEST_F(CardLogTest, AnUnsupportedEngineCodeRefusesTheLog) {
    toolkit.ExpectMessageBox(platform::kIdOk, kUnsupportedCode);

    EXPECT_EQ(Load(BuildCardLog("NOCODE", 4, 5)), 0);
}

TEST_F(CardLogTest, AMissingConversionTableRefusesTheLog) {
    // The fixture writes this table with seven others; losing it alone is enough to refuse a log
    // with these sensor codes.
    std::filesystem::remove(dir / "AF_hrb.phy");
    toolkit.ExpectMessageBox(platform::kIdOk, kPhyMissing);

    EXPECT_EQ(Load(BuildCardLog("LOGM00", 4, 5)), 0);
}

TEST_F(CardLogTest, AMissingFileIsReportedAndRefused) {
    // Nothing writes this file, and the message must name its full path.
    Use("absent.cl0");
    toolkit.ExpectMessageBox(platform::kIdOk, CannotOpen(PathOf("absent.cl0")));

    EXPECT_EQ(doc->LoadCardLog(), 0);
}

}  // namespace
