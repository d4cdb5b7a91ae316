/*
 * Prints the air flow axis and data pages through the fixture and reads back the recorded draw
 * calls, comparing texts by position and curves by their points. Each test writes raw table values
 * into the document first, then prints, since a page shows the values held when it was printed.
 * The helpers compute the expected positions in whole kCell units or fractions of them, with
 * integer arithmetic. The graph tests cover how the axes are scaled, including the cases where the
 * largest value is zero.
 */
#include "page_fixture.h"

namespace printtest {
namespace {

// The x axis of the graphs lies at row 23; larger values lie above it, so heights are subtracted
// from this.
constexpr int kOriginY = 23 * kCell;

// Table point p: group p / 8, row p % 8, rows one and a half cells apart.
platform::Point TableValueAt(int p) {
    return {9 * kCell + 8 * (p / 8) * kCell, 8 * kCell + kCell / 4 + (p % 8) * (kCell + kCell / 2)};
}

// x label k of the graph: 6.25 cells apart, one cell left of its line.
platform::Point XLabelAt(int k) {
    return {k == 0 ? 5 * kCell : 5 * kCell + k * kCell * 32000 / 5120 - kCell,
            23 * kCell + kCell / 2};
}

// Returns the points of the first polyline on the page, or an empty vector if there is none. The
// tests that index the result use at() or check the size first.
std::vector<platform::Point> CurveOf(const PrintedPage& page) {
    for (const DrawCall& call : page.calls) {
        if (call.kind == DrawKind::Polyline)
            return call.points;
    }
    return {};
}

class AirFlowPageTest : public PageTest {};

// Unit 0 shows the stored word times 5 as millivolts, so 200 gives 1000 and 65535 gives 327675,
// which no longer fits 16 bits. Unit 6 shows the word itself, as a frequency.
TEST_F(AirFlowPageTest, AxisTableInMillivoltsOrHertz) {
    doc->m_awAirFlowAxis[0] = 200;
    doc->m_awAirFlowAxis[31] = 65535;
    UseUnit(0, 0, true);
    PrintedPage page = PrintOne(17, 0);
    EXPECT_EQ(TextAt(page, {20 * kCell, 4 * kCell}), "エアフロ電圧");
    EXPECT_EQ(TextAt(page, TableValueAt(0)), "1000");
    EXPECT_EQ(TextAt(page, TableValueAt(31)), "327675");

    UseUnit(6, 0, true);
    page = PrintOne(17, 6);
    EXPECT_EQ(TextAt(page, {20 * kCell, 4 * kCell}), "エアフロ周波数");
    EXPECT_EQ(TextAt(page, TableValueAt(0)), "200");
}

// The point number is one more than the index, so entry 9 is labelled 10, in a column 2.5 cells
// left of the value. The third data table is page kind 23.
TEST_F(AirFlowPageTest, DataTableBesideItsPointNumbers) {
    doc->m_awAirFlowData[2][9] = 4321;
    const PrintedPage page = PrintOne(23, 0);
    EXPECT_EQ(TextAt(page, {20 * kCell, 4 * kCell}), "エアフロデータ３");
    EXPECT_EQ(TextAt(page, {17 * kCell, TableValueAt(9).y}), "4321");
    EXPECT_EQ(TextAt(page, {14 * kCell + kCell / 2, TableValueAt(9).y}), "10");
}

TEST_F(AirFlowPageTest, VoltageGraph) {
    doc->m_awAirFlowAxis[0] = 1000;  // 5000 mV
    doc->m_awAirFlowData[0][0] = 3210;
    const PrintedPage page = PrintOne(18, 0);
    const char* labels[] = {"0", "1000", "2000", "3000", "4000", "5000"};
    for (int k = 0; k <= 5; ++k)
        EXPECT_EQ(TextAt(page, XLabelAt(k)), labels[k]) << k;
    // K = 32, step 6: labels every 6 × (15 × cy / 32) units.
    const int yScale = 15 * kCell / 32;
    const char* yLabels[] = {"   0", " 600", "1200", "1800", "2400", "3000"};
    for (int i = 0; i <= 5; ++i)
        EXPECT_EQ(TextAt(page, {2 * kCell + kCell / 2, kOriginY - yScale * 6 * i}), yLabels[i]);
    // The curve has the origin plus 32 table points, so entry n is point n + 1. For entry 0, 1000
    // × 160 / 5120 is 31.25 cells, exactly where 5000 mV lies. Entry 1 is still zero, so point 2
    // falls back to the origin.
    const std::vector<platform::Point> curve = CurveOf(page);
    ASSERT_EQ(curve.size(), 33u);
    EXPECT_EQ(curve[0], (platform::Point{5 * kCell, kOriginY}));
    EXPECT_EQ(curve[1], (platform::Point{5 * kCell + 1000 * kCell * 160 / 5120,
                                         kOriginY - 3210 * yScale / 100}));
    EXPECT_EQ(curve[2], (platform::Point{5 * kCell, kOriginY}));
}

// An axis value beyond 5000 mV would run past the frame's right end at 37
// cells: the curve is clipped to the frame, from 5 to 37 cells across and
// from row 8 down to the axis at row 23.
TEST_F(AirFlowPageTest, TheCurveIsClippedToItsFrame) {
    doc->m_awAirFlowAxis[31] = 65535;
    doc->m_awAirFlowData[0][31] = 100;
    const PrintedPage page = PrintOne(18, 0);
    // Takes the whole draw call and not just its points as CurveOf does, because the clip is part
    // of its state. The pointer leads into the page's calls, so the page has to stay alive.
    const DrawCall* curve = nullptr;
    for (const DrawCall& call : page.calls) {
        if (call.kind == DrawKind::Polyline)
            curve = &call;
    }
    ASSERT_NE(curve, nullptr);
    EXPECT_GT(curve->points.back().x, 37 * kCell) << "the point itself lies beyond the frame";
    ASSERT_TRUE(curve->state.clip.has_value());
    EXPECT_EQ(*curve->state.clip,
              (platform::Rect{5 * kCell, 8 * kCell, 37 * kCell + 1, 23 * kCell + 1}));
}

// The largest axis value is rounded up to a hundred: 2345 becomes 2400, and 2400 stays as it is.
// Both give labels 480 apart and put 2400 at 32 cells from the y axis, while the point itself
// keeps its unrounded value.
TEST_F(AirFlowPageTest, FrequencyGraphScalesToTheRoundedMaximum) {
    UseUnit(6, 0, true);
    for (int largest : {2345, 2400}) {
        doc->m_awAirFlowAxis[5] = static_cast<std::uint16_t>(largest);
        doc->m_awAirFlowData[4][5] = 500;
        const PrintedPage page = PrintOne(26, 6);
        const char* labels[] = {"0", "480", "960", "1440", "1920", "2400"};
        for (int k = 0; k <= 5; ++k)
            EXPECT_EQ(TextAt(page, XLabelAt(k)), labels[k]) << largest;
        EXPECT_EQ(CurveOf(page).at(6).x, 5 * kCell + largest * kCell * 32 / 2400);
        EXPECT_EQ(TextAt(page, {20 * kCell, 4 * kCell}), "エアフロデータ５");
    }
}

// Largest value 0: no y labels, a flat curve. 1 to 99 scales as 100 to
// 499 do: six labels of 0 at the origin's height.
TEST_F(AirFlowPageTest, SmallLargestValues) {
    // Finds the y labels by their x position, 2.5 cells, and checks text and height of each while
    // counting them.
    const auto yLabels = [](const PrintedPage& page) {
        int count = 0;
        for (const DrawCall& call : page.calls) {
            if (call.kind == DrawKind::Text && call.points.front().x == 2 * kCell + kCell / 2) {
                EXPECT_EQ(call.text, "   0");
                EXPECT_EQ(call.points.front().y, kOriginY);
                ++count;
            }
        }
        return count;
    };
    EXPECT_EQ(yLabels(PrintOne(20, 0)), 0);
    EXPECT_EQ(CurveOf(PrintOne(20, 0)).at(32).y, kOriginY);

    doc->m_awAirFlowData[1][3] = 50;
    PrintedPage page = PrintOne(20, 0);
    EXPECT_EQ(yLabels(page), 6);
    // Entry 3 is point 4. With the scale of 100, a value of 50 reaches half of the 15 cells,
    // though the labels still read 0.
    EXPECT_EQ(CurveOf(page).at(4).y, kOriginY - 50 * (15 * kCell) / 100);

    doc->m_awAirFlowData[1][3] = 450;
    page = PrintOne(20, 0);
    EXPECT_EQ(yLabels(page), 6);
}

// With a largest frequency of 0 there is nothing to divide by, so the x positions have to stay at
// the axis, 5 cells across, whatever the data are.
TEST_F(AirFlowPageTest, AllZeroFrequencyAxisKeepsTheCurveAtTheYAxis) {
    UseUnit(6, 0, true);
    doc->m_awAirFlowData[0][7] = 1000;
    const PrintedPage page = PrintOne(18, 6);
    for (int k = 0; k <= 5; ++k)
        EXPECT_EQ(TextAt(page, XLabelAt(k)), "0");
    for (const platform::Point& point : CurveOf(page))
        EXPECT_EQ(point.x, 5 * kCell);
}

}  // namespace
}  // namespace printtest
