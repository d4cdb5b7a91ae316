/*
 * Checks the 3-D map graphs in two layers. GraphProjection is tested on its own; the view is then
 * drawn onto a recording surface, and its polylines and texts are compared with coordinates worked
 * out by hand. A view test sets codes and cells in the document, opens the view, picks a map kind
 * and draws. A graph's recording starts with the axes, followed by 20 column wires and 20 row
 * wires. The later tests repaint through a window DC, where what the view remembers of its last
 * drawing decides how the old green cross is removed.
 */
#include <gtest/gtest.h>

#include <functional>

#include "mapview/GraphProjection.h"
#include "mapview/MapKinds.h"
#include "mapview_fixture.h"
#include "resources/CommandIds.h"

namespace maptest {
namespace {

using platform::Point;
using platform::Rgb;

const platform::Color kGreen = Rgb(0, 255, 0);
const platform::Color kWhite = Rgb(255, 255, 255);

// ---- Projection --------------------------------------------------------------------

TEST(GraphProjectionTest, InitialAnglesGiveTheDocumentedProjection) {
    // The angles are steps, not degrees: 0 is 0° and 6 is 90°, so 3 is 45° and 2 is 30°. The
    // figures agree with 25 × cos 45° = 17.7 and 13 × cos 30° = 11.3, cut to whole cells before
    // the cell size is multiplied in.
    const GraphProjection p = GraphProjection::Make(3, 2, kCx, kCy);
    EXPECT_EQ(p.originX, 23 * kCx);
    EXPECT_EQ(p.originY, 30 * kCy);
    EXPECT_EQ(p.rpmStepX, 17 * kCx);
    EXPECT_EQ(p.rpmStepY, 8 * kCx);
    EXPECT_EQ(p.loadStepX, 17 * kCx);
    EXPECT_EQ(p.loadStepY, 8 * kCx);
    EXPECT_EQ(p.heightScale, 11 * kCy);
}

TEST(GraphProjectionTest, HorizontalZeroDegreesLeavesTheLoadAxisNoWidth) {
    const GraphProjection p = GraphProjection::Make(0, 2, kCx, kCy);
    EXPECT_EQ(p.loadStepX, 0);
    EXPECT_EQ(p.rpmStepX, 25 * kCx);
    // The origin moves with the load axis: 6 cells of margin plus the axis width, which gives 6 +
    // 0 here and 6 + 17 = 23 at step 3. The far end of the load axis thus stays at 6 cells.
    EXPECT_EQ(p.originX, 6 * kCx);
}

TEST(GraphProjectionTest, HorizontalNinetyDegreesLeavesTheRpmAxisNoWidth) {
    const GraphProjection p = GraphProjection::Make(6, 2, kCx, kCy);
    EXPECT_EQ(p.rpmStepX, 0);
    EXPECT_EQ(p.loadStepX, 25 * kCx);
}

TEST(GraphProjectionTest, VerticalNinetyDegreesLaysTheSurfaceOnTheFloor) {
    const GraphProjection p = GraphProjection::Make(3, 6, kCx, kCy);
    EXPECT_EQ(p.heightScale, 0);
}

TEST(GraphProjectionTest, VerticalZeroDegreesLeavesTheAxesNoHeightAndTheValueAxis13Rows) {
    const GraphProjection p = GraphProjection::Make(3, 0, kCx, kCy);
    EXPECT_EQ(p.rpmStepY, 0);
    EXPECT_EQ(p.loadStepY, 0);
    EXPECT_EQ(p.originY, 28 * kCy);
    EXPECT_EQ(p.heightScale, 13 * kCy);
}

TEST(GraphProjectionTest, EachAxisProductIsDividedBy19OnItsOwn) {
    GraphProjection p;
    p.originX = 100;
    p.originY = 200;
    p.rpmStepX = 20;  // 20 / 19 of a step per column
    p.rpmStepY = 20;
    p.loadStepX = 20;
    p.loadStepY = 20;
    // 10 x 20 / 19 = 10 and 9 x 20 / 19 = 9, where (10 + 9) x 20 / 19 would be 20.
    EXPECT_EQ(p.At(10, 9, 0), (Point{100 + 10 - 9, 200 - 9 - 10}));
    EXPECT_EQ(p.At(0, 0, 7), (Point{100, 193}));
}

// ---- Axes and captions ----------------------------------------------------------------

TEST_F(MapViewTest, TheAxesRunFromTheRpmEndOverTheOriginToTheLoadEndAndUp) {
    Open();
    view->m_nMapKind = MapKindFuelGraph;
    Draw();
    const std::vector<const DrawCall*> lines = CallsOf(Surface(), DrawKind::Polyline);
    ASSERT_FALSE(lines.empty());
    // Origin (23 cx, 30 cy) = (276, 450); both axes 17 cx across and 8 cx
    // up; the value axis 11 cy high.
    EXPECT_EQ(lines[0]->points, (std::vector<Point>{{480, 354}, {276, 450}, {72, 354}, {72, 189}}));
    EXPECT_EQ(lines[0]->state.pen, (platform::Pen{platform::PenStyle::Solid, 2, Rgb(0, 0, 0)}));
    EXPECT_EQ(TextsAt(Surface(), {72 - 5 * kCx / 2, 354 + kCy / 2}),
              std::vector<std::string>{"負荷"});
    EXPECT_EQ(TextsAt(Surface(), {480 + kCx / 2, 354 + kCy / 2}), std::vector<std::string>{"回転"});
    EXPECT_EQ(view->m_nOriginX, 276);
    EXPECT_EQ(view->m_nOriginY, 450);
    EXPECT_EQ(view->m_nHeightScale, 165);
}

TEST_F(MapViewTest, AnAbsolutePressureLoadAxisIsNamedSo) {
    doc->m_aVariant[28] = 10;
    Open();
    view->m_nMapKind = MapKindFuelGraph;
    Draw();
    EXPECT_EQ(TextsAt(Surface(), {72 - 7 * kCx / 2, 354 + kCy / 2}),
              std::vector<std::string>{"絶対圧"});
    EXPECT_EQ(FindText(Surface(), "負荷"), nullptr);
}

struct GraphCaptionCase {
    const char* name;
    int kind;
    std::function<void(CQVCOMDoc&)> codes;
    const char* caption;
};

// Rows that share a kind differ in a variant code, which is what changes the suffix. Both
// second-ignition rows carry a suffix; ignition and injection also have a caption without one.
const GraphCaptionCase kGraphCaptions[] = {
    {"Fuel", MapKindFuelGraph, nullptr, "燃料マップ"},
    {"IgnitionWithOffset", MapKindIgnitionGraph, [](CQVCOMDoc& d) { d.m_aVariant[2] = 30; },
     "点火マップ (Ld)"},
    {"Ignition", MapKindIgnitionGraph, nullptr, "点火マップ"},
    {"SecondIgnitionRegular", MapKindIgnition2Graph, [](CQVCOMDoc& d) { d.m_aVariant[3] = 80; },
     "点火マップ (Rg)"},
    {"SecondIgnitionTr", MapKindIgnition2Graph, [](CQVCOMDoc& d) { d.m_aVariant[3] = 30; },
     "点火マップ (Tr)"},
    {"VvtIn", MapKindVvtInGraph, nullptr, "バルブタイミングマップ"},
    {"VvtEx", MapKindVvtExGraph, nullptr, "ＥＸバルブタイミングマップ"},
    {"InjectionLo", MapKindJetTimeGraph, [](CQVCOMDoc& d) { d.m_aVariant[6] = 40; },
     "燃料噴射時間マップ (Lo V/T)"},
    {"Injection", MapKindJetTimeGraph, nullptr, "燃料噴射時間マップ"},
    {"InjectionHi", MapKindJetTimeHiGraph, nullptr, "燃料噴射時間マップ (Hi V/T)"},
};

class GraphCaptionTest : public MapViewTest,
                         public ::testing::WithParamInterface<GraphCaptionCase> {};

TEST_P(GraphCaptionTest, TheCaptionNamesTheMap) {
    const GraphCaptionCase& c = GetParam();
    // Rows without codes hold an empty std::function, and calling one throws.
    if (c.codes)
        c.codes(*doc);
    Open();
    view->m_nMapKind = c.kind;
    Draw();
    EXPECT_EQ(TextsAt(Surface(), {4 * kCx, 4 * kCy}), std::vector<std::string>{c.caption});
}

INSTANTIATE_TEST_SUITE_P(Kinds, GraphCaptionTest, ::testing::ValuesIn(kGraphCaptions),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Wire-frame ------------------------------------------------------------------------

// The wire-frame's polylines of the last drawing: 20 columns, then 20 rows
// (the axes come first).
std::vector<const DrawCall*> WireFrame(const RecordingSurface& surface) {
    // Entry 0 is the axes, so in the result column c stands at index c and row r at 20 + r. The
    // pointers refer to the surface's recording: copy the points before the view paints again.
    std::vector<const DrawCall*> lines = CallsOf(surface, DrawKind::Polyline);
    EXPECT_GE(lines.size(), 41u);
    return {lines.begin() + 1, lines.begin() + 41};
}

TEST_F(MapViewTest, EveryWireRisesFromTheFloorAndRunsThrough20SurfacePoints) {
    for (auto& cell : doc->m_mapVvtIn)
        cell = 30;
    Open();
    view->m_nMapKind = MapKindVvtInGraph;
    Draw();
    const std::vector<const DrawCall*> wires = WireFrame(Surface());
    // Height of 30 in a valve-timing graph: 30 x 165 / 60 = 82.
    for (int c = 0; c < 20; ++c) {
        // A wire has its floor point first and then one point per cell, so row r of a column is at
        // index r + 1. For column 10 the floor is (276 + 107, 450 - 50) = (383, 400) and the first
        // surface point is (383, 318).
        const std::vector<Point>& column = wires[static_cast<std::size_t>(c)]->points;
        ASSERT_EQ(column.size(), 21u);
        const Point floor{276 + c * 204 / 19, 450 - c * 96 / 19};
        EXPECT_EQ(column[0], floor);
        EXPECT_EQ(column[1], (Point{floor.x, floor.y - 82}));
        EXPECT_EQ(column[20], (Point{floor.x - 19 * 204 / 19, floor.y - 82 - 19 * 96 / 19}));
    }
    for (int r = 0; r < 20; ++r) {
        const std::vector<Point>& row = wires[static_cast<std::size_t>(20 + r)]->points;
        ASSERT_EQ(row.size(), 21u);
        EXPECT_EQ(row[0], (Point{276 - r * 204 / 19, 450 - r * 96 / 19}));
    }
    EXPECT_EQ(wires[0]->state.pen, platform::Pen{});
}

TEST_F(MapViewTest, HeightsTruncate) {
    doc->m_nFontSize = 160;  // cell 16 by 19: a height scale of 11 x 19 = 209
    doc->m_mapInjection[0] = 5000;
    // Cells are stored column by column, 20 rows to a column: index 20 is column 1, row 0.
    doc->m_mapInjection[20] = 4999;
    Open();
    view->m_nMapKind = MapKindJetTimeGraph;
    Draw();
    ASSERT_EQ(view->m_nHeightScale, 209);
    const std::vector<const DrawCall*> wires = WireFrame(Surface());
    // Column 0 at the origin (368, 570); column 1 one step of 272 / 19 = 14
    // across and 128 / 19 = 6 up.
    EXPECT_EQ(wires[0]->points[1], (Point{368, 570 - 209}));
    // 4999 × 209 / 5000 = 208.96 must become 208; rounding would give the same 209 as for 5000.
    EXPECT_EQ(wires[1]->points[1], (Point{368 + 14, 570 - 6 - 208}));
}

TEST_F(MapViewTest, AFuelValueBelow64StandsBelowTheFloor) {
    // Fuel heights count from raw 64: a cell of 128 would stand (128 - 64) × 165 / 256 = 41 above
    // the floor, and 0 stands as far below it. The cut is towards zero, not down to -42.
    doc->m_mapFuel[0] = 0;
    Open();
    view->m_nMapKind = MapKindFuelGraph;
    Draw();
    // (0 - 64) x 165 / 256 = -41.25, truncated to -41.
    EXPECT_EQ(WireFrame(Surface())[0]->points[1], (Point{276, 450 + 41}));
}

// ---- Selected point ---------------------------------------------------------------------

TEST_F(MapViewTest, TheSelectedPointIsLabelledWithItsRawAxisValues) {
    Open();
    view->m_nMapKind = MapKindFuelGraph;
    view->m_nCellCol = 4;
    view->m_nCellRow = 7;
    Draw();
    // The selection counts from 0 but is shown from 1, so column 4 reads as 5 and row 7 as 8. The
    // text stands one row, 15 pixels, below the axis caption.
    EXPECT_EQ(TextsAt(Surface(), {480 + kCx / 2, 354 + 3 * kCy / 2}),
              std::vector<std::string>{" 5: 2100"});
    EXPECT_EQ(TextsAt(Surface(), {72 - 9 * kCx / 2, 354 + 3 * kCy / 2}),
              std::vector<std::string>{" 8:   80"});
}

TEST_F(MapViewTest, TheInjectionGraphOfAUnitWithOwnAxesIsLabelledFromSetB) {
    doc->m_aVariant[0] = 40;
    Open();
    view->m_nMapKind = MapKindJetTimeGraph;
    view->m_nCellCol = 4;
    view->m_nCellRow = 7;
    Draw();
    EXPECT_EQ(TextsAt(Surface(), {480 + kCx / 2, 354 + 3 * kCy / 2}),
              std::vector<std::string>{" 5: 3200"});
    EXPECT_EQ(TextsAt(Surface(), {72 - 9 * kCx / 2, 354 + 3 * kCy / 2}),
              std::vector<std::string>{" 8:  108"});
}

// The green polylines of a recording.
std::vector<std::vector<Point>> LinesIn(const RecordingSurface& surface, platform::Color color) {
    // The colour is the caller's choice, not fixed to green: the step test also asks for white.
    // The points are copied, so the result stays usable after the next repaint.
    std::vector<std::vector<Point>> lines;
    for (const DrawCall* line : CallsOf(surface, DrawKind::Polyline)) {
        if (line->state.pen.color == color)
            lines.push_back(line->points);
    }
    return lines;
}

TEST_F(MapViewTest, TheCrossRunsGreenThroughTheSelectedPointAndMovesWithIt) {
    Open();
    view->m_nMapKind = MapKindFuelGraph;
    view->m_nCellCol = 3;
    view->m_nCellRow = 5;
    Draw();
    std::vector<std::vector<Point>> wires;
    for (const DrawCall* wire : WireFrame(Surface()))
        wires.push_back(wire->points);
    const std::vector<std::vector<Point>> cross = LinesIn(Surface(), kGreen);
    ASSERT_EQ(cross.size(), 2u);
    EXPECT_EQ(cross[0], wires[3]);
    EXPECT_EQ(cross[1], wires[20 + 5]);
    EXPECT_EQ(view->m_nPaintedCol, 3);
    EXPECT_EQ(view->m_nPaintedRow, 5);

    // Moving on: the old cross is drawn in the wire-frame's pen again.
    view->m_nCellCol = 8;
    auto dc = WindowDC();
    // On a graph this repaints the cross alone, four lines in all: the old column and row in the
    // wire-frame's pen, then the new pair in green. The selection already says column 8, so the
    // old column has to come from the painted position.
    view->DrawTable(*dc, 0, 0);
    const std::vector<const DrawCall*> lines = CallsOf(Surface(), DrawKind::Polyline);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]->points, wires[3]);
    EXPECT_EQ(lines[0]->state.pen, platform::Pen{});
    EXPECT_EQ(lines[2]->points, wires[8]);
    EXPECT_EQ(lines[2]->state.pen.color, kGreen);
}

TEST_F(MapViewTest, SteppingAValueLeavesExactlyOneCrossAndNoTraceOfTheStepBefore) {
    for (auto& cell : doc->m_mapVvtIn)
        cell = 10;
    doc->m_aVariant[4] = 20;
    Open();
    view->m_nCellCol = 3;
    view->m_nCellRow = 5;
    // The cells must be filled before this command, because the first wipe below is drawn from the
    // snapshot.
    view->OnCommand(cmdid::kVvtInMapGraph);  // takes the snapshot of the map
    Draw();
    std::vector<std::vector<Point>> previousCross = LinesIn(Surface(), kGreen);
    ASSERT_EQ(previousCross.size(), 2u);

    for (std::uint16_t value : {11, 12}) {
        // The document already holds the new value when the view repaints, so the old cross has to
        // come from the snapshot. The index is column 3 × 20 + row 5 = 65.
        doc->m_mapVvtIn[3 * 20 + 5] = value;
        auto dc = WindowDC();
        view->Draw3DGraph(*dc);
        const std::vector<std::vector<Point>> cross = LinesIn(Surface(), kGreen);
        ASSERT_EQ(cross.size(), 2u) << value;
        EXPECT_EQ(LinesIn(Surface(), kWhite), previousCross)
            << "the old cross is wiped where it was";
        // The stepped point stands value x 165 / 60 above its floor point.
        const Point floor{276 + 3 * 204 / 19 - 5 * 204 / 19, 450 - 5 * 96 / 19 - 3 * 96 / 19};
        // Index 6 of the column wire is row 5, after the floor point and rows 0 to 4. The floor
        // point is (255, 410), so value 11 stands at y = 410 - 30 = 380 and value 12 at 377.
        EXPECT_EQ(cross[0][6], (Point{floor.x, floor.y - value * 165 / 60})) << value;
        EXPECT_EQ(CallsOf(Surface(), DrawKind::Polyline).size(), 44u) << "wire-frame, wipe, cross";
        previousCross = cross;
    }
    // The snapshot has to follow each step: had it kept the 10, the second wipe would miss the
    // cross drawn for 11.
    EXPECT_EQ(view->m_abCrossSnap[3 * 20 + 5], 12);
}

TEST_F(MapViewTest, TheStepRepaintFollowsTheScrollPosition) {
    toolkit.SetDefaultViewSize({300, 200});  // smaller than the view's extent
    Open();
    view->m_nMapKind = MapKindFuelGraph;
    Draw();
    platform::headless::HeadlessToolkit::PeerOf(*view).ScrollTo({10, 20});
    auto dc = WindowDC();
    view->Draw3DGraph(*dc);
    const std::vector<const DrawCall*> lines = CallsOf(Surface(), DrawKind::Polyline);
    ASSERT_FALSE(lines.empty());
    // The graph's origin less the scroll offset is (266, 430). Without the offset, a step would
    // paint beside the graph already on screen.
    EXPECT_EQ(lines[0]->points[0], (Point{276 - 10, 450 - 20}));
}

TEST_F(MapViewTest, TheStepRepaintDoesNothingOnATable) {
    Open();
    Draw();
    auto dc = WindowDC();
    // The kind is left as Open() sets it, a table. Wires painted here would run across the cells,
    // so the recording must stay empty.
    view->Draw3DGraph(*dc);
    EXPECT_TRUE(Surface().Calls().empty());
}

}  // namespace
}  // namespace maptest
