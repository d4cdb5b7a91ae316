// The ignition view as the user sees it: page sets by layout, the values and
// labels the painters draw (the signed axis included), the cursor's clamp,
// arrow keys, clicks and double-clicks, and the Tab key.

#include "ignition_fixture.h"

namespace ignitiontest {
namespace {

using platform::key::kDown;
using platform::key::kLeft;
using platform::key::kRight;
using platform::key::kTab;
using platform::key::kUp;

class IgnitionPagesTest : public IgnitionViewTest {
protected:
    // The texts drawn with their left edge at x pixels, top to bottom.
    std::vector<std::string> TextsAtX(int x) const {
        std::vector<std::string> texts;
        for (const DrawCall* call : CallsOf(DrawKind::Text)) {
            if (call->points.front().x == x)
                texts.push_back(call->text);
        }
        return texts;
    }
};

TEST_F(IgnitionPagesTest, TheLayoutPicksThePageSet) {
    struct Case {
        int layout, set, count, rows;
    };
    const Case cases[] = {{0, 0, 7, 1}, {30, 1, 8, 2}, {10, 2, 6, 1}, {20, 2, 6, 1}, {-1, 2, 6, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(IgnitionPageSetOf(c.layout), c.set) << c.layout;
        EXPECT_EQ(IgnitionTabSet(c.set).count, c.count);
        EXPECT_EQ(IgnitionTabSet(c.set).rows, c.rows);
    }
    EXPECT_EQ(IgnitionPageAt(0, 7), IgnitionPage::None);
    EXPECT_EQ(IgnitionPageAt(1, 6), IgnitionPage::CoilDwellTr);
}

TEST_F(IgnitionPagesTest, TheThrottleCorrectionAxisIsSigned) {
    UseUnit(kLayout10);
    for (int p = 29; p <= 32; ++p)
        SetByte(p, 128);
    Open();
    ShowTab(2);
    // F = 5, L = -5: labels in steps of 2 from the bottom, at x 4.75 cells.
    EXPECT_EQ(TextsAtX(57),
              (std::vector<std::string>{"-  5", "-  3", "-  1", "   1", "   3", "   5"}));
    EXPECT_EQ(view->m_nGraphMin, -5);
    EXPECT_EQ(view->m_anGraphScale[3], 5);

    SetByte(29, 100);
    SetByte(30, 150);
    view->LoadPageBuffer();
    Draw();
    // L = (-28 / 5) × 5 - 5 = -30; F: (22 / 5) × 5 + 5 = 25.
    EXPECT_EQ(view->m_nGraphMin, -30);
    EXPECT_EQ(view->m_anGraphScale[3], 25);
    EXPECT_NE(FindText("- 28"), nullptr);
    EXPECT_NE(FindText("  22"), nullptr);
}

TEST_F(IgnitionPagesTest, ScalesAndShownValues) {
    UseUnit(kLayout0);
    SetByte(12, 200);
    SetByte(13, 250);
    SetByte(17, 250);
    SetByte(55, 64);
    SetByte(56, 96);
    SetByte(57, 255);
    Open();
    // Both start timings 0: the first scale, 5.
    EXPECT_EQ(view->m_anGraphScale[0], 5);
    ShowTab(2);
    // m = 250: 300 is the first scale not below 250 × 1.2.
    EXPECT_EQ(view->m_anGraphScale[2], 300);
    EXPECT_EQ(TextsAtX(63), (std::vector<std::string>{"  0", " 60", "120", "180", "240", "300"}));
    ShowTab(3);
    EXPECT_NE(FindText(" 5.000"), nullptr);
    ShowTab(6);
    for (const char* shown : {"1.000", "1.500", "3.984"})
        EXPECT_NE(FindText(shown), nullptr) << shown;
}

TEST_F(IgnitionPagesTest, TheCursorIsClampedToThePageAndStoredBack) {
    UseUnit(kLayout0);
    Open();
    ShowTab(2);
    view->m_nCursor = 5;
    ShowTab(0);
    EXPECT_EQ(view->m_nCursor, 3);
    TypeIn("7");
    view->InputCell();
    EXPECT_EQ(Byte(3), 7);
}

TEST_F(IgnitionPagesTest, ArrowKeysMoveWithinEachGrid) {
    struct Case {
        int model, tab;
        bool extended;
        int from, key, to;
    };
    const Case cases[] = {
        {kLayout0, 0, false, 0, kRight, 2},  {kLayout0, 0, false, 3, kUp, 2},
        {kLayout0, 0, false, 1, kDown, 1},   {kLayout0, 2, false, 1, kDown, 4},
        {kLayout0, 2, false, 5, kUp, 3},     {kLayout0, 2, false, 4, kRight, 5},
        {kLayout0, 2, false, 4, kUp, 1},     {kLayout0, 2, false, 5, kRight, 5},
        {kLayout0, 3, false, 3, kDown, 3},   {kLayout0, 3, false, 2, kRight, 6},
        {kLayout0, 3, false, 4, kUp, 4},     {kLayout0, 4, false, 5, kLeft, 2},
        {kLayout0, 4, false, 2, kDown, 2},   {kLayout0, 5, false, 5, kDown, 5},
        {kLayout0, 5, false, 0, kRight, 0},  {kLayout10, 0, false, 3, kUp, 2},
        {kLayout30, 1, false, 1, kRight, 3}, {kLayout0, 0, true, 1, kUp, 0},
        {kLayout0, 0, true, 0, kDown, 1},
    };
    for (const Case& c : cases) {
        UseUnit(c.model, 0, c.extended);
        Open();
        ShowTab(c.tab, c.extended);
        view->m_nCursor = c.from;
        Key(c.key);
        EXPECT_EQ(view->m_nCursor, c.to) << c.model << "/" << c.tab << " from " << c.from;
    }
}

TEST_F(IgnitionPagesTest, ClicksSelectTheCellUnderThePoint) {
    struct Case {
        int model, tab;
        bool extended;
        int xQ, yQ;  // quarter cells
        int cell;    // -1: the cursor stays
    };
    const Case cases[] = {
        {kLayout0, 0, false, 120, 44, 0},
        {kLayout0, 0, false, 120, 50, 1},
        {kLayout0, 0, false, 140, 50, 3},
        {kLayout0, 0, false, 120, 48, 0},  // upper row keeps the edge
        {kLayout0, 5, false, 130, 48, 1},  // one column: the lower row keeps it
        {kLayout0, 5, false, 130, 80, 5},
        {kLayout0, 2, false, 132, 78, 5},
        {kLayout0, 2, false, 120, 78, 4},
        {kLayout0, 0, true, 100, 68, 1},
        {kLayout0, 0, false, 60, 60, -1},
        {kLayout0, 1, false, 130, 64, 3},
    };
    for (const Case& c : cases) {
        UseUnit(c.model, 0, c.extended);
        Open();
        ShowTab(c.tab, c.extended);
        view->m_nCursor = 9;
        Press(Q(c.xQ), Q(c.yQ));
        EXPECT_EQ(view->m_nCursor, c.cell < 0 ? 9 : c.cell)
            << c.tab << " at " << c.xQ << "," << c.yQ;
    }
}

TEST_F(IgnitionPagesTest, ADoubleClickEditsOnlyOnACell) {
    UseUnit(kLayout0);
    Open();
    ShowTab(0);
    view->OnLButtonDblClk(0, {Q(60), Q(60)});  // beside the table: no dialog
    TypeIn("5");
    view->OnLButtonDblClk(0, {Q(140), Q(48)});  // the edge of rows 0 and 1: row 1
    EXPECT_EQ(view->m_nCursor, 3);
    EXPECT_EQ(Byte(3), 5);
}

TEST_F(IgnitionPagesTest, TabWrapsAndStaysOnTheExtendedSide) {
    UseUnit(kLayout0, 0, true);
    Open();
    ShowTab(6);
    view->m_nCursor = 5;
    Key(kTab);
    EXPECT_EQ(view->m_nPage, 0);
    EXPECT_EQ(view->m_nCursor, 5);
    Draw();
    EXPECT_EQ(view->m_nCursor, 3);
    ShowTab(0, true);
    Key(kTab);
    EXPECT_EQ(view->m_nExtPage, 0);
}

TEST_F(IgnitionPagesTest, AClickOnATabOfTheOtherRowChangesThePage) {
    UseUnit(kLayout30);
    Open();
    view->m_nCursor = 3;
    // Row 1 stands in the upper band (cell row 3) while page 0 is current.
    Press(Q(50), Q(14));
    EXPECT_EQ(view->m_nPage, 5);
    Draw();
    EXPECT_EQ(view->m_nCursor, 3);
}

TEST_F(IgnitionPagesTest, TheSideTabsSwitchSidesAndEachSideKeepsItsPage) {
    UseUnit(kLayout0, 0, true);
    Open();
    ShowTab(4);
    Press(Q(170), Q(56));  // the lower side tab: 拡張設定
    EXPECT_EQ(view->m_bExtSet, 1);
    EXPECT_EQ(view->CurrentPage(), IgnitionPage::FuelCutRetard);
    Press(Q(170), Q(30));  // the upper one: 標準設定
    EXPECT_EQ(view->m_bExtSet, 0);
    EXPECT_EQ(view->m_nPage, 4);

    // Without the extension items the column right of the frame is no tab.
    UseUnit(kLayout0);
    Open();
    Press(Q(170), Q(56));
    EXPECT_EQ(view->m_bExtSet, 0);
}

}  // namespace
}  // namespace ignitiontest
