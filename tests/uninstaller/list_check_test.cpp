// The list is checked when it is loaded, by the section each line belongs to.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "uninstaller/ListCheck.h"

namespace {

using sweepit::ListRule;

// Entries count from 1, so list[0] lands in lines[1], and an entry number in a fault is the vector
// index plus one. The size is not checked here: the list must fit the array.
sweepit::ListLinesArray CheckLines(const std::vector<std::string>& list) {
    sweepit::ListLinesArray lines;
    for (std::size_t i = 0; i < list.size(); ++i)
        lines[i + 1] = list[i];
    return lines;
}

// A valid list with one line put in at the end of a given section's lines.
std::vector<std::string> ListWith(const std::string& section, const std::string& line) {
    // Every entry here passes the rules, so a fault in the tests below can come only from the
    // added line.
    std::vector<std::string> list{
        "Enum\\USB",   "VID_0711&PID_0230", "==========", "[Delete Registry]",
        "Enum\\KVX",   "[Delete System]",   "kvx.vxd",    "[Delete System32]",
        "kvxusb.sys",  "[Delete Inf]",      "kvx*.inf",   "[Delete Other]",
        "Torvik?.inf", "[Delete W2kinf]",   "anything"};
    const auto header = std::find(list.begin(), list.end(), section);
    // The line goes in directly after the header, ahead of the section's own line, which moves
    // down by one entry. The section must be spelled exactly like a header above, since header + 1
    // needs a match to start from.
    list.insert(header + 1, line);
    return list;
}

struct CheckCase {
    const char* section;
    const char* line;
    // Empty when the list must pass, otherwise the rule the fault has to carry.
    std::optional<ListRule> rule;
};

TEST(ListCheck, FileLinesNameFilesOfTheirFolderOnly) {
    // kvx*.sys spells three characters before its last dot and passes; kv*.sys spells two and
    // fails. A wildcard after the dot also makes a line a pattern, so kv.s?s fails where the plain
    // ab.sys passes.
    const CheckCase kCases[] = {
        {"[Delete System]", "kvx.vxd", std::nullopt},
        {"[Delete System]", "..\\win.ini", ListRule::NoPath},
        {"[Delete System32]", "drivers/kvx.sys", ListRule::NoPath},
        {"[Delete Inf]", "C:kvx.inf", ListRule::NoPath},
        {"[Delete Other]", "kvx..inf", ListRule::NoPath},
        {"[Delete System]", "*", ListRule::NotOnlyWildcards},
        {"[Delete System32]", "*.*", ListRule::NotOnlyWildcards},
        {"[Delete Inf]", "?.", ListRule::NotOnlyWildcards},
        {"[Delete Inf]", "*.sys", ListRule::NamedStem},
        {"[Delete Other]", "*.*.inf", ListRule::NamedStem},
        {"[Delete Other]", "??.inf", ListRule::NamedStem},
        // A pattern spells at least three characters before its last dot.
        {"[Delete System32]", "*s.sys", ListRule::NamedStem},
        {"[Delete System32]", "*a*", ListRule::NamedStem},
        {"[Delete System32]", "??.sys", ListRule::NamedStem},
        {"[Delete System32]", "kv*.sys", ListRule::NamedStem},
        {"[Delete System32]", "k?x*.sys", ListRule::NamedStem},
        {"[Delete System32]", "a.b*.sys", ListRule::NamedStem},  // dots spell nothing
        {"[Delete System32]", "kv.s?s", ListRule::NamedStem},
        {"[Delete System32]", "kvx*.sys", std::nullopt},
        {"[Delete System32]", "*kvx*", std::nullopt},
        {"[Delete System32]", "kvx.s?s", std::nullopt},
        {"[Delete System32]", "ab.sys", std::nullopt},  // a plain name matches only itself
        {"[Delete Inf]", "kvx*.*", std::nullopt},       // a name part of its own
        {"[Delete Inf]", ".inf", std::nullopt},         // nothing before the dot is no wildcard
        // Registry and W2kinf lines are not checked.
        {"[Delete Registry]", "..\\*", std::nullopt},
        {"[Delete W2kinf]", "*", std::nullopt},
    };
    for (const CheckCase& row : kCases) {
        const auto fault = sweepit::CheckList(CheckLines(ListWith(row.section, row.line)));
        EXPECT_EQ(fault.has_value(), row.rule.has_value()) << row.section << " " << row.line;
        // EXPECT_EQ lets a failed row go on, so the rules are compared only when both sides hold
        // one.
        if (fault && row.rule) {
            EXPECT_EQ(fault->rule, *row.rule) << row.line;
        }
    }
}

TEST(ListCheck, AStarLineIsRefusedWithItsEntryNumber) {
    // The System header is at index 5 of the vector, so the star goes to index 6, which CheckLines
    // stores as entry 7.
    const auto fault = sweepit::CheckList(CheckLines(ListWith("[Delete System]", "*")));
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->entry, 7);  // right after the System header, entry 6
    EXPECT_EQ(fault->rule, ListRule::NotOnlyWildcards);
}

struct IdentifierCase {
    const char* text;
    bool valid;
};

TEST(ListCheck, DeviceIdentifiersHaveVendorAndProduct) {
    // Case matters in the VID_ and PID_ prefixes but not in the digits, as 07a6 shows. A product
    // of two or four digits passes, one of one or five fails, and a trailing blank fails too.
    const IdentifierCase kCases[] = {
        {"VID_0711&PID_0230", true},
        {"VID_050D&PID_02", true},
        {"VID_07a6&PID_0986", true},
        {"VID_0711&PID_02", true},
        {"VID_0711&PID_0", false},
        {"VID_0711&PID_02301", false},
        {"VID_711&PID_0230", false},
        {"VID_0711&PID_02XX", false},
        {"vid_0711&pid_0230", false},
        {"VID_0711", false},
        {"", false},
        {"VID_0711&PID_0230 ", false},
    };
    for (const IdentifierCase& row : kCases)
        EXPECT_EQ(sweepit::IsDeviceIdentifier(row.text), row.valid) << row.text;
}

TEST(ListCheck, TheSeparatorMustStandWithinEntriesTwoToFifty) {
    std::vector<std::string> list{"Enum\\USB"};
    // With entry 1 taken, the 49 identifiers fill entries 2 to 50 and push the separator to 51.
    for (int i = 0; i < 49; ++i)
        list.emplace_back("VID_0711&PID_0230");
    list.push_back("==========");  // entry 51
    auto fault = sweepit::CheckList(CheckLines(list));
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->entry, 51);
    EXPECT_EQ(fault->rule, ListRule::Separator);

    list.erase(list.begin() + 1);  // the separator now at entry 50
    EXPECT_FALSE(sweepit::CheckList(CheckLines(list)));

    // A section header met before the separator is judged as an identifier, hence this rule and
    // not Separator.
    fault = sweepit::CheckList(CheckLines({"Enum\\USB", "VID_0711&PID_0230", "[Delete System]"}));
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->entry, 3);
    EXPECT_EQ(fault->rule, ListRule::Identifier);

    // CheckLines fills only two entries here; the unfilled third counts as the end of the list,
    // not as a bad identifier.
    fault = sweepit::CheckList(CheckLines({"Enum\\USB", "VID_0711&PID_0230"}));
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->entry, 3);  // the list ends before a separator
    EXPECT_EQ(fault->rule, ListRule::Separator);
}

}  // namespace
