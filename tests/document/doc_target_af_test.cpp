/*
 * Checks the target A/F text, first as the plain result of TargetAfText for a map, a selected cell
 * and a show flag, then in pane 1 of the status bar after ShowTargetAF. Hiding the value or
 * selecting a cell off the map leaves the label followed by blanks.
 */
#include <gtest/gtest.h>

#include "document/TargetAf.h"
#include "tests/app/shell_fixture.h"

namespace {

struct TargetAfCase {
    const char* name;
    std::uint16_t cell;
    int selCol;
    int selRow;
    int show;
    const char* text;
};

// The ratios agree with 14.57 / (0.50 + p / 100), where p is cell * 100 / 256 without its
// fraction: 140 gives p = 54 and 14.57 / 1.04 = 14.01, and 255 gives p = 99 and 9.779.
const TargetAfCase kCases[] = {
    {"Cell128", 128, 3, 5, 1, "目標A/F: 14.57"},
    {"Cell0", 0, 3, 5, 1, "目標A/F: 29.14"},
    {"Cell140", 140, 3, 5, 1, "目標A/F: 14.01"},
    {"RatioBelowTen", 255, 3, 5, 1, "目標A/F: 9.779"},
    {"Hidden", 128, 3, 5, 0, "目標A/F:        "},
    {"ColumnOffTheMap", 128, 20, 5, 1, "目標A/F:        "},
    {"RowOffTheMap", 128, 3, -1, 1, "目標A/F:        "},
};

class TargetAfTest : public ::testing::TestWithParam<TargetAfCase> {};

TEST_P(TargetAfTest, Text) {
    const TargetAfCase& c = GetParam();
    MapTable fuel{};
    // Only the selected cell (column 3, row 5) carries the value.
    fuel[3 * 20 + 5] = c.cell;
    EXPECT_EQ(TargetAfText(fuel, c.selCol, c.selRow, c.show), c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, TargetAfTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class TargetAfPaneTest : public ShellTest {};

TEST_F(TargetAfPaneTest, GoesToTheSecondStatusPane) {
    Start(kOnlineButton);
    CQVCOMDoc* doc = ActiveDocument();
    ASSERT_NE(doc, nullptr);
    // Cells are stored column by column, 20 to a column, so column 2, row 7 is entry 47.
    doc->m_mapFuel[2 * 20 + 7] = 128;
    doc->m_nSelCol = 2;
    doc->m_nSelRow = 7;
    doc->ShowTargetAF(1);
    EXPECT_EQ(Frame().m_wndStatusBar.GetPaneText(1), "目標A/F: 14.57");
    doc->ShowTargetAF(0);
    EXPECT_EQ(Frame().m_wndStatusBar.GetPaneText(1), "目標A/F:        ");
}

}  // namespace
