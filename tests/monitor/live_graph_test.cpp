// The live graph as it fills and shifts, drawn sample by sample and by full
// repaints, with the expected points worked from the graph's rules: the
// graph is 500 pixels wide; the first 500 samples fill it from the left,
// then every 50 samples the latest 450 are redrawn from the left edge under
// labels that start at (m · window start − 450 · m) / 10 seconds.

#include "tests/monitor/graph_fixture.h"

namespace {

using namespace graphtest;

constexpr double kSpan = 10000;  // channel 0's scale, rpm

// Trace 1's point of sample n drawn at column x of the graph (channel 0
// reads 2n rpm).
platform::Point PointOf(int x, int n) {
    return {kLeft + x, YOf(2.0 * n, kSpan)};
}

std::vector<platform::Point> Window(int firstSample, int count) {
    std::vector<platform::Point> points;
    for (int j = 0; j < count; ++j)
        points.push_back(PointOf(j, firstSample + j));
    return points;
}

std::vector<std::string> Labels(int first, int step) {
    std::vector<std::string> labels;
    for (int i = 0; i < 6; ++i)
        labels.push_back(std::to_string(first + step * i));
    return labels;
}

class LiveGraphTest : public GraphTest {
protected:
    LiveGraphTest() {
        doc->m_wRecordLen = 30;  // the layout the connect read
        for (int n = 0; n < 2000; ++n)
            doc->m_awSample[0][n] = static_cast<std::uint16_t>(2 * n);
    }

    // The document hands over samples 0 … count − 1, one by one.
    void DrawSamples(int count) {
        for (int n = 0; n < count; ++n)
            view->RefreshLiveGraph();
    }
};

struct FillCase {
    const char* sampling;
    int drawn;        // samples handed to the graph
    int firstSample;  // first sample a repaint shows
    int shown;
    int firstLabel;
    int labelStep;
};

class LiveFillTest : public LiveGraphTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(LiveFillTest, ARepaintShowsTheLatestSamplesFromTheLeftEdge) {
    const FillCase& c = GetParam();
    doc->m_strSampling = c.sampling;
    Open();
    DrawSamples(c.drawn);
    Draw();
    const auto traces = PolylinesIn(Surface(), kRed);
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_EQ(traces[0]->points, Window(c.firstSample, c.shown));
    EXPECT_EQ(TextsOnRow(Surface(), kLabelY), Labels(c.firstLabel, c.labelStep));
}

INSTANTIATE_TEST_SUITE_P(
    Samples, LiveFillTest,
    ::testing::Values(FillCase{"100", 300, 0, 300, 0, 10}, FillCase{"100", 450, 0, 450, 0, 10},
                      // 451-499: the latest 450 under the first labels.
                      FillCase{"100", 480, 30, 450, 0, 10},
                      // Sample 500 shifted the window: labels from (500 - 450) / 10 s.
                      FillCase{"100", 501, 51, 450, 5, 10},
                      // A repaint between two shifts keeps the labels of the last shift.
                      FillCase{"100", 520, 70, 450, 5, 10}, FillCase{"100", 551, 101, 450, 10, 10},
                      FillCase{"200", 300, 0, 300, 0, 20},
                      // 200 ms: (2 · 500 - 900) / 10 s, 20 s per 100 pixels.
                      FillCase{"200", 501, 51, 450, 10, 20}));

TEST_F(LiveGraphTest, SampleFiveHundredShiftsTheWindowAndContinuesAtItsRightEnd) {
    Open();
    DrawSamples(500);
    Surface().Clear();
    view->RefreshLiveGraph();  // sample 500

    const auto fills = CallsOf(Surface(), DrawKind::Fill);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0]->rect, (platform::Rect{kLeft - 1, 5 * kCy - 1, kLeft + 501, 30 * kCy}));
    const auto traces = PolylinesIn(Surface(), kRed);
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_EQ(traces[0]->points, Window(50, 450));
    EXPECT_EQ(TextsOnRow(Surface(), kLabelY), Labels(5, 10));
    // The new segment ends at column 449, from the value of sample 499.
    const DrawCall& segment = Surface().Calls().back();
    ASSERT_EQ(segment.kind, DrawKind::Line);
    EXPECT_EQ(segment.state.pen.color, kRed);
    EXPECT_EQ(segment.points, (std::vector<platform::Point>{PointOf(448, 499), PointOf(449, 500)}));
}

TEST_F(LiveGraphTest, SegmentsRunFromTheTimeAxisAlongTheSamples) {
    Open();
    Surface().Clear();
    DrawSamples(3);
    std::vector<std::vector<platform::Point>> segments;
    for (const DrawCall* call : CallsOf(Surface(), DrawKind::Line)) {
        if (call->state.pen.color == kRed)
            segments.push_back(call->points);
    }
    EXPECT_EQ(segments,
              (std::vector<std::vector<platform::Point>>{{{kLeft, kBottom}, PointOf(1, 0)},
                                                         {PointOf(0, 0), PointOf(1, 1)},
                                                         {PointOf(1, 1), PointOf(2, 2)}}));
}

TEST_F(LiveGraphTest, StartBeginsAtTheLeftEdgeAgain) {
    Open();
    DrawSamples(700);
    doc->OnMonitorStart();
    EXPECT_EQ(view->m_nDrawIndex, 0);
    Surface().Clear();
    view->RefreshLiveGraph();
    const auto lines = CallsOf(Surface(), DrawKind::Line);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()->points.front(), (platform::Point{kLeft, kBottom}));
}

TEST_F(LiveGraphTest, TheMapCellReadoutFollowsEachSample) {
    for (int k = 0; k < 20; ++k) {
        doc->m_axisA.awRpm[k] = static_cast<std::uint16_t>(500 * (k + 1));
        doc->m_axisA.awLoad[k] = static_cast<std::uint16_t>(10 * (k + 1));
    }
    doc->m_awSample[0][0] = 1800;  // between 1750 and 2250: rpm cell 4
    doc->m_awSample[1][0] = 56;    // between 55 and 65: load cell 6
    Open();
    Surface().Clear();
    view->RefreshLiveGraph();
    const DrawCall* rpm = LastTextAt(Surface(), {5 * kCx, 55 * kCy / 2});
    ASSERT_NE(rpm, nullptr);
    EXPECT_EQ(rpm->text, "回転 =  4");
    const DrawCall* load = LastTextAt(Surface(), {15 * kCx, 55 * kCy / 2});
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->text, "負荷 =  6");
}

}  // namespace

namespace {

using namespace graphtest;

class OnlineLayoutTest : public GraphTest {
protected:
    OnlineLayoutTest() { doc->m_wRecordLen = 30; }  // the layout the connect read
};

TEST_F(OnlineLayoutTest, TheScrollAreaIsTheGraphWithAPageOfTheWindowAndALineOfACell) {
    Open();
    EXPECT_EQ(Peer().TotalSize(), (platform::Size{8 * kCx + 500, 32 * kCy}));
    EXPECT_EQ(Peer().PageSize(), (platform::Size{800, 600}));
    EXPECT_EQ(Peer().LineSize(), (platform::Size{kCx, kCy}));
}

TEST_F(OnlineLayoutTest, PauseShowsThePauseMarkUntilRecordingGoesOn) {
    Open();
    doc->OnMonitorStart();
    Surface().Clear();
    doc->OnMonitorPause();
    const DrawCall* mark = LastTextAt(Surface(), {18 * kCx, 3 * kCy});
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->text, "一時停止");
    Draw();
    EXPECT_NE(LastTextAt(Surface(), {18 * kCx, 3 * kCy}), nullptr) << "a repaint keeps it";
    doc->OnMonitorPause();
    Draw();
    EXPECT_EQ(LastTextAt(Surface(), {18 * kCx, 3 * kCy}), nullptr);
}

TEST_F(OnlineLayoutTest, TheFrameIsTitledWithTheUnit) {
    doc->m_strEngineCode = "M00V0-01";
    Open();
    Draw();
    EXPECT_EQ(frame.GetWindowText(), "Monitor Mode - M00V0-01");
}

}  // namespace
