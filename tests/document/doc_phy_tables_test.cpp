/*
 * Checks how LoadPhyTables fills the thirteen rows of m_aPhy from text files with the extension
 * .phy, one number a line. WriteAllFiles gives every entry a value computed from its table and
 * line, so a row read from the wrong file or shifted by a line is noticed. The tests then remove
 * or replace one file and look at the result, at m_bExtraAfPhy and at the rows. The last test
 * loads under a number locale with a decimal comma, which CommaNumbers sets up and takes back.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <clocale>
#include <cstring>
#include <fstream>

#include "platform/text.h"
#include "tests/document/doc_option_fixture.h"

extern char** environ;

namespace {

// The tables in the document's order, and the file each is read from.
const char* const kTableFiles[13] = {"AF_hrb",  "AF_ngk",    "Extmp",  "Temp",     "Press",
                                     "volt1",   "volt2",     "Boost",  "AF_blitz", "AF_integral",
                                     "AF_neko", "AF_ramuda", "AF_sard"};
constexpr int kRequired = 8;  // the first eight above, in some order, are required
const char* const kOptionalFiles[] = {"AF_blitz", "AF_integral", "AF_neko", "AF_ramuda", "AF_sard"};

// Value of line k of table t in the test files.
float LineValue(int table, int line) {
    return static_cast<float>(table * 1000) + line * 0.25f;
}

class PhyTablesTest : public OptionFileTest {
protected:
    void WriteLines(const std::string& file, const std::vector<std::string>& lines) {
        // Binary mode keeps the "\r\n" as written on any platform. Opening also empties an
        // existing file, so a test can replace one file of the full set.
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
        // Steps of 73 end at entry 1022, so the last entry, 1023, is compared separately below.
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
        MakeDocument();
        WriteAllFiles();
        Remove(kTableFiles[missing]);
        // One missing required file gives 1, whichever it is. The flag stays 1 because the five
        // optional files are all present.
        EXPECT_EQ(doc->LoadPhyTables(), 1) << kTableFiles[missing];
        EXPECT_EQ(doc->m_bExtraAfPhy, 1);
        for (int t = 0; t < 13; ++t) {
            if (t == missing) {
                // Entry 5 is used because entry 0 proves nothing for table 0: LineValue(0, 0) is 0
                // anyway, while LineValue(0, 5) would be 1.25.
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
    // The 7s show which entries the load wrote: 0 to 2 come from the file, and the rest must keep
    // their old value instead of being cleared.
    doc->m_aPhy[3].fill(7.0f);  // Temp
    doc->LoadPhyTables();
    EXPECT_EQ(doc->m_aPhy[3][0], 30.5f);
    EXPECT_EQ(doc->m_aPhy[3][2], 31.5f);
    EXPECT_EQ(doc->m_aPhy[3][3], 7.0f);
    EXPECT_EQ(doc->m_aPhy[3][1023], 7.0f);
}

TEST_F(PhyTablesTest, LinesWithoutANumberRepeatThePreviousOne) {
    WriteAllFiles();
    // The first line has no predecessor and gives 0. "x" and the empty line repeat 0.5, the text
    // after -1.25e1 is ignored, and "nan" counts as no number, so it repeats -12.5.
    WriteLines("volt1", {"", "  0.5", "x", "", "  -1.25e1 V", "nan", "2"});
    doc->LoadPhyTables();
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
    // An extra empty line at the end would have repeated 2.5 here.
    EXPECT_EQ(doc->m_aPhy[4][2], 0.0f);
}

// A number locale with a comma decimal mark, installed or built with localedef.
class CommaNumbers {
public:
    // A null locale name only queries. The answer is copied because later setlocale calls may
    // overwrite the returned string.
    CommaNumbers() : m_previous(std::setlocale(LC_NUMERIC, nullptr)) {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
            if (Use(name))
                return;
        }
        Build();
    }
    ~CommaNumbers() {
        std::setlocale(LC_NUMERIC, m_previous.c_str());
        if (!m_directory.empty())
            std::filesystem::remove_all(m_directory);
    }
    bool Active() const { return std::strcmp(std::localeconv()->decimal_point, ",") == 0; }

private:
    static bool Use(const char* name) {
        // A locale that exists but has no decimal comma stays set until the next attempt or the
        // destructor replaces it.
        return std::setlocale(LC_NUMERIC, name) != nullptr &&
               std::strcmp(std::localeconv()->decimal_point, ",") == 0;
    }
    void Build() {
        // Set before anything is created, so the destructor removes the directory even when
        // localedef fails. It stays empty when an installed locale was found.
        m_directory = (std::filesystem::temp_directory_path() / "qvdoc-comma-locale").string();
        std::filesystem::create_directories(m_directory);
        const std::string source = m_directory + "/comma";
        // The temporary stream is closed at the end of this statement, so the source is complete
        // on disk before localedef reads it.
        std::ofstream(source)
            << "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"<U002E>\"\n"
               "grouping 3;3\nEND LC_NUMERIC\n";
        const std::string output = m_directory + "/comma.UTF-8";
        const char* argv[] = {"localedef", "-c",           "-f",           "UTF-8",
                              "-i",        source.c_str(), output.c_str(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        if (posix_spawnp(&pid, "localedef", &actions, nullptr, const_cast<char**>(argv), environ) ==
            0) {
            int status = 0;
            waitpid(pid, &status, 0);
        }
        posix_spawn_file_actions_destroy(&actions);
        // glibc searches LOCPATH for locales, so it is set just around the attempt to use the new
        // one. Whether that worked is asked later through Active().
        setenv("LOCPATH", m_directory.c_str(), 1);
        Use("comma.UTF-8");
        unsetenv("LOCPATH");
    }

    std::string m_previous;
    std::string m_directory;
};

TEST_F(PhyTablesTest, DecimalPointIsAPointWhateverTheLocale) {
    WriteAllFiles();
    // The files are written before the locale changes, so their numbers have a decimal point.
    WriteLines("AF_ngk", {"14.7", "1,5"});
    CommaNumbers comma;
    if (!comma.Active())
        GTEST_SKIP() << "no number locale with a decimal comma";
    doc->LoadPhyTables();
    // Parsing by the locale would stop at the point and give 14 here, and would give 1.5 for the
    // next line.
    EXPECT_EQ(doc->m_aPhy[1][0], 14.7f);
    EXPECT_EQ(doc->m_aPhy[1][1], 1.0f);  // reading stops at the comma
    ExpectTable(2);
}

}  // namespace
