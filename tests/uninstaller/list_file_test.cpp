// The list file's field reader and the shape of Unins.dat.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "uninstaller/ListFile.h"

namespace {

using sweepit::ReadFields;
using Fields = std::vector<std::string>;

struct FieldCase {
    const char* text;
    Fields fields;
};

TEST(FieldReader, SplitsAtCommasAndLineEndsOutsideQuotes) {
    const FieldCase kCases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a,b\r\nc", {"a", "b", "c"}},                 // an unquoted comma splits
        {"\"a,b\",c\r\n", {"a,b", "c"}},               // a quoted one does not
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},            // an empty line is a field
        {"a,\r\n", {"a", ""}},                         // so is what follows a last comma
        {"  a b  ,\t\"  c \" \r\n", {"a b", "  c "}},  // blanks outside quotes go
        {"\"abc\"def,g\n", {"abc", "g"}},              // after the closing quote: dropped
        {"x\ny", {"x", "y"}},                          // LF alone, no final line end
        {"\"open,\r\n", {"open,"}},                    // an unclosed quote ends with its line
    };
    for (const FieldCase& row : kCases)
        EXPECT_EQ(ReadFields(row.text, 100), row.fields) << row.text;
}

TEST(FieldReader, StopsAtTheCount) {
    EXPECT_EQ(ReadFields("a,b,c\r\nd\r\n", 2), (Fields{"a", "b"}));
}

// The file's text: 12 header lines, then the list lines.
std::string ListText(int listLines, const std::string& listLine = "line") {
    std::string text;
    for (int i = 1; i <= 12; ++i)
        text += "h" + std::to_string(i) + "\r\n";
    for (int i = 1; i <= listLines; ++i)
        text += listLine.empty() ? "\r\n" : listLine + std::to_string(i) + "\r\n";
    return text;
}

TEST(ListFile, TakesTwelveHeaderFieldsThenTheList) {
    const auto list = sweepit::ParseListFile(ListText(120));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->header[0], "h1");
    EXPECT_EQ(list->header[11], "h12");
    EXPECT_EQ(list->ListLines[0], "");
    EXPECT_EQ(list->ListLines[1], "line1");
    EXPECT_EQ(list->ListLines[120], "line120");
    EXPECT_EQ(list->ListLines[121], "");
}

TEST(ListFile, FortyLinesAndEightyEmptyOnesAreReadCompletely) {
    std::string text = ListText(40);
    for (int i = 0; i < 80; ++i)
        text += "\r\n";
    const auto list = sweepit::ParseListFile(text);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->ListLines[40], "line40");
    EXPECT_EQ(list->ListLines[41], "");
}

TEST(ListFile, AFileEndingAfterSixtyListFieldsIsTooShort) {
    EXPECT_FALSE(sweepit::ParseListFile(ListText(60)));
    EXPECT_FALSE(sweepit::ParseListFile(ListText(119)));
}

TEST(ListFile, LinesPast120AreIgnored) {
    const auto list = sweepit::ParseListFile(ListText(150));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->ListLines[120], "line120");
    EXPECT_EQ(list->ListLines[121], "");
}

TEST(ListFile, AnUnquotedCommaMovesEveryLaterField) {
    std::string text = ListText(0);
    text += "VID_0711&PID_0230,VID_0711&PID_0231\r\n";
    for (int i = 2; i <= 120; ++i)
        text += "x" + std::to_string(i) + "\r\n";
    const auto list = sweepit::ParseListFile(text);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->ListLines[2], "VID_0711&PID_0231");
    EXPECT_EQ(list->ListLines[3], "x2");
    EXPECT_EQ(list->ListLines[120], "x119");
}

TEST(ListFile, PathJoinsWithoutADoubledBackslash) {
    EXPECT_EQ(sweepit::ListFilePath("C:\\Sweepit"), "C:\\Sweepit\\Unins.dat");
    EXPECT_EQ(sweepit::ListFilePath("A:\\"), "A:\\Unins.dat");
}

}  // namespace
