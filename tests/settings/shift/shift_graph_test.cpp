// The graph of the shift map view: where a line's points fall, how each
// line is drawn, which lines each page shows, the markers, and the page of
// all lines without table or cursor.

#include "shift_fixture.h"

namespace shifttest {
namespace {

using platform::PenStyle;
using platform::Rgb;

// A point of the graph: 7 cells + speed × 14 cells / 250 across,
// 21 cells - throttle × 13 cells / 100 down (integer pixels).
platform::Point GraphPoint(int throttle, int speed) {
    return {7 * kCell + speed * 14 * kCell / 250, 21 * kCell - throttle * 13 * kCell / 100};
}

struct LineLook {
    platform::Color colour;
    PenStyle style;
    friend bool operator==(const LineLook&, const LineLook&) = default;
    friend void PrintTo(const LineLook& l, std::ostream* os) {
        *os << int(l.colour.r) << "," << int(l.colour.g) << "," << int(l.colour.b)
            << (l.style == PenStyle::Dot ? " dotted" : " solid");
    }
};

const LineLook kCyan{Rgb(0, 250, 250), PenStyle::Solid};
const LineLook kCyanDot{Rgb(0, 250, 250), PenStyle::Dot};
const LineLook kMagenta{Rgb(250, 0, 250), PenStyle::Solid};
const LineLook kMagentaDot{Rgb(250, 0, 250), PenStyle::Dot};
const LineLook kYellow{Rgb(250, 250, 0), PenStyle::Solid};
const LineLook kYellowDot{Rgb(250, 250, 0), PenStyle::Dot};
const LineLook kFlex{Rgb(250, 127, 127), PenStyle::Solid};
const LineLook kFlexDot{Rgb(250, 127, 127), PenStyle::Dot};
const LineLook kFull{Rgb(127, 63, 63), PenStyle::Solid};
const LineLook kFullDot{Rgb(127, 63, 63), PenStyle::Dot};

class ShiftGraphTest : public ShiftViewTest {
protected:
    // The looks of the lines drawn (polylines in a line colour), in order.
    std::vector<LineLook> Lines() {
        std::vector<LineLook> looks;
        for (const DrawCall* call : CallsOf(DrawKind::Polyline)) {
            const LineLook look{call->state.pen.color, call->state.pen.style};
            for (const LineLook& known : {kCyan, kMagenta, kYellow, kFlex, kFull})
                if (look.colour == known.colour)
                    looks.push_back(look);
        }
        return looks;
    }
    const DrawCall* TextAt(platform::Point at) {
        for (const DrawCall* call : CallsOf(DrawKind::Text))
            if (call->points.front() == at)
                return call;
        ADD_FAILURE() << "no text at " << at.x << "," << at.y;
        static const DrawCall none;
        return &none;
    }
    std::vector<const DrawCall*> EllipsesAt(platform::Point centre) {
        std::vector<const DrawCall*> found;
        for (const DrawCall* call : CallsOf(DrawKind::Ellipse)) {
            if (call->rect ==
                platform::Rect{centre.x - 3, centre.y - 3, centre.x + 3, centre.y + 3})
                found.push_back(call);
        }
        return found;
    }
};

TEST_F(ShiftGraphTest, ALineDropsFromTheTopThroughItsPointsToTheSpeedAxis) {
    UseUnit();
    // 1→2: (throttle, speed) = (100, 20), (60, 75), (30, 130), (0, 250).
    const std::uint8_t line[] = {100, 20, 60, 75, 30, 130, 0, 250};
    std::copy(std::begin(line), std::end(line), doc->m_abShiftMapUp.begin());
    Open();
    const platform::Point p0 = GraphPoint(100, 20);  // (97, 96)
    const platform::Point p3 = GraphPoint(0, 250);   // (252, 252)
    EXPECT_EQ(p0, (platform::Point{97, 96}));
    const std::vector<platform::Point> expected = {{p0.x, 8 * kCell},   p0, GraphPoint(60, 75),
                                                   GraphPoint(30, 130), p3, {p3.x, 21 * kCell}};
    const DrawCall* drawn = nullptr;
    for (const DrawCall* call : CallsOf(DrawKind::Polyline))
        if (call->state.pen.color == kCyan.colour && call->state.pen.style == PenStyle::Solid)
            drawn = call;
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->points, expected);
    EXPECT_EQ(drawn->state.pen.width, 1);
    // Each point carries a marker outlined in the line's colour, filled with its own.
    for (platform::Point p : {p0, GraphPoint(60, 75), GraphPoint(30, 130)}) {
        const auto markers = EllipsesAt(p);
        ASSERT_FALSE(markers.empty());
        EXPECT_EQ(markers.front()->state.pen, (platform::Pen{PenStyle::Solid, 1, kCyan.colour}));
        EXPECT_EQ(markers.front()->state.brush.color, Rgb(0, 255, 255));
    }
}

TEST_F(ShiftGraphTest, EachPageShowsItsKindOfLinesAndThePageOfAllLinesShowsThemAll) {
    UseUnit();
    Open();
    const std::vector<LineLook> shift = {kCyan,      kMagenta,    kYellow,
                                         kYellowDot, kMagentaDot, kCyanDot};
    const std::vector<LineLook> lockUp = {kFlex, kFlexDot, kFull, kFullDot};
    EXPECT_EQ(Lines(), shift);
    ShowPage(3);
    EXPECT_EQ(Lines(), shift);
    ShowPage(6);
    EXPECT_EQ(Lines(), lockUp);
    ShowPage(9);
    EXPECT_EQ(Lines(), lockUp);
    ShowPage(10);
    std::vector<LineLook> all = shift;
    all.insert(all.end(), lockUp.begin(), lockUp.end());
    EXPECT_EQ(Lines(), all);
}

TEST_F(ShiftGraphTest, TheCursorsPointIsMarkedBlueOnItsOwnLine) {
    UseUnit();
    // 4→3 is the down block's third line; its point 2 at (40, 150).
    doc->m_abShiftMapDown[16 + 4] = 40;
    doc->m_abShiftMapDown[16 + 5] = 150;
    Open();
    ShowPage(3);
    view->m_nCursor = 5;
    Draw();
    const auto markers = EllipsesAt(GraphPoint(40, 150));
    ASSERT_FALSE(markers.empty());
    EXPECT_EQ(markers.back()->state.brush.color, Rgb(0, 0, 255));
    EXPECT_EQ(markers.back()->state.pen.color, Rgb(0, 0, 255));
    // Its table cell is the selected one: the speed column of row 2.
    bool boxed = false;
    for (const DrawCall* call : CallsOf(DrawKind::Rectangle))
        boxed = boxed || (call->rect == platform::Rect{Q(100), Q(54), Q(120), Q(60)} &&
                          call->state.brush.color == Rgb(0, 0, 255));
    EXPECT_TRUE(boxed);
    EXPECT_EQ(TextAt({Q(104), Q(55)})->state.textColor, Rgb(255, 255, 255));
    EXPECT_EQ(TextAt({Q(124), Q(55)})->state.textColor, Rgb(0, 0, 0));
}

TEST_F(ShiftGraphTest, TheCursorIsHeldWithinALockUpTable) {
    UseUnit();
    Open();
    ShowPage(6);
    view->m_nCursor = 7;
    Draw();
    EXPECT_EQ(view->m_nCursor, 5);
}

TEST_F(ShiftGraphTest, ThePageOfAllLinesHasNoTableAndNoCursor) {
    UseUnit();
    Open();
    ShowPage(10);
    EXPECT_EQ(FindText("車速(km)"), nullptr);
    EXPECT_EQ(FindText("開度(％)"), nullptr);
    for (const DrawCall* call : CallsOf(DrawKind::Ellipse))
        EXPECT_NE(call->state.brush.color, Rgb(0, 0, 255));
    for (const DrawCall* call : CallsOf(DrawKind::Rectangle))
        EXPECT_NE(call->state.brush.color, Rgb(0, 0, 255));
    EXPECT_NE(FindText("開度"), nullptr);
    EXPECT_NE(FindText("車速"), nullptr);
}

TEST_F(ShiftGraphTest, TheAxesAreLabelledInKilometresPerHourAndPercent) {
    UseUnit();
    Open();
    // Speeds under the axis at 21.5 cells.
    const int y = Q(86);
    EXPECT_EQ(TextsAt({6 * kCell, y}), std::vector<std::string>{"  0"});
    EXPECT_EQ(TextsAt({6 * kCell + 20 * kCell / 7, y}), std::vector<std::string>{" 50"});
    EXPECT_EQ(TextsAt({13 * kCell / 2 + 40 * kCell / 7, y}), std::vector<std::string>{"100"});
    EXPECT_EQ(TextsAt({13 * kCell / 2 + 100 * kCell / 7, y}), std::vector<std::string>{"250"});
    // Throttle at x 5 cells, 20.5 cells - k × 20 × 13 cells / 100.
    EXPECT_EQ(TextsAt({5 * kCell, 41 * kCell / 2}), std::vector<std::string>{"  0"});
    EXPECT_EQ(TextsAt({5 * kCell, 41 * kCell / 2 - 3 * 20 * 13 * kCell / 100}),
              std::vector<std::string>{" 60"});
    EXPECT_EQ(TextsAt({5 * kCell, 41 * kCell / 2 - 5 * 20 * 13 * kCell / 100}),
              std::vector<std::string>{"100"});
}

}  // namespace
// A point beyond the axes (throttle 255 %, speed 255 km/h) ends at the
// graph's border: its line and markers are drawn clipped to the plot area,
// from the throttle axis at 7 cells to the axis' end at 21 cells across and
// from row 8 down to the speed axis, widened by a marker's reach (3 + 1).
TEST_F(ShiftGraphTest, AnOutOfRangePointIsClippedToThePlotArea) {
    UseUnit();
    const std::uint8_t line[] = {255, 255, 60, 75, 30, 130, 0, 250};
    std::copy(std::begin(line), std::end(line), doc->m_abShiftMapUp.begin());
    Open();
    const platform::Rect plot{7 * kCell - 4, 8 * kCell - 4, 21 * kCell + 4, 21 * kCell + 2 + 4};
    int clipped = 0;
    for (const DrawCall* call : CallsOf(DrawKind::Polyline)) {
        if (call->state.pen.color != kCyan.colour)
            continue;
        ASSERT_TRUE(call->state.clip.has_value());
        EXPECT_EQ(*call->state.clip, plot);
        ++clipped;
    }
    for (const DrawCall* call : EllipsesAt(GraphPoint(255, 255))) {
        ASSERT_TRUE(call->state.clip.has_value());
        EXPECT_EQ(*call->state.clip, plot);
        ++clipped;
    }
    EXPECT_GE(clipped, 2) << "the line and its first marker";
    // The table and headings are drawn without a clip.
    for (const DrawCall* call : CallsOf(DrawKind::Text))
        EXPECT_FALSE(call->state.clip.has_value()) << call->text;
}

}  // namespace shifttest
