/*
 * Takes a map view through creation, drawing, updating, activation and destruction, and checks
 * what it leaves behind: calls on a recording surface, the frame caption, timers, message boxes
 * and flags in the application and document objects. A test puts its inputs into app and doc,
 * creates the view with Open(), paints it with Draw() and then searches the recorded calls by
 * text, position or kind. Order matters around Open(): creation clears the trace flag, so a test
 * that needs a running trace sets it afterwards.
 */
#include <gtest/gtest.h>

#include "mapview/MapKinds.h"
#include "mapview_fixture.h"
#include "platform/message_box.h"

namespace maptest {
namespace {

using platform::Point;

constexpr char kTitle[] = "ＭＡＰ　ＳＥＴＴＩＮＧ　ＭＯＤＥ";
// The three trace texts are each five full-width characters, filled up with ideographic blanks
// where needed. The comparisons are exact, so the blanks count.
constexpr char kTraceOff[] = "　　　　　";
constexpr char kTracing[] = "トレース中";
constexpr char kPaused[] = "一時停止　";

// The header line stands at half a row; the engine code at column 22, the
// data file or the trace state at column 28.
const Point kEngineCodeAt{22 * kCx, kCy / 2};
const Point kColumn28{28 * kCx, kCy / 2};

TEST_F(MapViewTest, TheViewKeepsTheOpenFlagAndEndsTheTraceFromCreationToDestruction) {
    app.m_bMapTrace = 1;
    Open();
    EXPECT_EQ(app.m_bFmapViewOpen, 1);
    EXPECT_EQ(app.m_bMapTrace, 0);

    // Both fields start at the opposite of the value expected below, so the checks can only pass
    // if destroying the view writes them.
    doc->m_bPollAllowed = 1;
    doc->m_nSaveKind = 0;
    view.reset();
    EXPECT_EQ(app.m_bFmapViewOpen, 0);
    EXPECT_EQ(doc->m_nSaveKind, 1);
    EXPECT_EQ(doc->m_bPollAllowed, 0) << "no timer may use the link without the map view";
}

TEST_F(MapViewTest, InitialStateIsTheFuelTableAtFortyFiveAndThirtyDegrees) {
    Open();
    EXPECT_EQ(view->m_nMapKind, MapKindFuelTable);
    // The angles are kept as step numbers: 3 for 45 and 2 for 30 degrees, which makes a step 15
    // degrees.
    EXPECT_EQ(view->m_nAngleH, 3);
    EXPECT_EQ(view->m_nAngleV, 2);
    EXPECT_EQ(view->m_nPaintedBlockCol, 1);
    EXPECT_EQ(view->m_nPaintedBlockRow, 1);
    EXPECT_EQ(view->m_nCellCol, 0);
    EXPECT_EQ(view->m_nCellRow, 0);
}

TEST_F(MapViewTest, SettingModeShowsTheFileInCaptionAndHeaderAndNoTraceState) {
    doc->m_strOpenPath = "/data/car.hd1";
    doc->m_strDataFile = "car.hd1";
    doc->m_strEngineCode = "ENG-1";
    app.m_bMapTrace = 1;
    Open();
    Draw();

    EXPECT_EQ(frame.GetWindowText(), "Setting Mode - [/data/car.hd1]");
    EXPECT_EQ(TextsAt(Surface(), kColumn28), std::vector<std::string>{"car.hd1"});
    EXPECT_EQ(TextsAt(Surface(), kEngineCodeAt), std::vector<std::string>{"ENG-1"});
    for (const char* state : {kTraceOff, kTracing, kPaused})
        EXPECT_EQ(FindText(Surface(), state), nullptr) << state;
    EXPECT_EQ(doc->m_bDataShown, 1);
    EXPECT_EQ(app.m_bMapTrace, 0) << "a drawing outside the online mode ends the trace";
    EXPECT_EQ(toolkit.ActiveTimerCount(), 0);
}

struct TraceStateCase {
    const char* name;
    int trace;
    int paused;
    const char* text;
};

class OnlineHeaderTest : public MapViewTest,
                         public ::testing::WithParamInterface<TraceStateCase> {};

TEST_P(OnlineHeaderTest, OnlineShowsTheEngineCodeAndTheTraceState) {
    const TraceStateCase& c = GetParam();
    app.m_nOperatingMode = ModeOnline;
    doc->m_strEngineCode = "ENG-2";
    Open();
    // Set only after Open(), which resets the trace flag; set earlier, the traced cases would draw
    // the blank text.
    app.m_bMapTrace = c.trace;
    view->m_bTracePaused = c.paused;
    Draw();

    EXPECT_EQ(frame.GetWindowText(), "Setting Mode - ENG-2");
    EXPECT_EQ(TextsAt(Surface(), kEngineCodeAt), std::vector<std::string>{"ENG-2"});
    EXPECT_EQ(TextsAt(Surface(), kColumn28), std::vector<std::string>{c.text});
    EXPECT_EQ(app.m_bMapTrace, c.trace);
}

// The pause flag counts only while the trace runs: trace 0 with pause 1 still gives the blank
// text, 1 with 1 gives the paused one.
const TraceStateCase kTraceStates[] = {
    {"TraceOff", 0, 0, kTraceOff},
    {"TraceOffWhilePaused", 0, 1, kTraceOff},
    {"Tracing", 1, 0, kTracing},
    {"Paused", 1, 1, kPaused},
};

// googletest appends the case name to the test name, so names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(States, OnlineHeaderTest, ::testing::ValuesIn(kTraceStates),
                         [](const auto& info) { return std::string(info.param.name); });

// Font heights are negative, which asks for a character height rather than a cell height. With
// kFontSize / 10 = 12 the title gets -15 and the rest -12, while m_nFontHeight keeps the title's
// size as a positive 15.
TEST_F(MapViewTest, TheTitleIsThreePixelsTallerThanTheDisplayFont) {
    Open();
    Draw();
    const DrawCall* title = FindText(Surface(), kTitle);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->points.front(), (Point{kCx, 2}));
    EXPECT_EQ(title->state.font.height, -(kFontSize / 10 + 3));
    EXPECT_EQ(title->state.font.face, "ＭＳ Ｐゴシック");
    EXPECT_EQ(view->m_nFontHeight, kFontSize / 10 + 3);
    // The rest is drawn in the display font.
    const DrawCall* header = LastTextAt(Surface(), kEngineCodeAt);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->state.font.height, -(kFontSize / 10));
    EXPECT_EQ(view->m_cxCell, kCx);
    EXPECT_EQ(view->m_cyRow, kCy);
}

TEST_F(MapViewTest, TheDisplayFontCarriesTheDocumentsStyle) {
    doc->m_nFontWeight = 700;
    doc->m_bFontItalic = 1;
    doc->m_bFontUnderline = 1;
    doc->m_bFontStrikeOut = 1;
    Open();
    Draw();
    const DrawCall* header = LastTextAt(Surface(), kEngineCodeAt);
    ASSERT_NE(header, nullptr);
    const platform::Font expected{"ＭＳ Ｐゴシック", -12, 700, true, true, true};
    EXPECT_EQ(header->state.font, expected);
}

// The shadow is the same rule moved 3 pixels right and 3 up. It has to be recorded first, because
// the black rule is painted over it.
TEST_F(MapViewTest, AGreyShadowLiesUnderTheBlackRuleBelowTheHeader) {
    Open();
    Draw();
    std::vector<const DrawCall*> rules;
    for (const DrawCall* line : CallsOf(Surface(), DrawKind::Line)) {
        // Lines are picked by their starting height alone; a third line starting at one of the two
        // heights fails the size check.
        if (line->points[0].y == 2 * kCy - 3 || line->points[0].y == 2 * kCy)
            rules.push_back(line);
    }
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0]->points, (std::vector<Point>{{kCx / 2 + 3, 2 * kCy - 3},
                                                    {47 * kCx + kCx / 2 + 3, 2 * kCy - 3}}));
    EXPECT_EQ(rules[0]->state.pen,
              (platform::Pen{platform::PenStyle::Solid, 3, platform::Rgb(170, 170, 170)}));
    EXPECT_EQ(rules[1]->points,
              (std::vector<Point>{{kCx / 2, 2 * kCy}, {47 * kCx + kCx / 2, 2 * kCy}}));
    EXPECT_EQ(rules[1]->state.pen,
              (platform::Pen{platform::PenStyle::Solid, 2, platform::Rgb(0, 0, 0)}));
}

TEST_F(MapViewTest, OnlineEveryDrawingRestartsTheOneTimer) {
    app.m_nOperatingMode = ModeOnline;
    Open();
    Draw();
    EXPECT_EQ(doc->m_nTimer, 1);
    EXPECT_EQ(toolkit.ActiveTimerCount(), 1);
    Draw();
    // A drawing that started a new timer without ending the old one would leave two running here.
    EXPECT_EQ(toolkit.ActiveTimerCount(), 1);
    // The timer has no work of its own.
    Surface().Clear();
    toolkit.AdvanceTime(1000);
    EXPECT_TRUE(Surface().Calls().empty());
}

TEST_F(MapViewTest, WithoutATimerTheDrawingEndsBeforeTheMapAndTheNextOneTriesAgain) {
    app.m_nOperatingMode = ModeOnline;
    doc->m_mapFuel[0] = 128;
    Open();
    // Work left over from Open() is finished first, so that the one failing timer meets the Draw()
    // below.
    toolkit.RunUntilIdle();
    toolkit.FailNextTimer();
    toolkit.ExpectMessageBox(platform::kIdOk, "タイマが使えません");
    Draw();

    ASSERT_EQ(toolkit.MessageBoxes().size(), 1u);
    EXPECT_EQ(toolkit.MessageBoxes()[0].style & 0xF0, platform::mb::kIconExclamation);
    EXPECT_EQ(doc->m_nTimer, 0);
    EXPECT_NE(FindText(Surface(), kTitle), nullptr);
    EXPECT_EQ(FindText(Surface(), "Cinj"), nullptr) << "nothing of the map is drawn";
    EXPECT_TRUE(TextsAt(Surface(), CellTextAt(0, 0)).empty());

    Draw();
    EXPECT_EQ(doc->m_nTimer, 1);
    // The failure held for one timer only. Raw 128 is (128 + 128) × 1000 / 256 = 1000 thousandths,
    // shown in the cell as 100.
    EXPECT_EQ(TextsAt(Surface(), CellTextAt(0, 0)).back(), "100");
}

TEST_F(MapViewTest, AnUpdateMeasuresTheCellAndSetsTheScrollExtent) {
    Open();
    toolkit.RunUntilIdle();
    view->m_cxCell = 0;
    view->m_cyRow = 0;
    view->OnUpdate(nullptr, 0);
    EXPECT_EQ(view->m_cxCell, kCx);
    EXPECT_EQ(view->m_cyRow, kCy);
    EXPECT_EQ(platform::headless::HeadlessToolkit::PeerOf(*view).TotalSize(),
              (platform::Size{45 * kCx, 35 * kCy}));
    Surface().Clear();
    toolkit.RunUntilIdle();
    EXPECT_NE(FindText(Surface(), kTitle), nullptr) << "and the view is drawn again";
}

// Hint 1 differs from the 0 above: no measuring, so the width stays at the 0 put in, and no
// repaint, so the surface stays empty after the idle run.
TEST_F(MapViewTest, TheLiveHintLeavesTheViewUntouched) {
    Open();
    toolkit.RunUntilIdle();
    view->m_cxCell = 0;
    Surface().Clear();
    view->OnUpdate(nullptr, 1);
    toolkit.RunUntilIdle();
    EXPECT_EQ(view->m_cxCell, 0);
    EXPECT_TRUE(Surface().Calls().empty());
}

TEST_F(MapViewTest, TheInitialUpdateEmptiesTheCopyBuffer) {
    Open();
    view->m_nCopyCols = 3;
    view->m_nCopyRows = 2;
    view->OnInitialUpdate();
    EXPECT_EQ(view->m_nCopyCols, 0);
    EXPECT_EQ(view->m_nCopyRows, 0);
}

// Records what the document hands its views.
class HintView : public platform::View {
public:
    void OnDraw(platform::Canvas&) override {}
    void OnUpdate(platform::View* sender, long hint) override {
        senders.push_back(sender);
        hints.push_back(hint);
    }
    std::vector<platform::View*> senders;
    std::vector<long> hints;
};

TEST_F(MapViewTest, ActivationSetsTheCaptionAndUpdatesEveryView) {
    app.m_nOperatingMode = ModeOnline;
    doc->m_strEngineCode = "ENG-3";
    HintView other;
    other.Attach(doc.get(), nullptr);
    Open();
    frame.SetWindowText("");
    view->OnActivateView(true, view.get(), nullptr);
    EXPECT_EQ(frame.GetWindowText(), "Setting Mode - ENG-3");
    // One entry in each list means one update, sent by the activation; opening the map view sent
    // this view none. The sender is null, so no view is left out.
    EXPECT_EQ(other.hints, std::vector<long>{0});
    EXPECT_EQ(other.senders, std::vector<platform::View*>{nullptr});
    EXPECT_EQ(view->m_cxCell, kCx) << "the map view itself measured its font again";
}

TEST_F(MapViewTest, PrintingWithoutAChosenPageIsRefused) {
    Open();
    toolkit.ExpectMessageBox(platform::kIdOk, "項目が選択されていません");
    EXPECT_FALSE(view->CheckPrintPages());
    EXPECT_EQ(toolkit.MessageBoxes().size(), 1u);

    view->m_nPrintPageCount = 3;
    EXPECT_TRUE(view->CheckPrintPages());
    EXPECT_EQ(toolkit.MessageBoxes().size(), 1u);
}

TEST_F(MapViewTest, TheReservedKindsDrawNoMap) {
    Open();
    for (int kind : {MapKindTargetAfGraph, MapKindTargetAfTable}) {
        view->m_nMapKind = kind;
        // The title still appears, so the drawing runs; only the map part is skipped, with no
        // curves, boxes or cell text.
        Draw();
        EXPECT_NE(FindText(Surface(), kTitle), nullptr);
        EXPECT_TRUE(CallsOf(Surface(), DrawKind::Polyline).empty()) << kind;
        EXPECT_TRUE(CallsOf(Surface(), DrawKind::Rectangle).empty()) << kind;
        EXPECT_TRUE(TextsAt(Surface(), CellTextAt(0, 0)).empty()) << kind;
    }
}

TEST_F(MapViewTest, AViewWithoutItsDocumentDrawsNothing) {
    CFmapView lone;
    RecordingSurface surface;
    platform::Canvas canvas(surface);
    lone.OnDraw(canvas);
    EXPECT_TRUE(surface.Calls().empty());
    // Neither Create() nor Open() has run, yet the flag is 1: constructing the view is enough to
    // set it.
    EXPECT_EQ(app.m_bFmapViewOpen, 1);
}

}  // namespace
}  // namespace maptest
