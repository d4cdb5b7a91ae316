/*
 * Feeds mouse presses, moves and double clicks to the map view and compares the selection they
 * leave with the expected one. Points come from the table's layout constants, so border cases sit
 * exactly on a line or a pixel or two beside it. A press that hits the table sets m_bMouseDown,
 * later moves extend the selection while that flag stands, and a double click hands the cell or
 * heading to an entry routine that the fixture records. The view has to be open before a test
 * plants a selection or sends it a mouse event.
 */
#include <gtest/gtest.h>

#include <vector>

#include "selection_fixture.h"

namespace maptest {
namespace {

using platform::Point;

// A selection that shows which fields a click leaves alone.
constexpr SelectionState kEarlier{0, 7, 9, 7, 9, 0, 0};

// ---- Button down: what a point hits ---------------------------------------------

struct HitCase {
    // Becomes part of the test's name, so it has to be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    Point point;
    bool hit;
    // A miss expects kEarlier back. A heading hit replaces only its own coordinate:
    // RpmHeadingMiddle turns column 7 into 17 and leaves row 9. The point on kCellsTop ends with
    // row 0 instead of 9, which shows that the cell hit stored its row before the heading took
    // over.
    SelectionState after;  // also the published column and row
};

// googletest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const HitCase& c, std::ostream* out) {
    *out << c.name;
}

// Rows count from 0 and are kH apart; the added half row keeps the point away from the lines that
// the border cases are about.
int RowMiddle(int r) {
    return kCellsTop + r * kH + kH / 2;
}
int ColumnMiddle(int c) {
    return kCellsLeft + c * kW + kW / 2;
}

// clang-format off
const HitCase kHits[] = {
    {"CellMiddle",
     CellPoint(3, 5), true, {0, 3, 5, 3, 5, 0, 1}},
    {"FirstColumnAPixelInside",
     {kCellsLeft + 1, RowMiddle(5)}, true, {0, 0, 5, 0, 5, 0, 1}},
    {"OnTheLineLeftOfTheCells",
     {kCellsLeft, RowMiddle(5)}, false, kEarlier},
    {"LastColumnTwoPixelsInside",
     {kCellsRight - 2, RowMiddle(5)}, true, {0, 19, 5, 19, 5, 0, 1}},
    {"OnTheRightBorder",
     {kCellsRight - 1, RowMiddle(5)}, false, kEarlier},
    // The line under the headings hits the cell first, then the heading.
    {"LineUnderTheHeadingsEndsOnTheHeading",
     {ColumnMiddle(4), kCellsTop}, true, {1, 4, 0, 4, 0, 0, 1}},
    {"BottomEdgeIsTheLastRow",
     {ColumnMiddle(6), kCellsBottom}, true, {0, 6, 19, 6, 19, 0, 1}},
    {"BelowTheTable",
     {ColumnMiddle(6), kCellsBottom + 1}, false, kEarlier},
    {"TopEdgeOfTheRpmHeadings",
     {ColumnMiddle(2), kHeadingTop}, true, {1, 2, 9, 2, 9, 0, 1}},
    {"AboveTheTable",
     {ColumnMiddle(2), kHeadingTop - 1}, false, kEarlier},
    {"RpmHeadingMiddle",
     RpmHeadingPoint(17), true, {1, 17, 9, 17, 9, 0, 1}},
    {"LoadHeadingAPixelInside",
     {kCx + 1, RowMiddle(11)}, true, {2, 7, 11, 7, 11, 0, 1}},
    {"OnTheTablesLeftBorder",
     {kCx, RowMiddle(11)}, false, kEarlier},
    {"LoadHeadingTwoPixelsInside",
     {kCellsLeft - 2, RowMiddle(11)}, true, {2, 7, 11, 7, 11, 0, 1}},
    {"BetweenLoadHeadingAndCells",
     {kCellsLeft - 1, RowMiddle(11)}, false, kEarlier},
    {"LoadHeadingBottomEdgeIsTheLastRow",
     {LoadHeadingPoint(0).x, kCellsBottom}, true, {2, 7, 19, 7, 19, 0, 1}},
    {"CornerCell",
     {LoadHeadingPoint(0).x, kHeadingTop + kH / 2}, false, kEarlier},
};
// clang-format on

class HitTest : public SelectionTest, public ::testing::WithParamInterface<HitCase> {};

// Both the view and the document start from kEarlier, so one set of comparisons serves hits and
// misses: after a miss the published column and row must still be 7 and 9.
TEST_P(HitTest, TheButtonSelectsWhatThePointHits) {
    const HitCase& c = GetParam();
    OpenLogged();
    SetSelection(kEarlier);
    doc->m_nSelCol = kEarlier.cellCol;
    doc->m_nSelRow = kEarlier.cellRow;

    view->OnLButtonDown(platform::mouse::kLeftButton, c.point);

    EXPECT_EQ(Selection(), c.after);
    EXPECT_EQ(view->m_bMouseDown, c.hit ? 1 : 0);
    EXPECT_EQ(doc->m_nSelCol, c.after.cellCol);
    EXPECT_EQ(doc->m_nSelRow, c.after.cellRow);
    // A miss must not reach the document at all, while a hit may log more than one call as long as
    // each is the same request.
    EXPECT_EQ(LogDoc().log.empty(), !c.hit);
    for (const std::string& call : LogDoc().log)
        EXPECT_EQ(call, "ShowTargetAF 1");
    EXPECT_EQ(RepaintsAsked(), c.hit ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Points, HitTest, ::testing::ValuesIn(kHits),
                         [](const auto& info) { return std::string(info.param.name); });

// The mouse point is relative to the window and the cell point to the whole table, so the test
// takes the scroll position off and the view has to add it again. The small view size is set
// before opening to leave room for scrolling, and the assertion makes sure the position was not
// limited to something smaller.
TEST_F(SelectionTest, ClickingAPointOfTheScrolledTableSelectsThatCell) {
    toolkit.SetDefaultViewSize({300, 200});
    OpenLogged();
    view->ScrollToPosition({100, 150});
    ASSERT_EQ(view->ScrollPosition(), (Point{100, 150}));
    const Point cell = CellPoint(6, 8);

    view->OnLButtonDown(platform::mouse::kLeftButton, {cell.x - 100, cell.y - 150});

    EXPECT_EQ(Selection(), (SelectionState{0, 6, 8, 6, 8, 0, 1}));
}

// A heading click moves both corners along its own axis only. From columns 2 to 5 and rows 2 to 6,
// rpm heading 4 gives column 4 twice and keeps rows 2 and 6 with the block flag set; load heading
// 8 then sets both rows to 8. A cell click collapses both corners and clears the flag.
TEST_F(SelectionTest, AHeadingClickKeepsAMarkedBlockAndACellClickDropsIt) {
    OpenLogged();
    SetSelection({0, 2, 2, 5, 6, 1, 1});

    Click(RpmHeadingPoint(4));
    EXPECT_EQ(Selection(), (SelectionState{1, 4, 2, 4, 6, 1, 1}));
    Click(LoadHeadingPoint(8));
    EXPECT_EQ(Selection(), (SelectionState{2, 4, 8, 4, 8, 1, 1}));
    Click(CellPoint(1, 1));
    EXPECT_EQ(Selection(), (SelectionState{0, 1, 1, 1, 1, 0, 1}));
}

// The same three points would each hit something in a table. In a graph the press still clears
// m_bSendInhibit, so that step must not depend on a hit.
TEST_F(SelectionTest, TheGraphsTakeNoClicks) {
    for (int kind : {MapKindFuelGraph, MapKindIgnitionGraph, MapKindVvtInGraph, MapKindJetTimeGraph,
                     MapKindIgnition2Graph, MapKindJetTimeHiGraph, MapKindVvtExGraph}) {
        OpenLogged(kind);
        SetSelection(kEarlier);
        doc->m_bSendInhibit = 1;
        for (Point p : {CellPoint(3, 5), RpmHeadingPoint(3), LoadHeadingPoint(3)})
            view->OnLButtonDown(platform::mouse::kLeftButton, p);
        EXPECT_EQ(Selection(), kEarlier) << kind;
        EXPECT_EQ(view->m_bMouseDown, 0) << kind;
        EXPECT_TRUE(LogDoc().log.empty()) << kind;
        EXPECT_EQ(doc->m_bSendInhibit, 0) << kind;
    }
}

// ---- Drags --------------------------------------------------------------------------

struct DragCase {
    const char* name;
    Point press;
    // Sent in order with the left button held. One point outside the drag area ends the drag for
    // good, so later points in the list change nothing even when they lie inside again.
    std::vector<Point> moves;
    // The first corner is the pressed cell and stays put; the second follows the pointer. Pressing
    // (2, 3) and moving to (5, 8) gives {0, 2, 3, 5, 8, 1, 1}, and going on to (0, 1) leaves the
    // second corner before the first, so code that reads a block cannot assume sorted corners.
    SelectionState after;
    // 0 when a move ended the drag. No case sends a button release, so only a move can have
    // cleared the flag.
    int mouseDown;
};

void PrintTo(const DragCase& c, std::ostream* out) {
    *out << c.name;
}

// clang-format off
const DragCase kDrags[] = {
    {"CellsMarkABlockToThePointer",
     CellPoint(2, 3), {CellPoint(5, 8)},
     {0, 2, 3, 5, 8, 1, 1}, 1},
    {"CellsBackTowardsTheAnchor",
     CellPoint(2, 3), {CellPoint(5, 8), CellPoint(0, 1)},
     {0, 2, 3, 0, 1, 1, 1}, 1},
    {"CellsRightEdgeIsTheLastColumn",
     CellPoint(2, 3), {{kCellsRight, RowMiddle(8)}},
     {0, 2, 3, 19, 8, 1, 1}, 1},
    {"CellsBottomEdgeIsTheLastRow",
     CellPoint(2, 3), {{ColumnMiddle(5), kCellsBottom}},
     {0, 2, 3, 5, 19, 1, 1}, 1},
    {"CellsLeftEdgeIsTheFirstColumn",
     CellPoint(2, 3), {{kCellsLeft, RowMiddle(6)}},
     {0, 2, 3, 0, 6, 1, 1}, 1},
    {"CellsTopEdgeIsTheFirstRow",
     CellPoint(2, 3), {{ColumnMiddle(4), kCellsTop}},
     {0, 2, 3, 4, 0, 1, 1}, 1},
    {"CellsLeavingEndsTheDrag",
     CellPoint(2, 3), {CellPoint(5, 8), {kCellsRight + 1, RowMiddle(8)}},
     {0, 2, 3, 5, 8, 1, 1}, 0},
    {"CellsComingBackDoesNotResume",
     CellPoint(2, 3), {CellPoint(5, 8), {ColumnMiddle(5), kCellsTop - 1}, CellPoint(9, 9)},
     {0, 2, 3, 5, 8, 1, 1}, 0},
    {"RpmHeadingsMarkARange",
     RpmHeadingPoint(3), {RpmHeadingPoint(8)},
     {1, 3, 0, 8, 0, 1, 1}, 1},
    // The drag area starts R / 6 below the top of the heading row.
    {"RpmHeadingsGoOnBelowTheTopSixth",
     RpmHeadingPoint(3), {{ColumnMiddle(8), kHeadingTop + kCy / 6}},
     {1, 3, 0, 8, 0, 1, 1}, 1},
    {"RpmHeadingsEndInTheTopSixth",
     RpmHeadingPoint(3), {RpmHeadingPoint(8), {ColumnMiddle(10), kHeadingTop + kCy / 6 - 1}, RpmHeadingPoint(12)},
     {1, 3, 0, 8, 0, 1, 1}, 0},
    {"RpmHeadingPressedInTheTopSixthEndsAtTheFirstMove",
     {ColumnMiddle(3), kHeadingTop + 1}, {{ColumnMiddle(5), kHeadingTop + 1}},
     {1, 3, 0, 3, 0, 0, 1}, 0},
    {"RpmHeadingsRightEdgeIsTheLastColumn",
     RpmHeadingPoint(3), {{kCellsRight, kCellsTop}},
     {1, 3, 0, 19, 0, 1, 1}, 1},
    {"RpmHeadingsEndInTheCells",
     RpmHeadingPoint(3), {RpmHeadingPoint(5), CellPoint(6, 0)},
     {1, 3, 0, 5, 0, 1, 1}, 0},
    {"LoadHeadingsMarkARange",
     LoadHeadingPoint(2), {{kW, RowMiddle(10)}},
     {2, 0, 2, 0, 10, 1, 1}, 1},
    {"LoadHeadingsEndLeftOfW",
     LoadHeadingPoint(2), {{kW, RowMiddle(10)}, {kW - 1, RowMiddle(12)}},
     {2, 0, 2, 0, 10, 1, 1}, 0},
    {"LoadHeadingsBottomEdgeIsTheLastRow",
     LoadHeadingPoint(2), {{kCellsLeft, kCellsBottom}},
     {2, 0, 2, 0, 19, 1, 1}, 1},
    {"LoadHeadingsEndInTheCells",
     LoadHeadingPoint(2), {{kCellsLeft + 1, RowMiddle(4)}},
     {2, 0, 2, 0, 2, 0, 1}, 0},
};
// clang-format on

class DragTest : public SelectionTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragTest, TheCornerFollowsThePointerWithinTheArea) {
    const DragCase& c = GetParam();
    OpenLogged();
    view->OnLButtonDown(platform::mouse::kLeftButton, c.press);
    for (Point p : c.moves)
        view->OnMouseMove(platform::mouse::kLeftButton, p);
    EXPECT_EQ(Selection(), c.after);
    EXPECT_EQ(view->m_bMouseDown, c.mouseDown);
}

INSTANTIATE_TEST_SUITE_P(Drags, DragTest, ::testing::ValuesIn(kDrags),
                         [](const auto& info) { return std::string(info.param.name); });

// The move comes without a button and after the release, so the second corner stays on the pressed
// cell and no block appears.
TEST_F(SelectionTest, AMoveAfterTheButtonWasReleasedMarksNothing) {
    OpenLogged();
    Click(CellPoint(2, 3));
    view->OnMouseMove(0, CellPoint(5, 8));
    EXPECT_EQ(Selection(), (SelectionState{0, 2, 3, 2, 3, 0, 1}));
}

// The flag is set by hand because a press in a graph never sets it; this way it is the map kind
// alone that has to stop the move.
TEST_F(SelectionTest, AMoveInAGraphMarksNothing) {
    OpenLogged(MapKindFuelGraph);
    SetSelection({0, 2, 3, 2, 3, 0, 1});
    view->m_bMouseDown = 1;
    view->OnMouseMove(platform::mouse::kLeftButton, CellPoint(5, 8));
    EXPECT_EQ(Selection(), (SelectionState{0, 2, 3, 2, 3, 0, 1}));
}

// Neither point needs a pressed button or an earlier selection: a plain move is enough to set the
// one flag and clear the other. Both are put back the wrong way before each move so that the
// second point is tested as well.
TEST_F(SelectionTest, EveryMoveOverTheViewAllowsPollingAgain) {
    OpenLogged();
    for (Point p : {CellPoint(4, 4), Point{5, 5}}) {
        doc->m_bPollAllowed = 0;
        doc->m_bSendInhibit = 1;
        view->OnMouseMove(0, p);
        EXPECT_EQ(doc->m_bPollAllowed, 1);
        EXPECT_EQ(doc->m_bSendInhibit, 0);
    }
}

// ---- Double click ------------------------------------------------------------------

struct EntryCase {
    // Tables only, as graphs open no entry. The two ignition tables share one entry routine, and
    // so do the two injection tables.
    int kind;
    const char* entry;
};

const EntryCase kEntries[] = {
    {MapKindFuelTable, "EditFuelCell"},          {MapKindIgnitionTable, "EditIgnitionCell"},
    {MapKindIgnition2Table, "EditIgnitionCell"}, {MapKindVvtInTable, "EditVvtInCell"},
    {MapKindJetTimeTable, "EditInjectionCell"},  {MapKindJetTimeHiTable, "EditInjectionCell"},
    {MapKindVvtExTable, "EditVvtExCell"},
};

class CellEntryTest : public SelectionTest, public ::testing::WithParamInterface<EntryCase> {};

// The recorded entry holds the state at the moment the routine was called. By then the block and
// the active flag must be gone and polling stopped, or values could arrive while the user types;
// polling is allowed again once the entry has returned.
TEST_P(CellEntryTest, ADoubleClickOnACellDropsTheBlockAndOpensTheCellsEntry) {
    OpenLogged(GetParam().kind);
    SetSelection({0, 1, 1, 4, 4, 1, 1});

    DoubleClick(CellPoint(6, 11));

    // Asserted rather than expected, because front() below needs at least one entry. The marked
    // cell is drawn after the entry, when the new value is in place.
    ASSERT_EQ(LogView().EntryNames(),
              (std::vector<std::string>{GetParam().entry, "DrawMarkedCell"}));
    const EntrySeen& entry = LogView().entries.front();
    EXPECT_EQ(entry.col, 6);
    EXPECT_EQ(entry.row, 11);
    EXPECT_EQ(entry.selKind, 0);
    EXPECT_EQ(entry.block, 0);
    EXPECT_EQ(entry.selectActive, 0);
    EXPECT_EQ(entry.pollAllowed, 0);
    EXPECT_EQ(doc->m_nSelCol, 6);
    EXPECT_EQ(doc->m_nSelRow, 11);
    EXPECT_EQ(LogDoc().log.back(), "ShowTargetAF 1");
    EXPECT_EQ(doc->m_bPollAllowed, 1);
    EXPECT_EQ(RepaintsAsked(), 1);
}

INSTANTIATE_TEST_SUITE_P(TableKinds, CellEntryTest, ::testing::ValuesIn(kEntries),
                         [](const auto& info) { return "Kind" + std::to_string(info.param.kind); });

// A single press on the bottom edge does select row 19, but a double click there opens no entry.
// Polling must be allowed afterwards on this path too.
TEST_F(SelectionTest, ADoubleClickOnTheOuterBorderOpensNothingAndPollingGoesOn) {
    OpenLogged();
    for (Point p : {Point{kCellsRight, RowMiddle(3)}, Point{ColumnMiddle(3), kCellsBottom}}) {
        DoubleClick(p);
        EXPECT_TRUE(LogView().entries.empty()) << p.x << "," << p.y;
        EXPECT_EQ(doc->m_bPollAllowed, 1);
    }
}

// Column 5 has to be published to the document as well as passed to the entry, and polling is off
// only while the entry runs.
TEST_F(SelectionTest, ADoubleClickOnAnRpmHeadingOpensTheRpmAxisEntry) {
    OpenLogged();
    DoubleClick(RpmHeadingPoint(5));
    ASSERT_EQ(LogView().EntryNames(), std::vector<std::string>{"EditRpmAxisValue"});
    EXPECT_EQ(LogView().entries[0].col, 5);
    EXPECT_EQ(LogView().entries[0].pollAllowed, 0);
    EXPECT_EQ(doc->m_nSelCol, 5);
    EXPECT_EQ(view->m_bSelectActive, 0);
    EXPECT_EQ(LogDoc().log.back(), "ShowTargetAF 1");
    EXPECT_EQ(doc->m_bPollAllowed, 1);
}

TEST_F(SelectionTest, ADoubleClickOnALoadHeadingOpensTheLoadAxisEntry) {
    OpenLogged();
    DoubleClick(LoadHeadingPoint(13));
    ASSERT_EQ(LogView().EntryNames(), std::vector<std::string>{"EditLoadAxisValue"});
    EXPECT_EQ(LogView().entries[0].row, 13);
    EXPECT_EQ(doc->m_nSelRow, 13);
    EXPECT_EQ(doc->m_bPollAllowed, 1);
}

// The point is the corner cell, which hits nothing. The handler is called directly, and the
// heading stays the selected kind while only its active flag drops.
TEST_F(SelectionTest, WithAnRpmHeadingSelectedADoubleClickElsewhereOnlyEndsTheSelection) {
    OpenLogged();
    Click(RpmHeadingPoint(5));
    view->OnLButtonDblClk(platform::mouse::kLeftButton,
                          {LoadHeadingPoint(0).x, kHeadingTop + kH / 2});
    EXPECT_TRUE(LogView().entries.empty());
    EXPECT_EQ(view->m_bSelectActive, 0);
    EXPECT_EQ(view->m_nSelKind, 1);
}

// Cells and both kinds of heading are tried in each graph, and polling must still be allowed after
// them.
TEST_F(SelectionTest, ADoubleClickInAGraphOpensNothing) {
    for (int kind : {MapKindFuelGraph, MapKindJetTimeGraph, MapKindVvtExGraph}) {
        OpenLogged(kind);
        for (Point p : {CellPoint(6, 11), RpmHeadingPoint(5), LoadHeadingPoint(13)})
            DoubleClick(p);
        EXPECT_TRUE(LogView().entries.empty()) << kind;
        EXPECT_EQ(doc->m_bPollAllowed, 1) << kind;
    }
}

}  // namespace
}  // namespace maptest
