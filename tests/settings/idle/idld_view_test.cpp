// The IDLE-D view as the user sees it: the table of points 2-5 with the
// unit's pressure words read back in mmHg, the graph of the five points, the
// cursor under the keys and the mouse, and the screen of a unit without the
// block.

#include <cmath>

#include "idl_fixture.h"
#include "settings/idle/IDLDView.h"

namespace idltest {
namespace {

using IdleDViewTest = IdleViewTest<CIDLDView>;

// The table's columns and rows in pixels: pressure x 25-31 cells, load
// 31-37 cells; the rows of points 2-5 from y 10.5 cells, 1.5 cells each.
constexpr platform::Rect kPressureColumn{Q(100), Q(42), Q(124), Q(66)};
constexpr platform::Rect kLoadColumn{Q(124), Q(42), Q(148), Q(66)};

// The 0x32 block: four points of a pressure word and a load word, low byte first.
std::vector<std::uint8_t> IdleDBlock(std::initializer_list<std::pair<int, int>> points) {
    std::vector<std::uint8_t> bytes;
    for (const auto& [pressure, load] : points) {
        for (int word : {pressure, load}) {
            bytes.push_back(static_cast<std::uint8_t>(word & 0xFF));
            bytes.push_back(static_cast<std::uint8_t>(word >> 8));
        }
    }
    return bytes;
}

TEST_F(IdleDViewTest, ThePointsReadFromTheUnitShowAsTruncatedMillimetres) {
    UseUnit(true, ModeOnline);
    // Words of 0.076 mmHg from -760: 9986 is -1.064, 3421 is -500.004,
    // 10000 is 0, 0 is -760.
    blocks->SetData(UnitBlock::IdleD,
                    IdleDBlock({{0, 100}, {9986, 2000}, {3421, 14999}, {10000, 15000}}));
    doc->ReadIdleD();
    EXPECT_NEAR(doc->m_IdleD.afPressure[1], -1.064, 1e-4);
    Open();
    EXPECT_EQ(TextsIn(kPressureColumn), (std::vector<std::string>{"  -1", "-500", "   0", "-760"}));
    EXPECT_EQ(TextsIn(kLoadColumn), (std::vector<std::string>{" 2000", "14999", "15000", "    0"}));
    // Point 1 stands in the graph only.
    EXPECT_EQ(FindText("  100"), nullptr);
}

TEST_F(IdleDViewTest, ThePointFiveLoadIsZeroAfterEveryReadAndTheDrawingLeavesItAlone) {
    UseUnit(true, ModeOnline);
    doc->m_IdleD.afPressure[4] = -300.0f;
    doc->m_IdleD.awValue[4] = 777;
    doc->ReadIdleD();
    EXPECT_EQ(doc->m_IdleD.afPressure[4], -760.0f);
    EXPECT_EQ(doc->m_IdleD.awValue[4], 0);
    Open();
    EXPECT_EQ(TextsIn(kLoadColumn).back(), "    0");

    // The drawing itself writes nothing into the points.
    doc->m_IdleD.awValue[4] = 5;
    Draw();
    EXPECT_EQ(doc->m_IdleD.awValue[4], 5);
}

TEST_F(IdleDViewTest, TheGraphRunsThroughAllFivePointsWithTheCursorsPointInBlue) {
    doc->m_IdleD.afPressure = {-760.0f, -500.0f, -400.0f, 0.0f, -760.0f};
    doc->m_IdleD.awValue = {15000, 7500, 3000, 0, 0};
    Open();
    view->m_nCursor = 3;  // point 3's load
    Draw();
    // x = (7 + (p + 800) × 0.0175) × 12; y = 252 - load × 156 / 15000.
    const std::vector<platform::Point> points = {
        {92, 96}, {147, 174}, {168, 221}, {252, 252}, {92, 252}};
    const auto curves = CallsOf(DrawKind::Polyline);
    const auto curve = std::find_if(curves.begin(), curves.end(), [](const DrawCall* call) {
        return call->state.pen.color == platform::Rgb(250, 50, 0);
    });
    ASSERT_NE(curve, curves.end());
    EXPECT_EQ((*curve)->points, points);

    std::vector<platform::Point> red;
    std::vector<platform::Point> blue;
    for (const DrawCall* mark : CallsOf(DrawKind::Ellipse)) {
        const platform::Point centre{(mark->rect.left + mark->rect.right) / 2,
                                     (mark->rect.top + mark->rect.bottom) / 2};
        if (mark->state.brush.color == platform::Rgb(255, 0, 0))
            red.push_back(centre);
        if (mark->state.brush.color == platform::Rgb(0, 0, 255))
            blue.push_back(centre);
    }
    EXPECT_EQ(red, points);
    EXPECT_EQ(blue, (std::vector<platform::Point>{points[2]}));
}

TEST_F(IdleDViewTest, TheGraphIsLabelledFromMinus800To0AndUpTo15000) {
    Open();
    for (const char* label : {"-800", "-640", "-480", "-320", "-160", "0"})
        EXPECT_NE(FindText(label), nullptr) << label;
    // Load labels at x 4 cells, tops at 20.5 - 2.6 k cells.
    const std::vector<std::string> loads = {"15000", "12000", " 9000", " 6000", " 3000", "    0"};
    EXPECT_EQ(TextsIn({Q(16), 80, Q(28), 250}), loads);
    const DrawCall* top = FindText("15000");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->points.front(), (platform::Point{Q(16), 246 - 156}));
}

struct MoveCase {
    const char* name;
    int from;
    int key;
    int to;
    friend void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }
};

class IdleDMoveTest : public IdleDViewTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(IdleDMoveTest, TheCursorMovesWithinThreeRowsOfTwoColumns) {
    const MoveCase& c = GetParam();
    Open();
    view->m_nCursor = c.from;
    Key(c.key);
    EXPECT_EQ(view->m_nCursor, c.to);
    EXPECT_EQ(log->monitorRequests, 1);
}

using namespace platform::key;
INSTANTIATE_TEST_SUITE_P(Keys, IdleDMoveTest,
                         ::testing::Values(MoveCase{"DownOnRow2Stays", 4, kDown, 4},
                                           MoveCase{"RightOnALoadStays", 1, kRight, 1},
                                           MoveCase{"UpOnRow0Stays", 1, kUp, 1},
                                           MoveCase{"LeftOnAPressureStays", 2, kLeft, 2},
                                           MoveCase{"Right", 2, kRight, 3},
                                           MoveCase{"Left", 5, kLeft, 4},
                                           MoveCase{"Down", 1, kDown, 3},
                                           MoveCase{"Up", 4, kUp, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IdleDViewTest, APressSelectsTheCellOfPoints2To4AndNeverPoint5) {
    Open();
    const struct {
        platform::Point at;
        int cursor;
    } presses[] = {
        {{Q(101), Q(43)}, 0},  // point 2, pressure
        {{Q(125), Q(49)}, 3},  // point 3, load
        {{Q(101), Q(61)}, 4},  // point 4 reaches 15.5 cells
        {{Q(125), Q(63)}, 4},  // point 5's row: kept
        {{Q(150), Q(43)}, 4},  // right of the table: kept
    };
    for (const auto& press : presses) {
        Press(press.at);
        EXPECT_EQ(view->m_nCursor, press.cursor) << press.at.x << "," << press.at.y;
    }
}

TEST_F(IdleDViewTest, ADoubleClickEntersTheCellUnderThePointer) {
    doc->m_IdleD.awValue[2] = 1000;
    Open();
    TypeIn("1200");
    DoubleClick({Q(125), Q(49)});  // point 3, load
    EXPECT_EQ(view->m_nCursor, 3);
    EXPECT_EQ(presets, std::vector<std::string>{"1000"});
    EXPECT_EQ(doc->m_IdleD.awValue[2], 1200);
    // Below point 4 there is nothing to enter.
    DoubleClick({Q(101), Q(67)});
    EXPECT_EQ(toolkit.DialogRuns().size(), 1u);
}

TEST_F(IdleDViewTest, WithoutTheBlockOnlyTheFrameIsDrawnAndNothingChanges) {
    UseUnit(false, ModeSettingFile);
    doc->m_IdleD.awValue[1] = 100;
    Open();
    EXPECT_NE(FindText("IDLE-D"), nullptr);  // the tab
    EXPECT_NE(FindText("ＩＤＬＥ－Ｄ ＳＥＴＴＩＮＧ"), nullptr);
    EXPECT_EQ(FindText("IDLE-D 設定"), nullptr);
    EXPECT_TRUE(TextsIn(kLoadColumn).empty());

    view->m_nCursor = 1;
    Key(kPrior);
    Key(kSpace);  // no dialog
    Key(kLeft);
    Press({Q(125), Q(49)});
    DoubleClick({Q(125), Q(49)});
    EXPECT_EQ(doc->m_IdleD.awValue[1], 100);
    EXPECT_EQ(view->m_nCursor, 1);
    EXPECT_FALSE(Enabled(cmdid::kUndo));
    EXPECT_FALSE(Enabled(cmdid::kRedo));
    EXPECT_FALSE(Enabled(cmdid::kReset));
}

TEST_F(IdleDViewTest, TheTitleNamesTheScreenAndTheUnitOrTheFile) {
    doc->m_strOpenPath = "/data/car.hd1";
    Open();
    EXPECT_EQ(frame.GetWindowText(), "IDLE-D Setting - [/data/car.hd1]");
    EXPECT_EQ(app.m_bIDLDViewOpen, 1);
    doc->m_aViewBufLoaded[8] = 1;
    view.reset();
    EXPECT_EQ(app.m_bIDLDViewOpen, 0);
    EXPECT_EQ(doc->m_aViewBufLoaded[8], 0);
}

}  // namespace
}  // namespace idltest
