// Cells, ranges and keys of the fuel view: presses and drags, the Shift
// range on the injector page, cursor moves, and the monitor request and
// history step after every key.

#include "fuel_fixture.h"

namespace fueltest {
namespace {

// Document pixels of a point given in cells (x) and half cells (y).
platform::Point CellPoint(int xCells, int yHalves) {
    // The two extra pixels move the point off the border and into the cell, so the hit does not
    // depend on which neighbour owns the edge. A half cell is 6 pixels.
    return {xCells * kCell + 2, yHalves * kCell / 2 + 2};
}

// The point lies in the second column, in the row below the top one, which makes cell 6 + 1 = 7.
// The old range has to survive, because a press on this page does not start a selection.
TEST_F(FuelViewTest, APressOnTheThrottlePageMovesOnlyTheCursor) {
    UseUnit(kLayout10);
    Open();
    ShowTab(6);
    view->m_nSelFirst = 3;
    view->m_nSelLast = 4;
    Press(32 * kCell, 13 * kCell);
    EXPECT_EQ(view->m_nCursor, 7);
    EXPECT_EQ(view->m_nSelFirst, 3);
    EXPECT_EQ(view->m_nSelLast, 4);
}

// The 12-cell injector page: column 0-5 at x 19-24, 6-11 at 24-29, rows of
// 1.5 cells from 13.5.
platform::Point Injector12Cell(int cell) {
    // Both columns share the same rows, so the cell number modulo 6 gives the row, and a row of
    // 1.5 cells is three halves. Cell 9 is row 3 of the right column: x 25 cells, y 36 halves.
    return CellPoint(cell < 6 ? 20 : 25, 27 + 3 * (cell % 6));
}

// The press fixes the first end and the drag moves the cursor and the last end. Crossing into the
// other column leaves the range alone but keeps the drag alive, so the pointer may come back.
// Leaving all the cells ends the drag and keeps the range reached so far.
TEST_F(FuelViewTest, ADragBuildsARangeWithinItsColumnOnly) {
    UseUnit(kLayout10);
    Open();
    Press(Injector12Cell(2).x, Injector12Cell(2).y);
    DragTo(Injector12Cell(4).x, Injector12Cell(4).y);
    EXPECT_EQ(view->m_nCursor, 4);
    EXPECT_EQ(view->m_nSelFirst, 2);
    EXPECT_EQ(view->m_nSelLast, 4);
    // The other column belongs to another group.
    DragTo(Injector12Cell(9).x, Injector12Cell(9).y);
    EXPECT_EQ(view->m_nSelLast, 4);
    EXPECT_EQ(view->m_bDragging, 1);
    // Off every cell the drag ends.
    DragTo(2, 2);
    EXPECT_EQ(view->m_bDragging, 0);
    EXPECT_EQ(view->m_nSelLast, 4);
}

TEST_F(FuelViewTest, ShiftAndTheArrowsMoveTheEndsOfTheRange) {
    UseUnit(kLayout10);
    Open();
    view->m_nCursor = view->m_nSelFirst = view->m_nSelLast = 3;
    // The Shift press comes before the arrows, as it does on a keyboard, and the range grows from
    // the cell the cursor is on at that time.
    ShiftPress();
    Key(platform::key::kUp, true);
    Key(platform::key::kUp, true);
    EXPECT_EQ(view->m_nCursor, 1);
    EXPECT_EQ(std::make_pair(view->m_nSelFirst, view->m_nSelLast), std::make_pair(1, 3));
    // Down does not simply undo an Up: the low end stays at 1 and the high end drops from 3 to the
    // cursor at 2.
    Key(platform::key::kDown, true);
    EXPECT_EQ(view->m_nCursor, 2);
    EXPECT_EQ(std::make_pair(view->m_nSelFirst, view->m_nSelLast), std::make_pair(1, 2));
    // The same row of the other column is six cells on, so 2 becomes 8. A range cannot span two
    // columns and therefore shrinks to the new cell, even with Shift held.
    Key(platform::key::kRight, true);
    EXPECT_EQ(view->m_nCursor, 8);
    EXPECT_EQ(std::make_pair(view->m_nSelFirst, view->m_nSelLast), std::make_pair(8, 8));
    // Without Shift the range is the cursor.
    Key(platform::key::kUp);
    EXPECT_EQ(std::make_pair(view->m_nSelFirst, view->m_nSelLast), std::make_pair(7, 7));
}

struct MoveCase {
    int from;
    int key;
    int to;
};

TEST_F(FuelViewTest, ThePrimarySecondaryFormWithoutCell16StopsWhereTheCellWouldBe) {
    UseUnit(kLayout30);
    Open();
    // Cell 16 exists only with the extension items. In the first eight cases the key would lead to
    // it, so the cursor must stay where it is and not land on a missing cell. The last four are
    // ordinary moves that show the keys still work.
    const MoveCase cases[] = {
        {7, platform::key::kDown, 7},    {13, platform::key::kRight, 13},
        {14, platform::key::kRight, 14}, {15, platform::key::kRight, 15},
        {0, platform::key::kLeft, 0},    {1, platform::key::kLeft, 1},
        {8, platform::key::kLeft, 8},    {9, platform::key::kLeft, 9},
        {1, platform::key::kDown, 8},    {5, platform::key::kDown, 10},
        {16 - 3, platform::key::kUp, 5}, {12, platform::key::kRight, 15},
    };
    for (const MoveCase& c : cases) {
        // Every case starts from its own cell, so a wrong move cannot spoil the cases that follow.
        view->m_nCursor = c.from;
        Key(c.key);
        EXPECT_EQ(view->m_nCursor, c.to) << "from " << c.from << " key " << c.key;
    }
}

TEST_F(FuelViewTest, CursorMovesOfThePagesFollowTheirTables) {
    struct PageMove {
        int tab;
        int from;
        int key;
        int to;
    };
    UseUnit(kLayout10);
    Open();
    // The moves are not plain arithmetic. On tab 2 both columns of six run down into the single
    // cells 12 and 13, and tab 8 wraps from its left edge to the right and back. Tab 6 stops at
    // the top, and tab 7 has nothing to the right of cell 5 on a unit with one dead time row.
    const PageMove cases[] = {
        {2, 5, platform::key::kDown, 12},  {2, 11, platform::key::kDown, 13},
        {2, 13, platform::key::kLeft, 12}, {3, 1, platform::key::kDown, 4},
        {3, 5, platform::key::kUp, 3},     {4, 2, platform::key::kDown, 6},
        {4, 7, platform::key::kLeft, 6},   {8, 0, platform::key::kLeft, 10},
        {8, 12, platform::key::kRight, 2}, {7, 5, platform::key::kRight, 5},
        {6, 0, platform::key::kUp, 0},     {9, 2, platform::key::kRight, 5},
    };
    for (const PageMove& c : cases) {
        ShowTab(c.tab);
        view->m_nCursor = c.from;
        Key(c.key);
        EXPECT_EQ(view->m_nCursor, c.to) << "tab " << c.tab << " from " << c.from;
    }
}

TEST_F(FuelViewTest, EveryKeyAsksForTheNextSampleAndTakesTheHistoryStep) {
    UseUnit(kLayout10);
    Open();
    ShowTab(1);
    // The count is taken after Open and ShowTab, so requests made by those steps do not matter and
    // only the key's own request is measured.
    const int before = log->monitorRequests;
    SetWord(pos::kStart, 777);  // a change made elsewhere
    // The key itself does not edit the value. The history still has to notice that the document
    // differs from its last step, which is why Undo becomes available.
    Key('Q');
    EXPECT_EQ(log->monitorRequests, before + 1);
    EXPECT_EQ(doc->m_fuelHistory[2].Position(), 2);
    EXPECT_TRUE(Enabled(cmdid::kUndo));
}

TEST_F(FuelViewTest, AChangeOfPageStartsAtItsFirstCell) {
    UseUnit(kLayout10);
    Open();
    // Cell and range numbers mean nothing on another page and could lie beyond its last cell, so
    // the page change resets them.
    view->m_nCursor = view->m_nSelFirst = view->m_nSelLast = 5;
    Key(platform::key::kTab);
    EXPECT_EQ(view->m_nPage, 1);
    EXPECT_EQ(view->m_nCursor, 0);
    EXPECT_EQ(view->m_nSelLast, 0);
}

TEST_F(FuelViewTest, TheContextMenuOffersOnlyInput) {
    UseUnit(kLayout10);
    Open();
    // The expectation must be in place before the menu opens. The final check of the pending count
    // proves that the handler ran, since its inner checks would otherwise be skipped silently.
    toolkit.ExpectPopupMenu([](const platform::MenuItem& popup) {
        EXPECT_EQ(popup.children.size(), 1u);
        EXPECT_EQ(popup.children.front().command, cmdid::kInput);
        EXPECT_EQ(popup.children.front().text, "入力");
        return 0;
    });
    view->OnContextMenu({100, 100});
    EXPECT_EQ(toolkit.PendingPopupMenus(), 0);
}

}  // namespace
}  // namespace fueltest
