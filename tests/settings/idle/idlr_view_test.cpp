// The idle air view as the user sees it: the seven cells with rows 3-6 not
// in use, the cursor under the keys and the mouse, the keys that change
// nothing, and the screen following the unit while the live timers read the
// idle-air blocks again.

#include "idl_fixture.h"
#include "settings/idle/IDLRView.h"

namespace idltest {
namespace {

using namespace platform::key;

using IdleAirViewTest = IdleViewTest<CIDLRView>;

// Cell i of the values at x 30-36 cells, y 8.5 + 2i to 10 + 2i cells; the
// temperature at x 20-26, y 23.5-25.
constexpr platform::Rect ValueCell(int i) {
    // Q counts in quarter cells, so 30 cells are Q(120) and the row pitch of 2 cells is 8. Row 4
    // runs from Q(66) to Q(72).
    return {Q(120), Q(34 + 8 * i), Q(144), Q(40 + 8 * i)};
}
constexpr platform::Rect kTempCell{Q(80), Q(94), Q(104), Q(100)};
// Covers the six value rows: the last one, i = 5, ends at 40 + 8 * 5 = 80.
constexpr platform::Rect kValueColumn{Q(120), Q(34), Q(144), Q(80)};
constexpr platform::Rect kLabelColumn{Q(40), Q(34), Q(120), Q(80)};

// Two pixels in from the top left corner keeps a click off the cell's border.
platform::Point Inside(platform::Rect r) {
    return {r.left + 2, r.top + 2};
}

// Builds a block as the unit keeps it, low byte first: 300 is 0x012C and becomes 0x2C, 0x01. Words
// must lie between 0 and 0xFFFF, since higher bits are cut off.
std::vector<std::uint8_t> Words(std::initializer_list<int> words) {
    std::vector<std::uint8_t> bytes;
    for (int word : words) {
        bytes.push_back(static_cast<std::uint8_t>(word & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(word >> 8));
    }
    return bytes;
}

// The document itself is changed, not just the display: 5, 6, 7 and 8 are replaced by the marker
// while the view opens.
TEST_F(IdleAirViewTest, RowsThreeToSixAreNotInUseAndShow65535) {
    doc->m_awIdleAirInitial = {300, 400, 5, 6, 7, 8};
    doc->m_byIdleAirLearnTemp = 165;  // 85 °C
    Open();
    EXPECT_EQ(doc->m_awIdleAirInitial,
              (std::array<std::uint16_t, 6>{300, 400, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}));
    EXPECT_EQ(TextsIn(kValueColumn),
              (std::vector<std::string>{"  300", "  400", "65535", "65535", "65535", "65535"}));
    EXPECT_EQ(TextsIn(kLabelColumn),
              (std::vector<std::string>{"A/C OFF", "A/C ON", "----------", "----------",
                                        "----------", "----------"}));
    EXPECT_EQ(TextsIn(kTempCell), std::vector<std::string>{"   85"});
    // Each value centred in its cell: "  300" is 30 x 12 pixels.
    const DrawCall* first = FindText("  300");
    ASSERT_NE(first, nullptr);
    // The cell's centre is Q(132), Q(37); half the text's 30 x 12 pixels is taken off to get the
    // top left corner.
    EXPECT_EQ(first->points.front(), (platform::Point{Q(132) - 15, Q(37) - 6}));
    EXPECT_NE(FindText("ＩＤＬＥ ＡＩＲ 設定"), nullptr);
    EXPECT_NE(FindText("ＩＤＬＥ ＡＩＲ 学習開始水温"), nullptr);
    EXPECT_EQ(frame.GetWindowText(), "IDLE AIR Setting - []");
}

TEST_F(IdleAirViewTest, TheCursorsValueIsWhiteOnBlue) {
    doc->m_awIdleAirInitial = {300, 400, 0, 0, 0, 0};
    Open();
    view->m_nCursor = 1;
    // The cursor was set directly and not by a key, so the view has to be drawn again before the
    // colours are checked.
    Draw();
    const DrawCall* selected = FindText("  400");
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->state.textColor, platform::Rgb(255, 255, 255));
    EXPECT_EQ(FindText("  300")->state.textColor, platform::Rgb(0, 0, 0));
    const auto boxes = CallsOf(DrawKind::Rectangle);
    // The frame holds a single rectangle, the selected cell's background, so no other cell may be
    // drawn as selected.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->rect, ValueCell(1));
}

struct ViewMoveCase {
    const char* name;
    int from;
    int key;
    int to;
    friend void PrintTo(const ViewMoveCase& c, std::ostream* os) { *os << c.name; }
};

class IdleAirMoveTest : public IdleAirViewTest,
                        public ::testing::WithParamInterface<ViewMoveCase> {};

// The monitor is requested once per key, also when the cursor is at an end and does not move.
TEST_P(IdleAirMoveTest, TheCursorWalksTheSevenCellsInOrder) {
    const ViewMoveCase& c = GetParam();
    Open();
    view->m_nCursor = c.from;
    Key(c.key);
    EXPECT_EQ(view->m_nCursor, c.to);
    EXPECT_EQ(log->monitorRequests, 1);
}

// Up and left go back one cell, down and right go on one, and neither end wraps round. Cell 6, the
// temperature, follows value row 5.
INSTANTIATE_TEST_SUITE_P(Keys, IdleAirMoveTest,
                         ::testing::Values(ViewMoveCase{"DownOnTheTemperatureStays", 6, kDown, 6},
                                           ViewMoveCase{"RightOnTheTemperatureStays", 6, kRight, 6},
                                           ViewMoveCase{"UpOnTheFirstStays", 0, kUp, 0},
                                           ViewMoveCase{"LeftOnTheFirstStays", 0, kLeft, 0},
                                           ViewMoveCase{"DownToTheTemperature", 5, kDown, 6},
                                           ViewMoveCase{"Right", 0, kRight, 1},
                                           ViewMoveCase{"Left", 3, kLeft, 2},
                                           ViewMoveCase{"Up", 6, kUp, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// The keys are tried on a value and on the temperature, with the unit online so that a stray frame
// would be seen. Two keys on two cells make the four monitor requests.
TEST_F(IdleAirViewTest, PageUpAndPageDownChangeNothingAndSendNothing) {
    UseUnit(true, ModeOnline);
    doc->m_awIdleAirInitial = {300, 400, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    doc->m_byIdleAirLearnTemp = 165;
    Open();
    for (int cursor : {0, 6}) {
        view->m_nCursor = cursor;
        Key(kPrior);
        Key(kNext, true);
    }
    EXPECT_EQ(doc->m_awIdleAirInitial[0], 300);
    EXPECT_EQ(doc->m_byIdleAirLearnTemp, 165);
    EXPECT_TRUE(SentCommands().empty());
    EXPECT_EQ(log->monitorRequests, 4);
}

TEST_F(IdleAirViewTest, APressSelectsTheCellUnderIt) {
    Open();
    Press(Inside(kTempCell));
    EXPECT_EQ(view->m_nCursor, 6);
    Press(Inside(ValueCell(4)));
    EXPECT_EQ(view->m_nCursor, 4);
    // This point lies left of the value column and above the temperature, so the selection must
    // stay on cell 4.
    Press({Q(100), Q(60)});  // between the cells
    EXPECT_EQ(view->m_nCursor, 4);
    // The right edge belongs to no cell.
    Press({Q(144), Q(36)});
    EXPECT_EQ(view->m_nCursor, 4);
}

TEST_F(IdleAirViewTest, UndoRedoAndResetAreAlwaysDisabled) {
    Open();
    EXPECT_FALSE(Enabled(cmdid::kUndo));
    EXPECT_FALSE(Enabled(cmdid::kRedo));
    EXPECT_FALSE(Enabled(cmdid::kReset));
    EXPECT_TRUE(Enabled(cmdid::kInput));
}

// The document holds 300 and 400, but with the first argument of UseUnit false they must be
// neither shown nor changed. Keys and mouse are then ignored too, so the cursor stays on cell 0.
TEST_F(IdleAirViewTest, WithoutTheValuesOnlyTheFrameIsDrawnAndNothingChanges) {
    UseUnit(false, ModeSettingFile);
    doc->m_awIdleAirInitial = {300, 400, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    Open();
    EXPECT_NE(FindText("IDLEﾘｾｯﾄ"), nullptr);
    EXPECT_TRUE(TextsIn(kValueColumn).empty());
    Key(kSpace);  // no dialog
    Key(kDown);
    Press(Inside(kTempCell));
    DoubleClick(Inside(ValueCell(0)));
    EXPECT_EQ(view->m_nCursor, 0);
    EXPECT_EQ(doc->m_awIdleAirInitial[0], 300);
}

// ---- The live timers' reads ----------------------------------------------------

class IdleAirTimerTest : public IdleAirViewTest {
protected:
    // The blocks are filled before the test body runs, but the document is not, so the values a
    // test expects there have to come from a tick's read. The last two words are 0 and not the
    // marker, to show that the screen does not depend on what the unit keeps in those rows.
    IdleAirTimerTest() {
        UseUnit(true, ModeOnline);
        blocks->SetData(UnitBlock::IdleAirInitial, Words({300, 400, 0xFFFF, 0xFFFF, 0, 0}));
        const std::uint8_t temp[] = {165};
        blocks->SetData(UnitBlock::IdleAirLearnTemp, temp);
    }
    // What a timer tick does after its poll; then the event loop runs.
    void Tick() {
        // Earlier drawing is dropped first, so what a test finds afterwards was drawn by this
        // tick. Running the loop until idle lets the pending repaint happen.
        Surface().Clear();
        doc->ReadIdleAirWhileViewOpen();
        toolkit.RunUntilIdle();
    }
};

TEST_F(IdleAirTimerTest, WhileTheViewIsOpenTheScreenFollowsTheUnit) {
    Open();
    Tick();
    EXPECT_EQ(doc->m_awIdleAirInitial[1], 400);
    EXPECT_EQ(doc->m_byIdleAirLearnTemp, 165);
    EXPECT_EQ(TextsIn(kValueColumn),
              (std::vector<std::string>{"  300", "  400", "65535", "65535", "65535", "65535"}));
    EXPECT_EQ(TextsIn(kTempCell), std::vector<std::string>{"   85"});

    // The unit's values change: the next tick shows them.
    blocks->SetData(UnitBlock::IdleAirInitial, Words({310, 400, 0, 0, 0, 0}));
    Tick();
    EXPECT_EQ(TextsIn(ValueCell(0)), std::vector<std::string>{"  310"});
    const std::uint8_t warmer[] = {170};
    blocks->SetData(UnitBlock::IdleAirLearnTemp, warmer);
    Tick();
    EXPECT_EQ(TextsIn(kTempCell), std::vector<std::string>{"   90"});
    // Three ticks read each block once, and opening the view adds no read of its own.
    EXPECT_EQ(unit.CountReceived(0x3D), 3);
    EXPECT_EQ(unit.CountReceived(0x3C), 3);
}

// The first tick brings in the unit's values and may draw. The second reads the same bytes, and
// although the unit's 0 in the last rows differs from the document's 0xFFFF, that must not count
// as a change.
TEST_F(IdleAirTimerTest, AReadThatChangesNothingShownDrawsNothing) {
    Open();
    Tick();
    // Rows 3-6 come back as the unit keeps them; the screen shows them as 65535 anyway.
    Tick();
    EXPECT_TRUE(Surface().Calls().empty());
    EXPECT_EQ(unit.CountReceived(0x3D), 2);
}

TEST_F(IdleAirTimerTest, NothingIsReadWhileTheViewIsClosedOrOffline) {
    doc->ReadIdleAirWhileViewOpen();  // no view has drawn: the flag is 0
    EXPECT_EQ(unit.CountReceived(0x3D), 0);
    Open();
    // Destroying the view must end the reading, although the unit is still online.
    view.reset();
    doc->ReadIdleAirWhileViewOpen();
    EXPECT_EQ(unit.CountReceived(0x3D), 0);
    EXPECT_EQ(unit.CountReceived(0x3C), 0);

    // Now a view is open again but the mode is offline, so the other condition for reading is
    // missing.
    app.m_nOperatingMode = ModeSettingFile;
    Open();
    doc->ReadIdleAirWhileViewOpen();
    EXPECT_EQ(unit.CountReceived(0x3D), 0);
}

}  // namespace
}  // namespace idltest
