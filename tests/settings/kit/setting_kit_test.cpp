// The pieces the setting views share, on their own: graph scales, the band
// of a tab caption, order checks and ranges, and the value conversions.

#include <gtest/gtest.h>

#include <vector>

#include "resources/FuelTexts.h"
#include "settings/kit/CurvePanel.h"
#include "settings/kit/TabStrip.h"
#include "settings/kit/ValueEntry.h"
#include "settings/kit/ValueStepping.h"

namespace {

TEST(GraphScaleTest, TheFirstStepNotBelowTheTarget) {
    // Each pair is a target and its scale. A target that equals a step keeps it (5 gives 5) and
    // one above it takes the next (6 gives 10). Past the last step the result stays 65535, so the
    // scale can then be smaller than the target.
    const std::pair<int, int> cases[] = {
        {0, 5},     {5, 5},      {6, 10},        {7, 10},        {281, 300},
        {528, 750}, {960, 1000}, {65535, 65535}, {65536, 65535}, {1000000, 65535}};
    for (const auto& [target, scale] : cases)
        EXPECT_EQ(GraphScale(target), scale) << target;
}

TEST(GraphScaleTest, ALevelIsThirteenCellsAtFullScale) {
    const GraphGeometry g{{12, 12}, 150};
    // Pixels grow downward: zero lies at 21 cells × 12 = 252 and full scale 13 cells higher, at
    // 252 - 156 = 96. Half of 150 gives 252 - 78 = 174.
    EXPECT_EQ(g.Level(0), 252);
    EXPECT_EQ(g.Level(150), 96);
    EXPECT_EQ(g.Level(75), 174);
}

TEST(TabBandTest, TheCurrentRowStandsInTheFrontBand) {
    TabSet set{2, 4, {}};
    set.tabs[0] = {0, 0, 8, 40, fueltext::kTabInjector};
    set.tabs[1] = {0, 1, 40, 72, fueltext::kTabStartInjection};
    set.tabs[2] = {1, 0, 8, 40, fueltext::kTabThrottle};
    set.tabs[3] = {1, 1, 40, 72, fueltext::kTabDeadTime};
    // Tabs 0 and 1 share row 0, tabs 2 and 3 row 1. The row holding the current tab takes band 4
    // and the other moves to band 3.
    EXPECT_EQ(TabBand(set, 1, 0), 4);
    EXPECT_EQ(TabBand(set, 3, 0), 3);
    EXPECT_EQ(TabBand(set, 1, 3), 3);
    EXPECT_EQ(TabBand(set, 3, 3), 4);
    // The band decides where a press finds a tab: with tab 3 current, row 0 stands in band 3.
    EXPECT_EQ(HitTab(set, 3, {12, 12}, {50 * 3, 3 * 12 + 4}), 1);
    EXPECT_EQ(HitTab(set, 3, {12, 12}, {50 * 3, 4 * 12 + 4}), 3);
    // Band 5 lies below both rows, so the press finds no tab even though its x is within one.
    EXPECT_EQ(HitTab(set, 3, {12, 12}, {50 * 3, 5 * 12 + 4}), -1);
}

TEST(OrderTest, AValueMayNotReachItsNeighbours) {
    const std::vector<int> falling = {200, 150, 100};
    // The limits are strict: 150 fits between 200 and 100, but equalling either neighbour breaks
    // the order. An end cell is checked against its single neighbour.
    EXPECT_FALSE(BreaksOrder(falling, 1, 151 - 1, Order::Falling));
    EXPECT_TRUE(BreaksOrder(falling, 1, 200, Order::Falling));
    EXPECT_TRUE(BreaksOrder(falling, 1, 100, Order::Falling));
    EXPECT_FALSE(BreaksOrder(falling, 0, 255, Order::Falling));
    EXPECT_TRUE(BreaksOrder(falling, 2, 150, Order::Falling));
    const std::vector<int> rising = {10, 20};
    EXPECT_TRUE(BreaksOrder(rising, 0, 20, Order::Rising));
    EXPECT_FALSE(BreaksOrder(rising, 0, 19, Order::Rising));
    EXPECT_FALSE(BreaksOrder(rising, 0, 20, Order::None));
}

TEST(RangeTest, TheRangeCountsOnlyWithTheCursorAtAnEnd) {
    // An empty vector stands for no range at all, which keeps it distinct from a span that holds
    // no cell.
    const auto span = [](int cursor, int first, int last) {
        const std::optional<CellSpan> s = RangeAtCursor(cursor, first, last, 0, 5);
        return s ? std::vector<int>{s->first, s->last} : std::vector<int>{};
    };
    EXPECT_EQ(span(1, 1, 4), (std::vector<int>{1, 4}));
    EXPECT_EQ(span(1, 4, 1), (std::vector<int>{1, 4}));
    EXPECT_EQ(span(4, 1, 4), (std::vector<int>{1, 4}));
    EXPECT_EQ(span(2, 1, 4), std::vector<int>{});
    // The last cell is cut to the group's end, 5, while the first stays 6, so a loop from first to
    // last runs zero times.
    EXPECT_EQ(span(6, 6, 6), (std::vector<int>{6, 5}));  // outside the group: no cell
    // A step past a limit lands on the limit: 65900 becomes 65503, and -300 becomes 0.
    EXPECT_EQ(SteppedValue(65500, 400, {0, 65503}), 65503);
    EXPECT_EQ(SteppedValue(100, -400, {0, 65503}), 0);
}

// Two independent checks share a row: raw must display as shown, and typed must convert to
// typedRaw. The typed value need not be the one shown.
struct ConversionCase {
    EntryForm form;
    int raw;
    const char* shown;
    float typed;
    int typedRaw;
};

TEST(ConversionTest, ShownTextsAndTypedValues) {
    using C = Conversion;
    // Display cuts off further digits: 140 / 128 = 1.09375 shows as 1.093. Typed values are
    // rounded by form: 2.0 V × 1024 / 5 = 409.6 gives 409, yet 3.0 V × 256 / 5 = 153.6 gives 154.
    // The signed offset counts 250 per unit around 32768 and is limited, so -20 is stored as -10:
    // 32768 - 2500 = 30268.
    const ConversionCase cases[] = {
        {{C::Coefficient32768}, 32768, "1.000", 1.5f, 49184},
        {{C::SignedOffset}, 32768 + 250, " 1.000", -2.5f, 32143},
        {{C::SignedOffset}, 32768 - 250, "-1.000", -20.0f, 30268},
        {{C::Time4}, 300, "1.200", 1.2f, 300},
        {{C::Time4}, 250, "1.000", 0.7f, 175},
        {{C::Time4By250}, 2501, "10.004", 10.008f, 2502},
        {{C::Ratio256}, 256, "1.000", 1.0f, 256},
        {{C::Ratio256, false}, 320, "1.250", 1.5f, 384},
        {{C::Ratio128}, 140, "1.093", 1.5f, 192},
        {{C::Ratio64}, 150, "2.343", 0.5f, 32},
        {{C::Volts1024}, 200, "0.976", 2.0f, 409},
        {{C::Volts256}, 102, "1.992", 2.0f, 102},
        {{C::Volts256}, 255, "4.980", 3.0f, 154},
        {{C::Temperature}, 140, "60", -10.0f, 70},
        {{C::Times256}, 16, "4096", 4096.0f, 16},
        {{C::Times256, true, "%3d"}, 0, "  0", 65281.0f, 255},
        {{C::Times40}, 150, "6000", 6000.0f, 150},
        {{C::Times4, true, "%3d"}, 100, "400", 400.0f, 100},
        {{C::Quarter}, 250, "1000", 400.0f, 100},
        {{C::Tenths}, 123, "12.3", 12.3f, 123},
        {{C::Plain, true, " %d"}, 300, " 300", 301.9f, 301},
    };
    for (const ConversionCase& c : cases) {
        EXPECT_EQ(ShownText(c.form, c.raw), c.shown) << c.shown;
        EXPECT_EQ(TypedRaw(c.form, c.typed), c.typedRaw) << c.shown;
    }
}

}  // namespace
