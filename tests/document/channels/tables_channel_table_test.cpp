// The compiled monitor channel table against its reference copy
// (data/channel_table_reference.md), every field of every record.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "resources/ChannelTable.h"

namespace {

constexpr int kModels = 11;
constexpr int kRecords = 41;
const std::string kBlank = "!!!BLANK!!!";

// The defaults are the values of an empty record. They stand as they are for the reference's empty
// ranges and for records outside the table, and a placeholder row overwrites only its names, unit
// and kind. Changing one changes what those tests expect.
struct ExpectedChannel {
    int extra = 0;
    int kind = -1;
    int position = 0;
    int width = 2;
    double divisor = 1;
    double minimum = 0;
    double maximum = 0;
    int scaleMin = 0;
    int scaleMax = 0;
    int offset = 0;
    int panel = -1;
    int textWidth = 0;
    int decimals = 0;
    std::array<std::string, 4> names{kBlank, kBlank, kBlank, ""};
    std::string shortName;
    std::string unit;
};

using ExpectedTable = std::array<std::array<std::optional<ExpectedChannel>, kRecords>, kModels>;

// Strips blanks only, not tabs. A text of nothing but blanks gives the empty text.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A cell is stored when its closing '|' is reached, so text after the last '|' is dropped: `| 3 |
// "AN1" |` gives the two cells `3` and `"AN1"`. A '|' inside quotes would split the cell as well.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    for (std::size_t i = 1; i < line.size(); ++i) {  // line[0] is the opening '|'
        if (line[i] == '|') {
            cells.push_back(Trim(cell));
            cell.clear();
        } else {
            cell += line[i];
        }
    }
    return cells;
}

// A cell "text" gives text, an empty cell the empty text.
std::string Text(const std::string& cell) {
    if (cell.empty())
        return "";
    // The cell was trimmed outside its quotes, so blanks inside them survive and count in the
    // comparison.
    EXPECT_TRUE(cell.size() >= 2 && cell.front() == '"' && cell.back() == '"') << cell;
    return cell.substr(1, cell.size() - 2);
}

double Number(const std::string& cell) {
    char* end = nullptr;
    const double value = std::strtod(cell.c_str(), &end);
    // strtod stops at the first character it can't use, so "12x" leaves end on the x and fails. An
    // empty cell leaves end on the terminator, which is why it is checked separately.
    EXPECT_TRUE(!cell.empty() && *end == '\0') << "not a number: " << cell;
    return value;
}

int Integer(const std::string& cell) {
    const double value = Number(cell);
    EXPECT_EQ(value, static_cast<int>(value)) << "not an integer: " << cell;
    return static_cast<int>(value);
}

// Splits "a<separator>b" into its two trimmed halves.
std::pair<std::string, std::string> Halves(const std::string& cell, char separator) {
    // The search starts at the second character so that a leading minus isn't taken for the
    // separator: "-100-300" splits into -100 and 300.
    const auto at = cell.find(separator, 1);
    EXPECT_NE(at, std::string::npos) << cell;
    if (at == std::string::npos)
        return {cell, ""};
    return {Trim(cell.substr(0, at)), Trim(cell.substr(at + 1))};
}

// Reads cells 1 to 13, so the caller must have checked that there are 14. Cell 0 is the record
// number, which the caller takes from the line itself.
ExpectedChannel ChannelFromRow(const std::vector<std::string>& c) {
    ExpectedChannel e;
    const std::string name = Text(c[1]);
    // A row gives one name for all four; ApplyNameTexts later replaces those of 2 to 4 that
    // differ.
    e.names = {name, name, name, name};
    e.shortName = Text(c[2]);
    e.unit = Text(c[3]);
    e.kind = Integer(c[4]);
    if (c[5] == "-") {
        // A placeholder row: the remaining cells are all "-", the fields those
        // of an empty record.
        for (int i = 6; i <= 12; ++i)
            EXPECT_EQ(c[i], "-");
        EXPECT_EQ(c[13], "");
        return e;
    }
    const auto [position, width] = Halves(c[5], ',');
    e.position = Integer(position);
    EXPECT_TRUE(width == "word" || width == "byte") << width;
    e.width = width == "byte" ? 1 : 2;
    e.divisor = Number(c[6]);
    e.minimum = Number(c[7]);
    e.maximum = Number(c[8]);
    const auto [scaleMin, scaleMax] = Halves(c[9], '-');
    e.scaleMin = Integer(scaleMin);
    e.scaleMax = Integer(scaleMax);
    e.offset = Integer(c[10]);
    e.panel = c[11] == "-" ? -1 : Integer(c[11]);
    // The cell is split as text and not read as a decimal number: "5.10" would be width 5 with 10
    // decimals.
    const auto [textWidth, decimals] = Halves(c[12], '.');
    e.textWidth = Integer(textWidth);
    e.decimals = Integer(decimals);
    EXPECT_TRUE(c[13] == "yes" || c[13].empty()) << c[13];
    e.extra = c[13] == "yes" ? 1 : 0;
    return e;
}

void Define(ExpectedTable& table, int model, int record, ExpectedChannel channel) {
    // A failed ASSERT leaves only this function, so a bad record is reported and reading goes on.
    // The range check comes first because the next line indexes with both numbers; model is still
    // -1 until a UnitModel line has been read.
    ASSERT_TRUE(model >= 0 && model < kModels && record >= 0 && record < kRecords)
        << model << "/" << record;
    // Of two definitions of one record the first is kept.
    ASSERT_FALSE(table[model][record].has_value()) << model << "/" << record << " given twice";
    table[model][record] = std::move(channel);
}

void ApplyNameTexts(ExpectedTable& table, const std::smatch& m) {
    const int model = std::stoi(m[1]);
    const int record = std::stoi(m[2]);
    // The names line changes a record that is already there, so it must follow that record's row
    // in the reference.
    ASSERT_TRUE(table[model][record].has_value()) << model << "/" << record;
    ExpectedChannel& channel = *table[model][record];
    // The line repeats the row's name in quotes, which guards against a wrong record number.
    EXPECT_EQ(channel.names[0], m[3].str()) << model << "/" << record;
    static const std::regex kNameText(R"(name ([234]) "([^"]*)\")");
    // The match iterators point into this string, so it needs to be a named copy that lives
    // through the loop.
    const std::string list = m[4];
    int found = 0;
    for (std::sregex_iterator it(list.begin(), list.end(), kNameText), end; it != end; ++it) {
        // Names count from 1 in the reference and from 0 in the array: name 3 goes to names[2].
        channel.names[std::stoi((*it)[1]) - 1] = (*it)[2];
        ++found;
    }
    EXPECT_GT(found, 0) << list;
}

ExpectedTable ReadReference() {
    const auto path = std::filesystem::path(QV_SOURCE_DIR "/tests/document") / "data" /
                      "channel_table_reference.md";
    std::ifstream in(path);
    // Without the file the loop below reads nothing, and the tests then report each record as
    // absent.
    EXPECT_TRUE(in) << path;
    static const std::regex kModel(R"(UnitModel (\d+):)");
    // Only rows that start with a number match, so a table's heading and ruling lines are passed
    // over.
    static const std::regex kRow(R"(\| (\d+) \|.*)");
    static const std::regex kEmpty(R"(Empty records \(kind -1\): (\d+)-(\d+)\.)");
    static const std::regex kNames(R"re(- (\d+)/(\d+) "([^"]*)": (.*))re");
    ExpectedTable table;
    int model = -1;
    std::string line;
    std::smatch m;
    while (std::getline(in, line)) {
        // Each pattern must match the whole line, and a line that fits none is ignored. The model
        // read here holds for the rows and empty ranges up to the next such line.
        if (std::regex_match(line, m, kModel)) {
            model = std::stoi(m[1]);
        } else if (std::regex_match(line, m, kRow)) {
            const std::vector<std::string> cells = Cells(line);
            EXPECT_EQ(cells.size(), 14u) << line;
            if (cells.size() != 14)
                continue;
            Define(table, model, std::stoi(m[1]), ChannelFromRow(cells));
        } else if (std::regex_match(line, m, kEmpty)) {
            // Both ends belong to the range: 5-7 defines records 5, 6 and 7.
            for (int record = std::stoi(m[1]); record <= std::stoi(m[2]); ++record) {
                Define(table, model, record, ExpectedChannel{});
            }
        } else if (std::regex_match(line, m, kNames)) {
            ApplyNameTexts(table, m);
        }
    }
    return table;
}

const ExpectedTable& Reference() {
    // Read once, on first use, so errors in the reference are reported under whichever test asks
    // for it first.
    static const ExpectedTable table = ReadReference();
    return table;
}

void ExpectChannel(const ExpectedChannel& e, const ChannelDef& a) {
    EXPECT_EQ(a.m_nExtra, e.extra);
    EXPECT_EQ(a.m_nKind, e.kind);
    EXPECT_EQ(a.m_nPosition, e.position);
    EXPECT_EQ(a.m_nWidth, e.width);
    EXPECT_EQ(a.m_dDivisor, e.divisor);
    EXPECT_EQ(a.m_dMinimum, e.minimum);
    EXPECT_EQ(a.m_dMaximum, e.maximum);
    EXPECT_EQ(a.m_wScaleMin, e.scaleMin);
    EXPECT_EQ(a.m_wScaleMax, e.scaleMax);
    EXPECT_EQ(a.m_nValueOffset, e.offset);
    EXPECT_EQ(a.m_nPanel, e.panel);
    EXPECT_EQ(a.m_nTextWidth, e.textWidth);
    EXPECT_EQ(a.m_nDecimals, e.decimals);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(a.m_astrName[i], e.names[i]) << "name " << i + 1;
    EXPECT_EQ(a.m_strShortName, e.shortName);
    EXPECT_EQ(a.m_strUnit, e.unit);
    // The reference has no column for this field; it must be 0 everywhere.
    EXPECT_EQ(a.m_nReserved, 0);
}

TEST(ChannelTable, ReferenceDefinesEveryRecordOnce) {
    for (int model = 0; model < kModels; ++model) {
        for (int record = 0; record < kRecords; ++record) {
            EXPECT_TRUE(Reference()[model][record].has_value()) << model << "/" << record;
        }
    }
}

TEST(ChannelTable, EveryRecordMatchesTheReference) {
    for (int model = 0; model < kModels; ++model) {
        for (int record = 0; record < kRecords; ++record) {
            SCOPED_TRACE(std::to_string(model) + "/" + std::to_string(record));
            const auto& expected = Reference()[model][record];
            // Stops the test before an absent record is dereferenced.
            ASSERT_TRUE(expected.has_value());
            ExpectChannel(*expected, ChannelRecord(model, record));
        }
    }
}

TEST(ChannelTable, RecordOutsideTheTableIsEmpty) {
    // 11 and 41 are the counts themselves, the first indexes past the end. {0, 41} would land on
    // model 1's first record if the table were indexed without a check, {10, 41} past its end.
    const std::pair<int, int> outside[] = {{-1, 0}, {11, 0}, {0, -1}, {0, 41}, {10, 41}};
    for (const auto& [model, record] : outside) {
        SCOPED_TRACE(std::to_string(model) + "/" + std::to_string(record));
        ExpectChannel(ExpectedChannel{}, ChannelRecord(model, record));
    }
}

TEST(ChannelTable, CopyTakesTheFirstFortyRecordsOfTheModel) {
    for (int model = 0; model < kModels; ++model) {
        std::array<ChannelDef, kModelChannels> channels{};
        ASSERT_TRUE(CopyModelChannels(model, channels));
        // The table holds 41 records per model, so the last one, index 40, isn't copied.
        for (int record = 0; record < kModelChannels; ++record) {
            SCOPED_TRACE(std::to_string(model) + "/" + std::to_string(record));
            ExpectChannel(*Reference()[model][record], channels[record]);
        }
    }
}

TEST(ChannelTable, CopyOfAnUnknownModelLeavesTheChannelsAlone) {
    for (int model : {-1, 11}) {
        std::array<ChannelDef, kModelChannels> channels{};
        // A marker that differs from a fresh channel's unit, so an overwrite or a clearing would
        // show.
        channels[0].m_strUnit = "kept";
        EXPECT_FALSE(CopyModelChannels(model, channels));
        EXPECT_EQ(channels[0].m_strUnit, "kept");
        EXPECT_EQ(channels[0].m_nKind, -1);
    }
}

}  // namespace
