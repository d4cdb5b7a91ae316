// The engine-code table: the shipped file, the rules a row must keep, and the
// lookup.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/files/EngineCodeTable.h"

namespace {

using Reason = EngineCodeError::Reason;

const std::string kShippedFile =
    (std::filesystem::path(QV_SOURCE_DIR) / "resources" / "engine_codes.txt").string();

// A file of the test's own in the temporary directory, removed afterwards.
class TempFile {
public:
    // Process id, random seed and test name keep parallel runs from sharing a file.
    // current_test_info() is null outside a running test, so create a TempFile only inside a test
    // body.
    explicit TempFile(const std::string& content)
        : m_path(std::filesystem::temp_directory_path() /
                 ("qv_engine_codes_" + std::to_string(::getpid()) + "-" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt")) {
        // The temporary stream closes at the end of the statement, so the content is on disk
        // before the table loads it. Binary mode keeps the line ends as given.
        std::ofstream(m_path, std::ios::binary) << content;
    }
    ~TempFile() { std::filesystem::remove(m_path); }
    std::string Path() const { return m_path.string(); }

private:
    std::filesystem::path m_path;
};

TEST(EngineCodeTable, ShippedFileHoldsTheRowsOfEveryModelAndVariant) {
    EngineCodeTable table;
    ASSERT_TRUE(table.Load(kShippedFile)) << kShippedFile;
    EXPECT_TRUE(table.Errors().empty());
    ASSERT_EQ(table.Entries().size(), 128u);

    // Keys are (unit model, variant) and values are row counts, which add up to the 128 rows
    // checked above. A row added to the shipped file needs both numbers changed, and the 128 in
    // the next test too.
    const std::map<std::pair<int, int>, int> expected = {
        {{0, 0}, 38}, {{0, 1}, 7},  {{1, 0}, 29}, {{1, 1}, 1}, {{2, 0}, 5}, {{2, 1}, 1},
        {{3, 0}, 8},  {{4, 0}, 15}, {{5, 0}, 3},  {{6, 0}, 6}, {{7, 0}, 5}, {{8, 0}, 1},
        {{8, 1}, 1},  {{9, 0}, 5},  {{9, 1}, 2},  {{10, 0}, 1}};
    std::map<std::pair<int, int>, int> counted;
    for (const EngineCodeEntry& entry : table.Entries())
        ++counted[{entry.m_nUnitModel, entry.m_nVariant}];
    // Comparing whole maps also fails on a pair that is not listed, such as a variant 1 row for
    // model 3, not just on a wrong count.
    EXPECT_EQ(counted, expected);
}

TEST(EngineCodeTable, ShippedCodesAreDistinctAndOfTheAllowedCharacters) {
    // Capitals, digits, hyphen and underscore, plus just two small letters, o and r. Other small
    // letters are refused, as the ABCd and ABCt rows below show.
    constexpr std::string_view kAllowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_or";
    EngineCodeTable table;
    ASSERT_TRUE(table.Load(kShippedFile));
    std::set<std::string> seen;
    for (const std::string& code : table.CodeTexts()) {
        EXPECT_GE(code.size(), 4u) << code;
        EXPECT_LE(code.size(), 8u) << code;
        EXPECT_EQ(code.find_first_not_of(kAllowed), std::string::npos) << code;
        EXPECT_TRUE(seen.insert(code).second) << "twice: " << code;
        EXPECT_NE(table.Find(code), nullptr) << code;
    }
    EXPECT_EQ(seen.size(), 128u);
}

TEST(EngineCodeTable, CodeTextsFollowTheRowOrder) {
    EngineCodeTable table;
    table.Parse("WXYZ 1 0\nABCD 0 0\nMoro 10 0\n");
    EXPECT_EQ(table.CodeTexts(), (std::vector<std::string>{"WXYZ", "ABCD", "Moro"}));
}

struct BadRow {
    const char* row;
    Reason reason;
};

// GoogleTest finds this by argument-dependent lookup and names a failing parameter by its row text
// instead of its raw bytes.
void PrintTo(const BadRow& bad, std::ostream* out) {
    *out << '"' << bad.row << '"';
}

class EngineCodeBadRow : public ::testing::TestWithParam<BadRow> {};

TEST_P(EngineCodeBadRow, IsReportedAndSkipped) {
    const std::string row = GetParam().row;
    EngineCodeTable table;
    table.Parse("GOOD 1 0\n" + row + "\nMORE 2 1\n");

    ASSERT_EQ(table.Errors().size(), 1u);
    EXPECT_EQ(table.Errors()[0].m_nLine, 2);
    EXPECT_EQ(table.Errors()[0].m_eReason, GetParam().reason);
    EXPECT_EQ(table.Errors()[0].m_strRow, row);

    ASSERT_EQ(table.Entries().size(), 2u);
    EXPECT_EQ(table.Entries()[0].m_strCode, "GOOD");
    EXPECT_EQ(table.Entries()[1].m_strCode, "MORE");
    EXPECT_EQ(table.Entries()[1].m_nUnitModel, 2);
    EXPECT_EQ(table.Entries()[1].m_nVariant, 1);
}

// Where a row could fail twice, the reason shows which check wins. Two full-width letters take 6
// bytes, which passes the 4 to 8 byte length rule and fails on the characters. In "AB#CD 0 0" the
// # starts a comment, leaving the single field AB, and the field count is reported before its
// short length. "GOOD 3 0" is a duplicate only because the test puts its own GOOD row first.
const BadRow kBadRows[] = {
    {"ABC 0 0", Reason::CodeLength},      {"ABCDEFGHI 0 0", Reason::CodeLength},
    {"ＡＢＣＤ 0 0", Reason::CodeLength},  // 12 bytes
    {"ABCd 0 0", Reason::CodeCharacter},  {"ABCt 0 0", Reason::CodeCharacter},
    {"abcd 0 0", Reason::CodeCharacter},  {"AB.D 0 0", Reason::CodeCharacter},
    {"AB/D 0 0", Reason::CodeCharacter},  {"ＡＢ 0 0", Reason::CodeCharacter},
    {"ABCD 11 0", Reason::Model},         {"ABCD -1 0", Reason::Model},
    {"ABCD +1 0", Reason::Model},         {"ABCD 1.0 0", Reason::Model},
    {"ABCD x 0", Reason::Model},          {"ABCD 99999999999999999999 0", Reason::Model},
    {"ABCD 0 2", Reason::Variant},        {"ABCD 0 -0", Reason::Variant},
    {"ABCD 0 0x", Reason::Variant},       {"ABCD 0", Reason::FieldCount},
    {"ABCD", Reason::FieldCount},         {"ABCD 0 0 0", Reason::FieldCount},
    {"ABCD,0,0", Reason::FieldCount},     {"AB CD 0 0", Reason::FieldCount},
    {"AB#CD 0 0", Reason::FieldCount},    {"GOOD 3 0", Reason::Duplicate},
};

INSTANTIATE_TEST_SUITE_P(Rows, EngineCodeBadRow, ::testing::ValuesIn(kBadRows));

TEST(EngineCodeTable, RowWithANulCharacterIsReportedAndSkipped) {
    EngineCodeTable table;
    // The explicit length 9 is needed because a string built from the bare literal would end at
    // the NUL, after AB. With the NUL counted the code is 4 bytes long, so it passes the length
    // rule and fails on the character.
    table.Parse(std::string("AB\0D 0 0\n", 9));
    ASSERT_EQ(table.Errors().size(), 1u);
    EXPECT_EQ(table.Errors()[0].m_eReason, Reason::CodeCharacter);
    EXPECT_TRUE(table.Entries().empty());
}

TEST(EngineCodeTable, AcceptsBlanksTabsCommentsCrLfAndAByteOrderMark) {
    EngineCodeTable table;
    // The byte order mark stands directly before the #, so unless it is dropped the heading would
    // not be seen as a comment. The last row has no line end and must still be read, and its
    // leading zeros are accepted: 05 gives model 5 and 00 gives variant 0.
    table.Parse(
        "\xEF\xBB\xBF# heading\r\n"
        "  M1ro 3 1\r\n"
        "\n"
        "\tAB-_\t10\t0   # trailing comment\n"
        "XY_Z9 05 00");
    EXPECT_TRUE(table.Errors().empty());
    ASSERT_EQ(table.Entries().size(), 3u);
    EXPECT_EQ(table.Entries()[0].m_strCode, "M1ro");
    EXPECT_EQ(table.Entries()[0].m_nUnitModel, 3);
    EXPECT_EQ(table.Entries()[0].m_nVariant, 1);
    EXPECT_EQ(table.Entries()[1].m_strCode, "AB-_");
    EXPECT_EQ(table.Entries()[1].m_nUnitModel, 10);
    EXPECT_EQ(table.Entries()[2].m_strCode, "XY_Z9");
    EXPECT_EQ(table.Entries()[2].m_nUnitModel, 5);
    EXPECT_EQ(table.Entries()[2].m_nVariant, 0);
}

TEST(EngineCodeTable, ErrorsCountLinesFromOneIncludingCommentsAndBlankLines) {
    EngineCodeTable table;
    table.Parse("# comment\n\nABCD 0 0\nBAD\nABCD 1 0\n");
    ASSERT_EQ(table.Errors().size(), 2u);
    EXPECT_EQ(table.Errors()[0].m_nLine, 4);
    EXPECT_EQ(table.Errors()[0].m_eReason, Reason::FieldCount);
    EXPECT_EQ(table.Errors()[1].m_nLine, 5);
    EXPECT_EQ(table.Errors()[1].m_eReason, Reason::Duplicate);
}

TEST(EngineCodeTable, LookupIsExactAndCaseSensitive) {
    EngineCodeTable table;
    table.Parse("ABCD 1 0\nABor 2 0\nABOR 3 1\nABCD-_ 4 0\n");
    ASSERT_TRUE(table.Errors().empty());

    const std::pair<std::string, int> found[] = {
        {"ABCD", 1}, {"ABor", 2}, {"ABOR", 3}, {"ABCD-_", 4}};
    for (const auto& [code, model] : found) {
        const EngineCodeEntry* entry = table.Find(code);
        ASSERT_NE(entry, nullptr) << code;
        EXPECT_EQ(entry->m_nUnitModel, model) << code;
    }
    EXPECT_EQ(table.Find("ABOR")->m_nVariant, 1);

    // Near misses of the four stored codes: changed case, added blanks, and shorter or longer
    // text. "ABCD-" is a prefix of a stored code, and the last entry has a NUL as its fifth
    // character, which a C string comparison would wrongly match with ABCD.
    const std::string missing[] = {"abcd",
                                   "ABcD",
                                   "AboR",
                                   "ABOr",
                                   "ABCD ",
                                   " ABCD",
                                   "ABC",
                                   "ABCDE",
                                   "ABCD-",
                                   "",
                                   std::string("ABCD\0", 5)};
    for (const std::string& code : missing)
        EXPECT_EQ(table.Find(code), nullptr) << code;
}

TEST(EngineCodeTable, DuplicateKeepsTheFirstRow) {
    EngineCodeTable table;
    table.Parse("ABCD 1 0\nABCD 2 1\n");
    ASSERT_EQ(table.Entries().size(), 1u);
    ASSERT_NE(table.Find("ABCD"), nullptr);
    EXPECT_EQ(table.Find("ABCD")->m_nUnitModel, 1);
    EXPECT_EQ(table.Find("ABCD")->m_nVariant, 0);
}

TEST(EngineCodeTable, LoadReadsAFileAndReportsItsBadRows) {
    const TempFile file("ABCD 1 0\nabcd 1 0\nWXYZ 9 1\n");
    EngineCodeTable table;
    ASSERT_TRUE(table.Load(file.Path()));
    EXPECT_EQ(table.CodeTexts(), (std::vector<std::string>{"ABCD", "WXYZ"}));
    ASSERT_EQ(table.Errors().size(), 1u);
    EXPECT_EQ(table.Errors()[0].m_nLine, 2);
    EXPECT_EQ(table.Errors()[0].m_eReason, Reason::CodeCharacter);
}

TEST(EngineCodeTable, MissingFileGivesAnEmptyTableAndAnError) {
    EngineCodeTable table;
    // Fills the table first, so the empty result below shows that a failed Load also discards
    // earlier rows.
    table.Parse("ABCD 1 0\n");
    const std::string missing =
        (std::filesystem::temp_directory_path() / "qv_no_such_dir" / "engine_codes.txt").string();
    EXPECT_FALSE(table.Load(missing));
    EXPECT_TRUE(table.Entries().empty());
    ASSERT_EQ(table.Errors().size(), 1u);
    EXPECT_EQ(table.Errors()[0].m_nLine, 0);
    EXPECT_EQ(table.Errors()[0].m_eReason, Reason::Unreadable);
}

TEST(EngineCodeTable, DirectoryIsUnreadable) {
    EngineCodeTable table;
    // On Linux a directory can be opened for reading and fails only when read, so a check of the
    // open alone would not report this.
    EXPECT_FALSE(table.Load(std::filesystem::temp_directory_path().string()));
    ASSERT_EQ(table.Errors().size(), 1u);
    EXPECT_EQ(table.Errors()[0].m_eReason, Reason::Unreadable);
}

TEST(EngineCodeTable, OversizedFileIsRefused) {
    std::string content;
    // Each line is 50 bytes, so the loop stops after 20972 lines at 1048600 bytes, just above 1
    // MiB (1048576).
    while (content.size() <= 1024 * 1024)
        content += "# padding padding padding padding padding padding\n";
    // One good row followed by nothing but comments: the table can stay empty only because the
    // file is refused for its size, before that row is kept.
    const TempFile file("ABCD 1 0\n" + content);
    EngineCodeTable table;
    EXPECT_FALSE(table.Load(file.Path()));
    EXPECT_TRUE(table.Entries().empty());
    ASSERT_EQ(table.Errors().size(), 1u);
    EXPECT_EQ(table.Errors()[0].m_eReason, Reason::TooLarge);
}

}  // namespace
