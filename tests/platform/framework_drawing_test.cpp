#include "platform/message_box.h"
#include "tests/platform/framework_fixtures.h"

namespace framework_test {
namespace {

using headless::DrawCall;
using headless::DrawKind;

class DrawingTest : public FrameworkTest {
protected:
    DrawingTest() {
        NewDocument();
        view = ActiveView(mainFrame->MDIGetActive());
        toolkit.RunUntilIdle();  // the first pass of the new view
        view->passes = 0;
        Surface().Clear();
    }

    headless::RecordingSurface& Surface() { return headless::HeadlessToolkit::SurfaceOf(*view); }

    std::vector<DrawCall> TextCalls() {
        std::vector<DrawCall> texts;
        for (const DrawCall& call : Surface().Calls()) {
            if (call.kind == DrawKind::Text)
                texts.push_back(call);
        }
        return texts;
    }

    TestView* view = nullptr;
};

TEST_F(DrawingTest, InvalidationsBeforeThePassRunCoalesceIntoOnePass) {
    view->Invalidate();
    view->Invalidate();
    EXPECT_EQ(view->passes, 0);  // deferred to the event loop
    toolkit.RunUntilIdle();
    EXPECT_EQ(view->passes, 1);
}

TEST_F(DrawingTest, InvalidationsDuringAPassCauseExactlyOneMorePass) {
    view->draw = [this](Canvas&) {
        if (view->passes == 1) {
            view->Invalidate();
            view->Invalidate();
        }
    };
    view->Invalidate();
    toolkit.RunUntilIdle();
    EXPECT_EQ(view->passes, 2);
}

TEST_F(DrawingTest, PassErasesToWhiteThenDrawsWithTheScrollPositionAsOrigin) {
    view->SetScrollSizes({2000, 2000});
    view->ScrollToPosition({30, 40});
    view->draw = [](Canvas& canvas) { canvas.TextOut(100, 100, "x"); };
    toolkit.RunUntilIdle();

    const auto& calls = Surface().Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, DrawKind::Fill);
    EXPECT_EQ(calls[0].rect, (Rect{0, 0, 800, 600}));
    EXPECT_EQ(calls[0].color, Rgb(255, 255, 255));
    EXPECT_EQ(calls[1].points, (std::vector<Point>{{70, 60}}));
    EXPECT_EQ(Surface().PresentCount(), 1);
}

TEST_F(DrawingTest, ScrollPositionStaysWithinTheScrollRange) {
    view->SetScrollSizes({1000, 500});
    view->ScrollToPosition({5000, 300});
    EXPECT_EQ(view->ScrollPosition(), (Point{200, 0}));  // 1000 - 800 wide, 500 fits in 600
}

// While a pass waits in a modal box, a timer draws through a window canvas;
// each canvas keeps its own state and the pass is not entered again.
TEST_F(DrawingTest, WindowCanvasDrawsWithItsOwnStateWhileAPassWaitsInABox) {
    const Font passFont{"Arial", -20};
    const Font timerFont{"System", -12};
    const Pen timerPen{PenStyle::Dash, 2, Rgb(255, 0, 0)};
    view->draw = [&](Canvas& canvas) {
        if (view->passes > 1)
            return;
        canvas.SelectFont(passFont);
        canvas.TextOut(0, 0, "before");
        MessageBox(view, "wait", "QV-ORX", mb::kOk);
        canvas.TextOut(0, 20, "after");
    };
    view->timer = [&](int) {
        auto dc = view->GetDC();
        ASSERT_NE(dc, nullptr);
        dc->SelectFont(timerFont);
        dc->SelectPen(timerPen);
        dc->TextOut(5, 5, "tick");
        dc->MoveTo(0, 0);
        dc->LineTo(10, 0);
        view->Invalidate();
    };
    ASSERT_EQ(view->SetTimer(1, 100), 1);
    toolkit.ExpectMessageBox([&](const headless::MessageBoxShown&) {
        toolkit.AdvanceTime(100);
        EXPECT_EQ(view->passes, 1) << "a timer must not start a pass inside the waiting one";
        return kIdOk;
    });

    view->Invalidate();
    toolkit.RunUntilIdle();

    const auto texts = TextCalls();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "before");
    EXPECT_EQ(texts[1].text, "tick");
    EXPECT_EQ(texts[1].state.font, timerFont);
    EXPECT_EQ(texts[2].text, "after");
    EXPECT_EQ(texts[2].state.font, passFont);
    EXPECT_EQ(texts[2].state.pen, Pen{});
    EXPECT_EQ(view->passes, 2) << "the timer's invalidation makes one more pass";
}

TEST_F(DrawingTest, CanvasKeepsCurrentPositionAndTranslatesByTheWindowOrigin) {
    auto dc = view->GetDC();
    dc->SetWindowOrigin({10, 20});
    dc->MoveTo(15, 25);
    dc->LineTo(40, 25);
    dc->LineTo(40, 50);
    const Point polyline[] = {{10, 20}, {11, 21}};
    dc->Polyline(polyline);
    dc->Rectangle({10, 20, 30, 40});

    EXPECT_EQ(dc->CurrentPosition(), (Point{40, 50}));
    const auto& calls = Surface().Calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].points, (std::vector<Point>{{5, 5}, {30, 5}}));
    EXPECT_EQ(calls[1].points, (std::vector<Point>{{30, 5}, {30, 30}}));
    EXPECT_EQ(calls[2].points, (std::vector<Point>{{0, 0}, {1, 1}}));
    EXPECT_EQ(calls[3].rect, (Rect{0, 0, 20, 20}));
}

TEST_F(DrawingTest, WindowCanvasShowsWhatItDrewWhenReleased) {
    {
        auto dc = view->GetDC();
        dc->TextOut(0, 0, "x");
        EXPECT_EQ(Surface().PresentCount(), 0);
    }
    EXPECT_EQ(Surface().PresentCount(), 1);
}

TEST_F(DrawingTest, HeadlessTextMeasuresHalfTheHeightPerCp932Byte) {
    struct Case {
        int height;
        const char* text;
        Size expected;
    };
    const Case cases[] = {
        {-12, "あ", {12, 12}},
        {-12, "ab", {12, 12}},
        {0, "ｱｲ", {16, 16}},  // half-width katakana: one byte each; default height 16
        {14, "QVあ", {28, 14}},
    };
    auto dc = view->GetDC();
    for (const Case& c : cases) {
        dc->SelectFont(Font{"ＭＳ Ｐゴシック", c.height});
        EXPECT_EQ(dc->GetTextExtent(c.text), c.expected) << c.text;
    }
}

TEST_F(DrawingTest, ViewWithoutWindowHasNoCanvasAndNoTimers) {
    TestView loose;
    EXPECT_EQ(loose.GetDC(), nullptr);
    EXPECT_EQ(loose.SetTimer(1, 100), 0);
    loose.Invalidate();
    toolkit.RunUntilIdle();
    EXPECT_EQ(loose.passes, 0);
}

TEST_F(DrawingTest, TimerWithAnExistingIdIsRestartedWithTheNewPeriod) {
    std::vector<std::uint64_t> firedAt;
    view->timer = [&](int) { firedAt.push_back(toolkit.Clock().NowMs()); };
    const std::uint64_t start = toolkit.Clock().NowMs();
    view->SetTimer(1, 100);
    view->SetTimer(1, 250);
    toolkit.AdvanceTime(600);
    EXPECT_EQ(firedAt, (std::vector<std::uint64_t>{start + 250, start + 500}));
    EXPECT_EQ(toolkit.ActiveTimerCount(), 1);
}

TEST_F(DrawingTest, TimersFireInTimeOrderAndStopWithTheirView) {
    std::vector<int> fired;
    view->timer = [&](int id) { fired.push_back(id); };
    view->SetTimer(1, 300);
    view->SetTimer(2, 200);
    toolkit.AdvanceTime(600);
    // 200, 300, 400, then both at 600: the older timer first.
    EXPECT_EQ(fired, (std::vector<int>{2, 1, 2, 1, 2}));

    EXPECT_TRUE(view->KillTimer(2));
    EXPECT_FALSE(view->KillTimer(2));
    mainFrame->MDIGetActive()->OnClose();  // the view goes
    EXPECT_EQ(toolkit.ActiveTimerCount(), 0);
}

// A long task that handles events while it waits (a run on the link) lets
// the timers that came due fire, as a real event loop does; a timer never
// fires again inside its own handler.
TEST_F(DrawingTest, TimersDueDuringALongTaskFireWhenItHandlesEvents) {
    std::vector<std::uint64_t> firedAt;
    const std::uint64_t start = toolkit.Clock().NowMs();
    view->timer = [&](int) {
        firedAt.push_back(toolkit.Clock().NowMs() - start);
        if (firedAt.size() == 1) {
            // The first handler waits 150 ms itself and handles events once.
            toolkit.Clock().Wait(150);
            toolkit.ProcessPendingEvents();
        }
    };
    view->SetTimer(1, 100);
    // A task waits 250 ms of its own, handling events every 50 ms.
    for (int step = 0; step < 5; ++step) {
        toolkit.Clock().Wait(50);
        toolkit.ProcessPendingEvents();
    }
    // Due at 100; late once its handler ended at 250, it fires at the next
    // handling of events (300), then every 100 ms again.
    EXPECT_EQ(firedAt, (std::vector<std::uint64_t>{100, 300, 400}));
    toolkit.AdvanceTime(100);
    EXPECT_EQ(firedAt, (std::vector<std::uint64_t>{100, 300, 400, 500}));
}

TEST_F(DrawingTest, TimerThatCannotBeMadeReportsZero) {
    toolkit.FailNextTimer();
    EXPECT_EQ(view->SetTimer(1, 100), 0);
    EXPECT_EQ(view->SetTimer(1, 100), 1);
}

TEST_F(DrawingTest, PassPostedForAViewThatWentDoesNothing) {
    view->Invalidate();
    mainFrame->MDIGetActive()->OnClose();
    toolkit.RunUntilIdle();  // must not touch the destroyed view
    EXPECT_TRUE(mainFrame->Children().empty());
}

}  // namespace
}  // namespace framework_test
