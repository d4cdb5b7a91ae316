// The air-flow view as the user sees it: tabs, tables and graphs, the set in
// use, the cursor, the table/graph switch and the live value.

#include <string>

#include "platform/text.h"

#include "tests/settings/air/air_fixture.h"

namespace airtest {
namespace {

constexpr platform::Color kRed = platform::Rgb(255, 0, 0);
constexpr platform::Color kBlue = platform::Rgb(0, 0, 255);
constexpr platform::Color kMagenta = platform::Rgb(255, 0, 255);
constexpr platform::Color kSetMark = platform::Rgb(250, 50, 100);

// The cell rectangle of a point: column c = i / 8, row r = i mod 8, rows of
// 1.5 cells from cell row 8, value areas 8c + 8 to 8c + 14 cells.
platform::Rect CellOf(int i) {
    const int c = i / 8;
    const int r = i % 8;
    return {(8 * c + 8) * kCell + 1, 8 * kCell + r * kCell * 3 / 2 + 1, (8 * c + 14) * kCell,
            8 * kCell + (r + 1) * kCell * 3 / 2};
}

// Where a point's value text stands: x 9 + 8c cells, y 8h + (1 + 6r)h/4.
platform::Point ValueAt(int i) {
    return {(9 + 8 * (i / 8)) * kCell, 8 * kCell + (1 + 6 * (i % 8)) * kCell / 4};
}

// Axis points at 150, 300, ..., 4800 mV (counts 30, 60, ..., 960).
void SetRisingAxis(CQVCOMDoc& doc) {
    for (int i = 0; i < 32; ++i)
        doc.m_awAirFlowAxis[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(30 * i + 30);
}

bool HasPolylineFrom(const std::vector<const DrawCall*>& calls, platform::Color colour, int width,
                     platform::Point first) {
    for (const DrawCall* call : calls) {
        if (call->state.pen.color == colour && call->state.pen.width == width &&
            call->points.front() == first)
            return true;
    }
    return false;
}

class AirDrawTest : public AirViewTest {};

TEST_F(AirDrawTest, AxisPageShowsMillivoltsOrHertz) {
    doc->m_awAirFlowAxis[9] = 500;
    Open();
    const DrawCall* value = FindText(" 2500");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->points.front(), ValueAt(9));
    EXPECT_NE(FindText("ｴｱﾌﾛ電圧"), nullptr);
    EXPECT_NE(FindText("エアフロ電圧"), nullptr);
    EXPECT_NE(FindText("ＡＩＲ　ＦＬＯＷ　ＳＥＴＴＩＮＧ"), nullptr);

    view.reset();
    UseUnit(kFrequencyModel);
    Open();
    ASSERT_NE(FindText("  500"), nullptr);
    EXPECT_EQ(FindText("  500")->points.front(), ValueAt(9));
    EXPECT_NE(FindText("ｴｱﾌﾛ周波数"), nullptr);
    EXPECT_NE(FindText("エアフロ周波数"), nullptr);
}

TEST_F(AirDrawTest, AxisPageIsAlwaysATableWithoutButton) {
    Open();
    Key(kF5);
    Draw();
    EXPECT_EQ(view->m_bTable, 1);
    EXPECT_EQ(FindText("ｸﾞﾗﾌ"), nullptr);
    EXPECT_EQ(FindText("表"), nullptr);
    ShowPage(2);
    EXPECT_NE(FindText("ｸﾞﾗﾌ"), nullptr);
    EXPECT_NE(FindText("メモ"), nullptr);
}

TEST_F(AirDrawTest, SelectedCellIsBlueAndNoCellRedOffline) {
    Open();
    view->m_nSel = 12;
    Draw();
    const std::vector<platform::Rect> blue = FilledWith(kBlue);
    ASSERT_EQ(blue.size(), 1u);
    EXPECT_EQ(blue.front(), CellOf(12));
    EXPECT_TRUE(FilledWith(kRed).empty());
    EXPECT_EQ(FindText("エアフロ電圧") != nullptr, true);  // the page title only
    EXPECT_EQ(FindText("mV"), nullptr);                    // no live value line offline
}

TEST_F(AirDrawTest, SetInUseIsMarkedOnItsTabAndFramedOnItsPage) {
    doc->m_byAirFlowSelect = 2;  // data set 3, tab from 20 to 26 cells
    Open();
    // The mark starts at (L 1/4, 5) = (20 1/4, 5) cells.
    EXPECT_TRUE(HasPolylineFrom(CallsOf(DrawKind::Polyline), kSetMark, 2, {20 * 12 + 3, 60}));
    // Its page: the current-tab outline and the frame's sides in the colour.
    const auto coloured = [this] {
        std::vector<std::vector<platform::Point>> lines;
        for (const DrawCall* call : CallsOf(DrawKind::Polyline)) {
            if (call->state.pen.color == kSetMark && call->state.pen.width == 2)
                lines.push_back(call->points);
        }
        return lines;
    };
    ShowPage(4);
    // The tab mark, the current-tab outline from (2, 5) and the frame's sides
    // (2,5)-(2,25)-(42,25)-(42,5).
    const std::vector<platform::Point> sides = {{24, 60}, {24, 300}, {504, 300}, {504, 60}};
    const auto lines = coloured();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].front(), (platform::Point{24, 60}));
    EXPECT_EQ(lines[2], sides);
    // Another data page has a black frame: only the tab mark is coloured.
    ShowPage(3);
    EXPECT_EQ(coloured().size(), 1u);
    // A choice that names no data set marks nothing.
    doc->m_byAirFlowSelect = 7;
    Draw();
    EXPECT_TRUE(coloured().empty());
}

TEST_F(AirDrawTest, GraphScalesFollowTheLargestValue) {
    SetRisingAxis(*doc);
    doc->m_awAirFlowData[0][5] = 1001;
    Open();
    ShowPage(2, false);
    EXPECT_EQ(view->m_nScaleMax, 1500);
    // Labels j × 1500 / 5 at x 18w/8, y 45h/2 - 3jh.
    for (int j = 0; j <= 5; ++j) {
        const DrawCall* label = FindText(platform::Format("%5d", j * 300));
        ASSERT_NE(label, nullptr) << j;
        EXPECT_EQ(label->points.front(), (platform::Point{27, 270 - 36 * j}));
    }
    // Millivolt labels every 6.25 cells from x 4 cells.
    for (int i = 0; i <= 5; ++i) {
        const DrawCall* label = FindText(platform::Format("%d", 1000 * i));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->points.front(), (platform::Point{12 * i * 32000 / 5120 + 48, 282}));
    }
    EXPECT_NE(FindText("表"), nullptr);
}

TEST_F(AirDrawTest, FrequencyScaleEndsAtTheLargestAxisValueRoundedUp) {
    UseUnit(kFrequencyModel);
    for (int i = 0; i < 32; ++i)
        doc->m_awAirFlowAxis[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(8 * i);
    doc->m_awAirFlowAxis[31] = 250;
    Open();
    ShowPage(2, false);
    EXPECT_EQ(view->m_nFreqMax, 300);
    for (const char* label : {"0", "60", "120", "180", "240", "300"})
        EXPECT_NE(FindText(label), nullptr) << label;
    // Point 32 (250 Hz) stands at 5w + 250 × 32w / 300 = 60 + 320.
    EXPECT_EQ(view->GraphPoint(31).x, 380);
}

TEST_F(AirDrawTest, FrequencyAxisOfZerosDrawsAScaleOfOneHundred) {
    UseUnit(kFrequencyModel);
    Open();
    ShowPage(2, false);
    EXPECT_EQ(view->m_nFreqMax, 100);
    for (const char* label : {"0", "20", "40", "60", "80", "100"})
        EXPECT_NE(FindText(label), nullptr) << label;
    EXPECT_EQ(view->GraphPoint(0).x, 60);  // the left edge
}

TEST_F(AirDrawTest, GraphCurveStartsAtTheOriginAndMarksTheCursorBlue) {
    SetRisingAxis(*doc);
    for (int i = 0; i < 32; ++i)
        doc->m_awAirFlowData[1][static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(20 * i);
    Open();
    view->m_nSel = 3;
    ShowPage(3, false);
    // Scale 1000; point 4: axis 120 counts → x 60 + 120 × 384 / 1024 = 105;
    // value 60 → y 276 - (60 × 180) / 1000 = 276 - 10 = 266.
    const std::vector<const DrawCall*> lines = CallsOf(DrawKind::Polyline);
    bool curve = false;
    for (const DrawCall* call : lines) {
        if (call->state.pen.color == platform::Rgb(250, 50, 0)) {
            curve = true;
            ASSERT_EQ(call->points.size(), 33u);
            EXPECT_EQ(call->points.front(), (platform::Point{60, 276}));
            EXPECT_EQ(call->points[4], (platform::Point{105, 266}));
        }
    }
    EXPECT_TRUE(curve);
    bool blueMarker = false;
    for (const DrawCall* call : CallsOf(DrawKind::Ellipse)) {
        if (call->state.brush.color == kBlue) {
            blueMarker = true;
            EXPECT_EQ(call->rect, (platform::Rect{103, 264, 107, 268}));
        }
    }
    EXPECT_TRUE(blueMarker);
}

class AirCursorTest : public AirViewTest {};

TEST_F(AirCursorTest, KeysMoveTheCursorByForm) {
    struct Case {
        bool table;
        int from, key, to;
    } const cases[] = {
        {true, 7, platform::key::kDown, 8},     {true, 31, platform::key::kDown, 0},
        {true, 0, platform::key::kUp, 31},      {true, 3, platform::key::kLeft, 27},
        {true, 27, platform::key::kRight, 3},   {true, 10, platform::key::kRight, 18},
        {true, 10, platform::key::kLeft, 2},    {false, 0, platform::key::kLeft, 0},
        {false, 31, platform::key::kRight, 31}, {false, 5, platform::key::kUp, 5},
        {false, 5, platform::key::kDown, 5},    {false, 5, platform::key::kRight, 6},
        {false, 5, platform::key::kLeft, 4},
    };
    Open();
    for (const Case& c : cases) {
        ShowPage(2, c.table);
        view->m_nSel = c.from;
        Key(c.key);
        EXPECT_EQ(view->m_nSel, c.to)
            << (c.table ? "table " : "graph ") << c.from << " key " << c.key;
    }
}

TEST_F(AirCursorTest, TabRowPicksTheLeftTabOnASharedEdge) {
    struct Case {
        int x, page;
    } const cases[] = {{2 * kCell, 1},  {8 * kCell, 1},     {8 * kCell + 1, 2},
                       {20 * kCell, 3}, {38 * kCell, 6},    {38 * kCell + 1, 4},
                       {1 * kCell, 4},  {14 * kCell + 1, 3}};
    Open();
    for (const Case& c : cases) {
        view->m_nPage = 4;
        Click(c.x, 4 * kCell + 6);
        EXPECT_EQ(view->m_nPage, c.page) << c.x;
    }
}

TEST_F(AirCursorTest, ClickSelectsAValueCellAndKeepsItAcrossPages) {
    Open();
    // x 17 cells is in column 1; y 8h + 3h + 1 is row 2: point 10.
    Click(17 * kCell, 8 * kCell + 3 * kCell + 1);
    EXPECT_EQ(view->m_nSel, 10);
    Click(15 * kCell, 8 * kCell + 1);  // a point number: nothing
    EXPECT_EQ(view->m_nSel, 10);
    Key(platform::key::kTab);
    EXPECT_EQ(view->m_nPage, 2);
    EXPECT_EQ(view->m_nSel, 10);
}

TEST_F(AirCursorTest, TabWrapsAndFormSwitchesOnReleaseShiftTabAndF5) {
    Open();
    view->m_nPage = 6;
    Key(platform::key::kTab);
    EXPECT_EQ(view->m_nPage, 1);
    Key(platform::key::kTab);
    EXPECT_EQ(view->m_nPage, 2);

    // The button switches on release, wherever the mouse is then.
    view->OnLButtonDown(0, {40 * kCell, 6 * kCell});
    EXPECT_EQ(view->m_bTable, 1);
    view->OnLButtonUp(0, {0, 0});
    EXPECT_EQ(view->m_bTable, 0);
    Key(platform::key::kTab, true);
    EXPECT_EQ(view->m_bTable, 1);
    Key(kF5);
    EXPECT_EQ(view->m_bTable, 0);
    EXPECT_EQ(view->m_nPage, 2);
}

TEST_F(AirCursorTest, EveryKeyReleaseAndDoubleClickAsksForTheNextSample) {
    Open();
    const int before = log->monitorRequests;
    Key(platform::key::kDown);
    Key('A');
    view->OnLButtonUp(0, {0, 0});
    view->OnLButtonDblClk(0, {0, 0});
    EXPECT_EQ(log->monitorRequests, before + 4);
}

class AirLiveTest : public AirViewTest {
protected:
    void OpenOnline(int model, int variant = 0) {
        UseUnit(model, variant, ModeOnline);
        SetRisingAxis(*doc);
        Open();
    }
    void Sample(int index, int channel2, int channel3 = 0) {
        doc->m_awSample[2][static_cast<std::size_t>(index)] = static_cast<std::uint16_t>(channel2);
        doc->m_awSample[3][static_cast<std::size_t>(index)] = static_cast<std::uint16_t>(channel3);
    }
    // A stored live sample as the monitor poll hands it to the views.
    void LiveSample() {
        Surface().Clear();
        doc->RefreshLiveViews();
    }
};

TEST_F(AirLiveTest, LiveValueMarksTheNearestAxisPointRed) {
    OpenOnline(kVoltageModel);
    doc->m_bSampling = 1;
    doc->m_nSampleIndex = 5;
    Sample(4, 375);  // 75 from 300 and from 450: the lower point, 2
    LiveSample();
    EXPECT_EQ(view->m_wLivePoint, 2);
    const std::vector<platform::Rect> red = FilledWith(kRed);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red.front(), CellOf(1));
    const DrawCall* live = FindText("0375 ");
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->points.front(), (platform::Point{14 * kCell, 21 * kCell}));
    EXPECT_EQ(doc->m_bAirFlowLiveHint, 0);

    // The live point under the cursor is magenta.
    view->m_nSel = 1;
    LiveSample();
    EXPECT_EQ(FilledWith(kMagenta).size(), 1u);
    // A full repaint keeps the captions of the live value line.
    Draw();
    EXPECT_NE(FindText("エアフロ電圧"), nullptr);
    EXPECT_NE(FindText("mV"), nullptr);
}

TEST_F(AirLiveTest, TwoSensorsShowBothValuesAndUseTheirMean) {
    OpenOnline(kVoltageModel, 1);
    doc->m_nSampleIndex = 0;
    Sample(0, 300, 460);  // mean 380: 80 from 300, 70 from 450
    LiveSample();
    EXPECT_EQ(view->m_wLivePoint, 3);
    EXPECT_NE(FindText("0300 "), nullptr);
    ASSERT_NE(FindText("0460 "), nullptr);
    EXPECT_EQ(FindText("0460 ")->points.front(), (platform::Point{32 * kCell, 21 * kCell}));
    Draw();
    EXPECT_NE(FindText("エアフロ１電圧"), nullptr);
    EXPECT_NE(FindText("エアフロ２電圧"), nullptr);
}

TEST_F(AirLiveTest, FirstHintAfterFocusBringsAFullRepaint) {
    OpenOnline(kVoltageModel);
    Sample(0, 300);
    view->OnSetFocus();
    LiveSample();
    EXPECT_EQ(view->m_wLivePoint, 0);
    EXPECT_TRUE(FilledWith(kRed).empty());
    Draw();  // the repaint the hint asked for
    LiveSample();
    EXPECT_EQ(view->m_wLivePoint, 2);
}

TEST_F(AirLiveTest, GraphShowsNoLivePoint) {
    OpenOnline(kVoltageModel);
    ShowPage(2, false);
    Sample(0, 300);
    LiveSample();
    EXPECT_EQ(view->m_wLivePoint, 2);
    EXPECT_TRUE(FilledWith(kRed).empty());
    EXPECT_EQ(FindText("0300 "), nullptr);
}

TEST_F(AirLiveTest, NoLiveValueOutsideTheOnlineMode) {
    SetRisingAxis(*doc);
    Open();
    Sample(0, 300);
    LiveSample();
    EXPECT_EQ(view->m_wLivePoint, 0);
    EXPECT_TRUE(FilledWith(kRed).empty());
}

}  // namespace
}  // namespace airtest
