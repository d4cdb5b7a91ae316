/*
 * Checks how the document fills its thirteen tables of floats from text files that hold one number
 * per line. The fixture writes the .phy files into the temporary program directory, a test may
 * then remove or replace one, and LoadPhyTables reads them into m_aPhy. A missing required file
 * shows in the return value, a missing optional one in m_bExtraAfPhy. The files must be in place
 * before the load, and values set in a table beforehand show which elements it leaves alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/text.h"
#include "tests/document/files/doc_option_fixture.h"
#include "tests/support/comma_locale.h"

namespace {

// The tables in the document's order, and the file each is read from.
const char* const kTableFiles[13] = {"AF_hrb",  "AF_ngk",    "Extmp",  "Temp",     "Press",
                                     "volt1",   "volt2",     "Boost",  "AF_blitz", "AF_integral",
                                     "AF_neko", "AF_ramuda", "AF_sard"};
constexpr int kRequired = 8;  // the first eight above, in some order, are required
// The last five entries of kTableFiles. Without one of them the load still returns 0, but
// m_bExtraAfPhy becomes 0.
const char* const kOptionalFiles[] = {"AF_blitz", "AF_integral", "AF_neko", "AF_ramuda", "AF_sard"};

// Value of line k of table t in the test files.
float LineValue(int table, int line) {
    return static_cast<float>(table * 1000) + line * 0.25f;
}

class PhyTablesTest : public OptionFileTest {
protected:
    void WriteLines(const std::string& file, const std::vector<std::string>& lines) {
        std::ofstream out(dir / (file + ".phy"), std::ios::binary);
        for (const std::string& line : lines)
            out << line << "\r\n";
    }
    // Every table's file with 1024 lines (and a few more that are ignored).
    void WriteAllFiles() {
        for (int t = 0; t < 13; ++t) {
            std::vector<std::string> lines;
            for (int k = 0; k < 1030; ++k)
                lines.push_back(platform::Format("%.2f", LineValue(t, k)));
            WriteLines(kTableFiles[t], lines);
        }
    }
    void Remove(const std::string& file) { std::filesystem::remove(dir / (file + ".phy")); }
    void ExpectTable(int t) {
        // Steps of 73 end at 1022, so the last element is compared separately below.
        for (int k = 0; k < 1024; k += 73)
            EXPECT_EQ(doc->m_aPhy[t][k], LineValue(t, k)) << kTableFiles[t] << " " << k;
        EXPECT_EQ(doc->m_aPhy[t][1023], LineValue(t, 1023)) << kTableFiles[t];
    }
};

TEST_F(PhyTablesTest, AllFilesFillAllTables) {
    WriteAllFiles();
    EXPECT_EQ(doc->LoadPhyTables(), 0);
    EXPECT_EQ(doc->m_bExtraAfPhy, 1);
    for (int t = 0; t < 13; ++t)
        ExpectTable(t);
}

TEST_F(PhyTablesTest, EachMissingRequiredFileIsReportedAndTheOthersStillLoad) {
    for (int missing = 0; missing < kRequired; ++missing) {
        // A new document is needed in each round, or values loaded in the round before would hide
        // the missing file. WriteAllFiles also restores the file removed then.
        MakeDocument();
        WriteAllFiles();
        Remove(kTableFiles[missing]);
        EXPECT_EQ(doc->LoadPhyTables(), 1) << kTableFiles[missing];
        EXPECT_EQ(doc->m_bExtraAfPhy, 1);
        for (int t = 0; t < 13; ++t) {
            if (t == missing) {
                EXPECT_EQ(doc->m_aPhy[t][5], 0.0f) << kTableFiles[t];
            } else {
                ExpectTable(t);
            }
        }
    }
}

TEST_F(PhyTablesTest, EachMissingOptionalFileOnlyClearsTheFlag) {
    for (const char* missing : kOptionalFiles) {
        MakeDocument();
        WriteAllFiles();
        Remove(missing);
        EXPECT_EQ(doc->LoadPhyTables(), 0) << missing;
        EXPECT_EQ(doc->m_bExtraAfPhy, 0) << missing;
    }
}

TEST_F(PhyTablesTest, ShortFileWritesOnlyItsLines) {
    WriteAllFiles();
    WriteLines("Temp", {"30.5", "31", "31.5"});
    // The 7 marks elements the load does not touch: the three lines replace elements 0 to 2, the
    // rest keep it.
    doc->m_aPhy[3].fill(7.0f);  // Temp
    doc->LoadPhyTables();
    EXPECT_EQ(doc->m_aPhy[3][0], 30.5f);
    EXPECT_EQ(doc->m_aPhy[3][2], 31.5f);
    EXPECT_EQ(doc->m_aPhy[3][3], 7.0f);
    EXPECT_EQ(doc->m_aPhy[3][1023], 7.0f);
}

TEST_F(PhyTablesTest, LinesWithoutANumberRepeatThePreviousOne) {
    WriteAllFiles();
    WriteLines("volt1", {"", "  0.5", "x", "", "  -1.25e1 V", "nan", "2"});
    doc->LoadPhyTables();
    // Before any number the value is 0. "x" and the empty line repeat 0.5, "  -1.25e1 V" gives
    // -12.5 with the text after it ignored, and "nan" counts as no number, so -12.5 repeats.
    const float expected[] = {0.0f, 0.5f, 0.5f, 0.5f, -12.5f, -12.5f, 2.0f};
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(doc->m_aPhy[5][k], expected[k]) << k;
}

TEST_F(PhyTablesTest, LastLineWithoutLineEndCounts) {
    WriteAllFiles();
    std::ofstream(dir / "Press.phy", std::ios::binary | std::ios::trunc) << "1.5\n2.5";
    doc->LoadPhyTables();
    EXPECT_EQ(doc->m_aPhy[4][0], 1.5f);
    EXPECT_EQ(doc->m_aPhy[4][1], 2.5f);
    EXPECT_EQ(doc->m_aPhy[4][2], 0.0f);
}

TEST_F(PhyTablesTest, DecimalPointIsAPointWhateverTheLocale) {
    WriteAllFiles();
    WriteLines("AF_ngk", {"14.7", "1,5"});
    // Set after the files are written, so that only the reading runs under the comma locale.
    const CommaLocale comma;
    if (!comma.InCLibrary())
        GTEST_SKIP() << "no number locale with a decimal comma";
    doc->LoadPhyTables();
    EXPECT_EQ(doc->m_aPhy[1][0], 14.7f);
    EXPECT_EQ(doc->m_aPhy[1][1], 1.0f);  // reading stops at the comma
    // An untouched table with fractions such as 2018.25 must still load in full.
    ExpectTable(2);
}

}  // namespace
