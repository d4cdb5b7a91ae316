// Playing a log back on the monitor graph: the time scale, the scroll range
// that stands for the log, the cursor, the marker and the zooms, the display
// position, the keys, the context menu and the wheel. Logs are built here:
// channel 0 reads 2 × the sample's index.

#include "monitor/TimeScale.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/monitor/graph_fixture.h"

namespace {

using namespace graphtest;

// The span is in seconds and the sampling interval in milliseconds, so a span of 300 at 100 holds
// 3000 samples. Spread over the graph's 500 pixels, that is 6 samples a pixel.
struct ScaleCase {
    float span;
    float sampling;
    TimeScaleSteps expected;
};

class TimeScaleTest : public ::testing::TestWithParam<ScaleCase> {};

// In each case at least one of the two ratios is 1: a long span packs several samples into a
// pixel, a short one spreads a sample over several pixels. At 200 ms, 25 s hold 125 samples, so
// each gets 500 / 125 = 4 pixels and the trace has 125 points.
TEST_P(TimeScaleTest, AtMost500PointsAndWholePixelsPerSampleBelow) {
    const ScaleCase& c = GetParam();
    const TimeScaleSteps steps = TimeScale(c.span, c.sampling);
    EXPECT_FLOAT_EQ(steps.samplesPerPixel, c.expected.samplesPerPixel);
    EXPECT_FLOAT_EQ(steps.pixelsPerSample, c.expected.pixelsPerSample);
    EXPECT_FLOAT_EQ(steps.points, c.expected.points);
}

INSTANTIATE_TEST_SUITE_P(Spans, TimeScaleTest,
                         ::testing::Values(ScaleCase{300, 100, {6, 1, 500}},
                                           ScaleCase{50, 100, {1, 1, 500}},
                                           // 10 samples of 50 pixels each.
                                           ScaleCase{1, 100, {1, 50, 10}},
                                           ScaleCase{25, 200, {1, 4, 125}},
                                           ScaleCase{6000, 100, {120, 1, 500}}));

struct LabelCase {
    float span;
    float start;
    std::vector<std::string> labels;
};

class TimeLabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(TimeLabelTest, WholeSecondsForSpansOfFiveSecondSteps) {
    const LabelCase& c = GetParam();
    std::vector<std::string> labels;
    for (int i = 0; i < 6; ++i)
        labels.push_back(TimeLabelText(c.span, c.start, i));
    EXPECT_EQ(labels, c.labels);
}

INSTANTIATE_TEST_SUITE_P(
    Spans, TimeLabelTest,
    ::testing::Values(LabelCase{300, 0, {"0", "60", "120", "180", "240", "300"}},
                      LabelCase{25, 0, {"0", "5", "10", "15", "20", "25"}},
                      LabelCase{12.5f, 0, {"0.0", "2.5", "5.0", "7.5", "10.0", "12.5"}},
                      LabelCase{12.5f, 20, {"20.0", "22.5", "25.0", "27.5", "30.0", "32.5"}},
                      LabelCase{6.25f, 0, {"0.0", "1.2", "2.5", "3.8", "5.0", "6.2"}}));

class PlaybackTest : public GraphTest {
protected:
    // Zooms to the span with the left edge at the scroll x, as a zoom
    // command does, and draws until the zoom is applied.
    void ZoomTo(float span, int scrollX) {
        view->m_fZoomSpan = span;
        view->m_ptPendingScroll = {scrollX, 0};
        // State 1 marks a zoom as requested but not yet applied. The span and the scroll position
        // are stored first because the draw passes that follow take them up; once settled, the
        // state is no longer 1.
        view->m_nZoomState = 1;
        doc->UpdateAllViews(nullptr, 0);
        Settle();
    }

    // Runs the draw passes a command asked for.
    void Settle() {
        // Work already queued runs first and its drawing is thrown away, so the surface then holds
        // only what the last pass drew. Tests that expect exactly one red polyline depend on this.
        toolkit.RunUntilIdle();
        Surface().Clear();
        view->RunDrawPass();
        toolkit.RunUntilIdle();
    }

    // The fatal assertion leaves only this helper, not the calling test, so a command that is not
    // routed fails the test but the caller's later checks still run.
    void Command(int id) {
        ASSERT_TRUE(view->RouteCommand(id));
        Settle();
    }

    // The x counts from the graph's left edge, while the view's handler takes window coordinates,
    // hence the added kLeft.
    void MoveMouseTo(int graphX) { view->OnMouseMove(0, {kLeft + graphX, 100}); }
};

TEST_F(PlaybackTest, AWholeLogFitsTheGraphAtFirst) {
    UseLog(3000);
    Open();
    Settle();
    EXPECT_FLOAT_EQ(view->m_fSpan, 300);
    // The 8 cells beside the 500 graph pixels are the 96 in the width cases below, 12 pixels a
    // cell.
    EXPECT_EQ(Peer().TotalSize(), (platform::Size{500 + 8 * kCx, 32 * kCy}));
    EXPECT_EQ(TextsOnRow(Surface(), kLabelY),
              (std::vector<std::string>{"0", "60", "120", "180", "240", "300"}));
    // 500 points, every sixth sample; the last sample of the log lies on the axis.
    const auto traces = PolylinesIn(Surface(), kRed);
    ASSERT_EQ(traces.size(), 1u);
    ASSERT_EQ(traces[0]->points.size(), 500u);
    // Point 1 is sample 6, which reads 2 × 6 = 12 on a scale of 10000. Point 499 is sample 499 × 6
    // = 2994.
    EXPECT_EQ(traces[0]->points[1], (platform::Point{kLeft + 1, YOf(12, 10000)}));
    EXPECT_EQ(traces[0]->points[499], (platform::Point{kLeft + 499, YOf(2 * 2994, 10000)}));
}

struct WidthCase {
    int samples;
    float span;
    int width;
};

// PlaybackTest already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second base.
class ScrollWidthTest : public PlaybackTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(ScrollWidthTest, TheScrollRangeStandsForTheLog) {
    const WidthCase& c = GetParam();
    UseLog(c.samples);
    Open();
    ZoomTo(c.span, 0);
    EXPECT_EQ(Peer().TotalSize().cx, c.width);
}

// The width is the samples times the pixels per sample, or divided by the samples per pixel, plus
// 96. For 3000 samples, 150 s gives 3 samples a pixel and 1000 pixels, while 1 s would give 3000 ×
// 50 = 150000 and meets the cap. For 60000 samples at 25 s the reduced range of 30250 samples
// would still need 60500 pixels, so it is capped too.
INSTANTIATE_TEST_SUITE_P(
    Logs, ScrollWidthTest,
    ::testing::Values(WidthCase{3000, 300, 500 + 96}, WidthCase{3000, 150, 1000 + 96},
                      // 25 s at 100 ms: 2 pixels a sample.
                      WidthCase{3000, 25, 6000 + 96},
                      // Capped at 30000 pixels beside the 8 cells.
                      WidthCase{3000, 1, 30000 + 96},
                      // 30000 samples and more: a range of n / 2 + 250 samples.
                      WidthCase{40000, 4000, 20250 / 80 + 96},
                      WidthCase{60000, 300, 30250 / 6 + 96}, WidthCase{60000, 25, 30000 + 96},
                      WidthCase{60000, 6000, 30250 / 120 + 96}));

TEST_F(PlaybackTest, ZoomInKeepsTheMarkersSampleAndStopsAtOneSecond) {
    UseLog(3000);
    Open();
    Settle();
    view->m_nMarkerX = 50;  // sample 300 at 6 samples a pixel
    Command(cmdid::kZoomIn);
    EXPECT_FLOAT_EQ(view->m_fSpan, 150);
    // The marker's sample becomes the left edge: sample 300 at 3 samples a pixel is x 100, and at
    // 100 ms it is 30 s. The marker's x counts from the start of the log, not from the visible
    // edge, so it equals the scroll position here.
    EXPECT_EQ(view->ScrollPosition().x, 100);
    EXPECT_FLOAT_EQ(view->m_fStartTime, 30);
    EXPECT_EQ(view->m_nMarkerX, 100);
    // Halving from 150 s would pass below one second at the eighth step, so the remaining steps
    // check that the span stays at 1 and the left edge stays at 30 s.
    for (int i = 0; i < 12; ++i)
        Command(cmdid::kZoomIn);
    EXPECT_FLOAT_EQ(view->m_fSpan, 1);
    EXPECT_FLOAT_EQ(view->m_fStartTime, 30);
    // Ten samples of 50 pixels.
    const auto traces = PolylinesIn(Surface(), kRed);
    ASSERT_EQ(traces.size(), 1u);
    ASSERT_EQ(traces[0]->points.size(), 10u);
    EXPECT_EQ(traces[0]->points[1].x - traces[0]->points[0].x, 50);
}

TEST_F(PlaybackTest, ZoomOutAndResetStopAtTheWholeLog) {
    UseLog(3000);
    Open();
    ZoomTo(100, 0);
    Command(cmdid::kZoomOut);
    EXPECT_FLOAT_EQ(view->m_fSpan, 200);
    // Doubling 200 would give 400 s, more than the 300 s the log lasts, so the span stops at the
    // log's length.
    Command(cmdid::kZoomOut);
    EXPECT_FLOAT_EQ(view->m_fSpan, 300);
    ZoomTo(10, 500);
    Command(cmdid::kZoomReset);
    EXPECT_FLOAT_EQ(view->m_fSpan, 300);
    EXPECT_EQ(view->ScrollPosition().x, 0);
}

TEST_F(PlaybackTest, ADragOfMoreThanASecondZoomsToIt) {
    UseLog(3000);
    Open();
    ZoomTo(50, 0);  // one sample a pixel
    MoveMouseTo(100);
    EXPECT_EQ(view->m_nCursorSample, 100);
    view->OnLButtonDown(0, {kLeft + 100, 100});
    EXPECT_EQ(view->m_nMarkerX, 100);

    // 10.0 s to 10.5 s does nothing.
    MoveMouseTo(105);
    // The marker set by the button press stays at 100 after this refused drag, which lets the next
    // release measure from it without another press.
    view->OnLButtonUp(0, {kLeft + 105, 100});
    EXPECT_NE(view->m_nZoomState, 1);

    // 10 s to 40 s: a span of 30 s from the marker, 500 · 10 / 30 pixels in.
    MoveMouseTo(400);
    view->OnLButtonUp(0, {kLeft + 400, 100});
    EXPECT_EQ(view->m_nZoomState, 1);
    EXPECT_FLOAT_EQ(view->m_fZoomSpan, 30);
    // 5000 / 30 = 166.67 is cut to 166, so the left edge lands at 166 × 30 / 500 = 9.96 s and not
    // exactly at 10. The start time is therefore compared with a tolerance.
    EXPECT_EQ(view->m_ptPendingScroll.x, 166);
    Settle();
    EXPECT_FLOAT_EQ(view->m_fSpan, 30);
    EXPECT_EQ(view->ScrollPosition().x, 166);
    EXPECT_NEAR(view->m_fStartTime, 10, 0.15);  // within a sample
}

// Released at 100 with the marker at 400, the drag would give a span of −30 s; no zoom may be
// requested for it.
TEST_F(PlaybackTest, ADragToTheLeftDoesNothing) {
    UseLog(3000);
    Open();
    ZoomTo(50, 0);
    MoveMouseTo(400);
    view->OnLButtonDown(0, {kLeft + 400, 100});
    MoveMouseTo(100);
    view->OnLButtonUp(0, {kLeft + 100, 100});
    EXPECT_NE(view->m_nZoomState, 1);
}

TEST_F(PlaybackTest, TheCursorShowsItsSampleInTheChannelList) {
    UseLog(3000);
    Open();
    Settle();
    // Cleared so that the time text found below can only come from the mouse move.
    ListSurface().Clear();
    MoveMouseTo(100);
    // Pixel 100 at 6 samples a pixel is sample 600, or 60.0 s at 100 ms. The cursor's x, unlike
    // the marker's, includes the offset kLeft.
    EXPECT_EQ(view->m_nCursorSample, 600);
    EXPECT_EQ(view->m_nCursorX, kLeft + 100);
    EXPECT_NE(LastTextAt(ListSurface(), {5 * kCx, 3}), nullptr);
    EXPECT_EQ(LastTextAt(ListSurface(), {5 * kCx, 3})->text, "  60.0 sec");
    // The line moved: the old column is inverted back, the new one drawn.
    const auto inverts = CallsOf(Surface(), DrawKind::Invert);
    // Inverting a column twice restores it, so a move needs one inversion at the old place and one
    // at the new. The last one must be the new column, one pixel wide and as high as the graph.
    ASSERT_GE(inverts.size(), 2u);
    EXPECT_EQ(inverts.back()->rect, (platform::Rect{kLeft + 100, 5 * kCy, kLeft + 101, 25 * kCy}));
    // The right edge of the graph is the log's last sample, not beyond it.
    MoveMouseTo(500);
    // 500 × 6 would be sample 3000, one past the last index, so the cursor is held at 2999.
    EXPECT_EQ(view->m_nCursorSample, 2999);
}

TEST_F(PlaybackTest, DisplayPositionRefusesWhatIsNotATimeAndMovesToOne) {
    UseLog(3000);
    Open();
    ZoomTo(50, 0);
    std::string preset;
    for (const char* typed : {"abc", "-5"}) {
        toolkit.ExpectDialog(resid::kDisplayPositionDialog, [&, typed](platform::Dialog& dialog) {
            preset = dialog.GetItemText(ctlid::displaypos::kStartEdit);
            dialog.SetItemText(ctlid::displaypos::kStartEdit, typed);
            dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
            return platform::kIdOk;
        });
        toolkit.ExpectMessageBox(platform::kIdOk, "不正な入力がされました。入力し直してください。");
        Command(cmdid::kDisplayPosition);
        EXPECT_EQ(toolkit.PendingMessageBoxes(), 0) << typed;
        // The dialog opens on the present start time. The second round finds "0.0" again, so the
        // refused "abc" was not kept.
        EXPECT_EQ(preset, "0.0");
        EXPECT_EQ(view->ScrollPosition().x, 0);
        EXPECT_FLOAT_EQ(view->m_fSpan, 50);
    }

    toolkit.ExpectDialog(resid::kDisplayPositionDialog, [](platform::Dialog& dialog) {
        dialog.SetItemText(ctlid::displaypos::kStartEdit, "20");
        dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
        return platform::kIdOk;
    });
    Command(cmdid::kDisplayPosition);
    Settle();
    // 20 s are 200 samples at one pixel each. Only the position moves; the span stays at 50 s.
    EXPECT_EQ(view->ScrollPosition().x, 200);
    EXPECT_FLOAT_EQ(view->m_fStartTime, 20);
    EXPECT_FLOAT_EQ(view->m_fSpan, 50);
}

TEST_F(PlaybackTest, ArrowKeysOfACompressedLogStepByTheDisplayRange) {
    UseLog(40000);
    doc->m_strDisplayRange = "25";
    Open();
    // The range text takes effect only through this call, which needs the view that Open creates.
    // With 40000 samples, 25 s at 2 pixels a sample would need 20250 × 2 = 40500 pixels, so the
    // width is at its cap.
    view->ApplyDisplayRange();
    doc->UpdateAllViews(nullptr, 0);
    Settle();
    EXPECT_FLOAT_EQ(view->m_fSpan, 25);
    EXPECT_EQ(Peer().TotalSize().cx, 30000 + 96);
    view->ScrollToPosition({1000, 0});
    Settle();

    // Each check goes on from the position the last key left: Left takes 50 pixels off, Right with
    // Shift adds 250, five times as much.
    view->OnKeyDown(platform::key::kLeft, 1, 0);
    EXPECT_EQ(view->ScrollPosition().x, 950);
    toolkit.SetKeyHeld(platform::key::kShift, true);
    view->OnKeyDown(platform::key::kRight, 1, 0);
    EXPECT_EQ(view->ScrollPosition().x, 1200);
    // Shift is read from the toolkit's held keys, not from the arguments of OnKeyDown, so it stays
    // down until released here and would otherwise still be held for Up and Down.
    toolkit.SetKeyHeld(platform::key::kShift, false);
    // Up and Down move along the time axis.
    view->OnKeyDown(platform::key::kUp, 1, 0);
    EXPECT_EQ(view->ScrollPosition().x, 1205);
    view->OnKeyDown(platform::key::kDown, 1, 0);
    EXPECT_EQ(view->ScrollPosition().x, 1200);
}

TEST_F(PlaybackTest, ArrowKeysOfAShortLogStepByPixels) {
    UseLog(3000);
    Open();
    ZoomTo(50, 1000);
    view->OnKeyDown(platform::key::kLeft, 1, 0);
    // A plain step is 100 pixels, a fifth of the graph; with Shift it is 500, the graph's whole
    // width.
    EXPECT_EQ(view->ScrollPosition().x, 900);
    toolkit.SetKeyHeld(platform::key::kShift, true);
    view->OnKeyDown(platform::key::kRight, 1, 0);
    EXPECT_EQ(view->ScrollPosition().x, 1400);
}

TEST_F(PlaybackTest, TheWheelDoesNothing) {
    UseLog(3000);
    Open();
    ZoomTo(50, 300);
    // Both views report the wheel as handled, yet neither position nor span may change. Settling
    // before the checks lets any queued zoom or scroll take effect and be seen.
    EXPECT_TRUE(view->OnMouseWheel(0, -120, {kLeft + 10, 100}));
    EXPECT_TRUE(list->OnMouseWheel(0, 120, {10, 10}));
    Settle();
    EXPECT_EQ(view->ScrollPosition().x, 300);
    EXPECT_FLOAT_EQ(view->m_fSpan, 50);
}

TEST_F(PlaybackTest, TheContextMenuIsTheZoomMenu) {
    UseLog(3000);
    Open();
    Settle();
    std::vector<int> offered;
    // The script's return value stands for the item picked from the menu.
    toolkit.ExpectPopupMenu([&](const platform::MenuItem& popup) {
        for (const platform::MenuItem& item : popup.children)
            offered.push_back(item.command);
        return cmdid::kZoomIn;
    });
    view->OnContextMenu({300, 300});
    EXPECT_EQ(offered, (std::vector<int>{cmdid::kZoomOut, cmdid::kZoomIn, cmdid::kDisplayPosition,
                                         cmdid::kZoomReset}));
    // Nothing is settled after the menu, so the zoom is still pending: the requested span is 150
    // while the state is 1.
    EXPECT_EQ(view->m_nZoomState, 1);
    EXPECT_FLOAT_EQ(view->m_fZoomSpan, 150);
}

TEST_F(PlaybackTest, AnEmptyLogDrawsNoTraceAndIgnoresTheZooms) {
    UseLog(0);
    Open();
    Settle();
    EXPECT_TRUE(PolylinesIn(Surface(), kRed).empty());
    for (int command :
         {cmdid::kZoomIn, cmdid::kZoomOut, cmdid::kZoomReset, cmdid::kDisplayPosition})
        Command(command);
    view->OnLButtonDown(0, {kLeft + 10, 100});
    view->OnLButtonUp(0, {kLeft + 300, 100});
    // Commands and drag alike must leave the zoom state at 0, and the display position command
    // must return without opening its dialog, for which no answer is scripted.
    EXPECT_EQ(view->m_nZoomState, 0);
    EXPECT_TRUE(toolkit.DialogRuns().empty());
}

struct CommandStateCase {
    int mode;
    int command;
    bool enabled;
};

class MonitorCommandStateTest : public PlaybackTest,
                                public ::testing::WithParamInterface<CommandStateCase> {};

TEST_P(MonitorCommandStateTest, ZoomAndFileCommandsByMode) {
    const CommandStateCase& c = GetParam();
    // The mode is set before the view is opened, so the view is created in the mode under test.
    app.m_nOperatingMode = c.mode;
    Open();
    platform::CommandUi ui(c.command);
    // Routing must find a handler even where the command ends up disabled; the enabled state is a
    // separate check.
    ASSERT_TRUE(view->RouteUpdate(ui));
    EXPECT_EQ(ui.Enabled(), c.enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, MonitorCommandStateTest,
    ::testing::Values(CommandStateCase{ModeLogFile, cmdid::kZoomIn, true},
                      CommandStateCase{ModeOnline, cmdid::kZoomIn, false},
                      CommandStateCase{ModeLogFile, cmdid::kTextOut, true},
                      CommandStateCase{ModeOnline, cmdid::kTextOut, false},
                      CommandStateCase{ModeOnline, platform::cmd::kFileNew, false},
                      CommandStateCase{ModeLogFile, platform::cmd::kFileNew, true},
                      CommandStateCase{ModeLogFile, cmdid::kAnalogChannel, false},
                      CommandStateCase{ModeOnline, cmdid::kFuelSetting, false}));

}  // namespace
