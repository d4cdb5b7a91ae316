// Choosing the page and the cell of the shift map view: tabs under a press
// in both band orders, the empty tab that is never chosen, the Tab key's
// cycle, cells under a press or a double-click, and the arrow keys.

#include "settings/shift/ATCells.h"
#include "shift_fixture.h"

namespace shifttest {
namespace {

using namespace platform::key;

// Window points in pixels of the 12-pixel cell.
constexpr int C(double cells) {
    return static_cast<int>(cells * kCell);
}

struct TabPressCase {
    const char* name;
    int page;  // before the press
    int x, y;
    int expected;  // page after it
    friend void PrintTo(const TabPressCase& c, std::ostream* os) { *os << c.name; }
};

const TabPressCase kTabPresses[] = {
    // Shift row in front (y 4-5 cells), lock-up row behind (y 3-4).
    {"FrontFirst", 0, C(3), C(4.5), 0},
    {"FrontLast", 0, C(49), C(4.5), 5},
    {"BackFullHi", 0, C(19), C(3.5), 8},
    {"BackAll", 0, C(40), C(3.5), 10},
    {"BackEmptyTab", 2, C(46), C(3.5), 2},
    {"SharedBandEdgeGoesToTheBackRow", 0, C(3), C(4), 6},
    {"SharedTabEdgeGoesToTheRightTab", 0, C(10), C(4.5), 1},
    {"LeftOfTheTabs", 3, C(1.5), C(4.5), 3},
    {"AboveTheTabs", 3, C(3), C(2.5), 3},
    // Lock-up row in front: the rows change places.
    {"LockUpFrontFlexLo", 6, C(12), C(4.5), 7},
    {"LockUpFrontEmptyTab", 7, C(46), C(4.5), 7},
    {"LockUpBackShift", 9, C(30), C(3.5), 3},
    {"LockUpSharedBandEdge", 9, C(3), C(4), 0},
};

class ShiftTabPressTest : public ShiftViewTest,
                          public ::testing::WithParamInterface<TabPressCase> {};

TEST_P(ShiftTabPressTest, APressOnATabChoosesItsPage) {
    const TabPressCase& c = GetParam();
    UseUnit();
    Open();
    ShowPage(c.page);
    view->m_nCursor = 4;
    Press(c.x, c.y);
    EXPECT_EQ(view->m_nPage, c.expected);
    // A new page starts on the speed of its first point; the same page keeps the cursor.
    EXPECT_EQ(view->m_nCursor, c.expected == c.page ? 4 : 1);
}

INSTANTIATE_TEST_SUITE_P(Tabs, ShiftTabPressTest, ::testing::ValuesIn(kTabPresses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShiftViewTest, TabRunsThroughPagesZeroToTenAndNeverReachesTheEmptyTab) {
    UseUnit();
    Open();
    std::vector<int> pages;
    for (int k = 0; k < 12; ++k) {
        view->m_nCursor = 3;
        Key(kTab);
        pages.push_back(view->m_nPage);
        EXPECT_EQ(view->m_nCursor, 0);
    }
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1}));
    EXPECT_EQ(log->monitorRequests, 12);
}

struct CellPressCase {
    const char* name;
    int page;
    int x, y;
    int expected;  // cursor after the press (2 before it)
    friend void PrintTo(const CellPressCase& c, std::ostream* os) { *os << c.name; }
};

const CellPressCase kCellPresses[] = {
    {"SpeedOfPointZero", 0, C(27), C(11), 1},
    {"ThrottleOfPointOne", 0, C(32), C(12.5), 2},
    {"SpeedOfPointThree", 4, C(26), C(16), 7},
    {"ColumnEdgeGoesToThrottle", 0, C(30), C(11), 0},
    {"RowEdgeGoesToTheUpperRow", 0, C(26), C(12), 1},
    {"TableTopEdge", 0, C(34), C(10.5), 0},
    {"TableBottomEdge", 0, C(34), C(16.5), 6},
    {"LockUpFourthRowIsNoCell", 8, C(26), C(16), 2},
    {"LockUpThirdRow", 8, C(26), C(14), 5},
    {"HeaderRow", 0, C(27), C(10), 2},
    {"RightOfTheTable", 0, C(36), C(11), 2},
    {"AllLinesPageHasNoCells", 10, C(27), C(11), 2},
};

class ShiftCellPressTest : public ShiftViewTest,
                           public ::testing::WithParamInterface<CellPressCase> {};

TEST_P(ShiftCellPressTest, APressOnTheTableChoosesTheCell) {
    const CellPressCase& c = GetParam();
    UseUnit();
    Open();
    ShowPage(c.page);
    view->m_nCursor = 2;
    const int requests = log->monitorRequests;
    Press(c.x, c.y);
    EXPECT_EQ(view->m_nCursor, c.expected);
    EXPECT_EQ(view->m_nPage, c.page);
    EXPECT_EQ(log->monitorRequests, requests + 1);
}

INSTANTIATE_TEST_SUITE_P(Cells, ShiftCellPressTest, ::testing::ValuesIn(kCellPresses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShiftViewTest, ADoubleClickOnACellOpensItsEntry) {
    UseUnit();
    doc->m_abLockUpFull[6 + 3] = 77;  // L/U Lo, speed of point 1
    Open();
    ShowPage(9);
    TypeIn("88");
    DoubleClick(C(27), C(12.5));
    EXPECT_EQ(presets, std::vector<std::string>{"77"});
    EXPECT_EQ(view->m_nCursor, 3);
    EXPECT_EQ(doc->m_abLockUpFull[9], 88);
    EXPECT_EQ(view->m_abLines[9][3], 88);
    EXPECT_EQ(doc->m_bPollAllowed, 1);
}

TEST_F(ShiftViewTest, ADoubleClickWhereALockUpTableHasNoFourthRowDoesNothing) {
    UseUnit();
    Open();
    ShowPage(6);
    view->m_nCursor = 2;
    // No dialog is expected: the toolkit reports an unexpected one as a failure.
    DoubleClick(C(27), C(16));
    DoubleClick(C(40), C(12));
    EXPECT_EQ(view->m_nCursor, 2);
    ShowPage(10);
    DoubleClick(C(27), C(11));
    EXPECT_TRUE(presets.empty());
}

struct MoveCase {
    int page;
    int cursor;
    int key;
    int expected;
};

TEST(ShiftCursorMoves, ArrowsMoveWithinTheTable) {
    // Right: speed → throttle of the point; Left: throttle → speed; Up and
    // Down a point, never out of the page's rows.
    const MoveCase cases[] = {
        {0, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 1, 1},  {0, 1, 1, 1},  {0, 5, 2, 3},
        {0, 1, 2, 1}, {0, 5, 3, 7}, {0, 6, 3, 6},  {6, 3, 3, 5},  {6, 4, 3, 4},
        {6, 5, 2, 3}, {9, 0, 2, 0}, {10, 3, 0, 3}, {10, 3, 3, 3},
    };
    for (const MoveCase& c : cases)
        EXPECT_EQ(MovedATCursor(c.page, c.cursor, c.key), c.expected)
            << "page " << c.page << " cursor " << c.cursor << " direction " << c.key;
}

TEST_F(ShiftViewTest, ArrowKeysMoveTheCursor) {
    UseUnit();
    Open();
    ASSERT_EQ(view->m_nCursor, 1);
    Key(kRight);
    EXPECT_EQ(view->m_nCursor, 0);
    Key(kDown);
    Key(kDown);
    Key(kDown);
    Key(kDown);
    EXPECT_EQ(view->m_nCursor, 6);
    Key(kLeft);
    EXPECT_EQ(view->m_nCursor, 7);
    Key(kUp);
    EXPECT_EQ(view->m_nCursor, 5);
}

TEST_F(ShiftViewTest, TheContextMenuOffersInputAlone) {
    UseUnit();
    doc->m_abShiftMapUp[1] = 64;
    Open();
    toolkit.ExpectPopupMenu([](const platform::MenuItem& popup) {
        EXPECT_EQ(popup.children.size(), 1u);
        EXPECT_EQ(popup.children.front().text, "入力");
        return popup.children.front().command;
    });
    TypeIn("65");
    view->OnContextMenu({100, 100});
    EXPECT_EQ(presets, std::vector<std::string>{"64"});
    EXPECT_EQ(doc->m_abShiftMapUp[1], 65);
}

}  // namespace
}  // namespace shifttest
