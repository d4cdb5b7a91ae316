// The value axis labels of the marked channel and where they stand.

#include <functional>
#include <string>
#include <vector>

#include "tests/monitor/view_fixture.h"

namespace {

using platform::headless::DrawCall;
using platform::headless::DrawKind;
using platform::headless::RecordingSurface;

// Draws the value axis onto a recording surface and compares the texts and their positions with a
// table. Drawn turns the recorded calls into Label values, ScreenLabels builds the same list from
// the expected texts, and comparing the two lists checks text, place and drawing order at once.
// DrawScaleTexts also writes the channel it settled on back to m_nScaleCount, so the tests check
// that value as well and try NormaliseMarkedChannel, which picks it, on its own.
struct Label {
    std::string text;
    platform::Point at;
    friend bool operator==(const Label&, const Label&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Label& l) {
        return os << '"' << l.text << "\" at " << l.at.x << "," << l.at.y;
    }
};

// With the cell 8 × 16 the six levels stand at x 4 and y 392 - 64·i on the
// screen, the unit at (8, 56).
std::vector<Label> ScreenLabels(const std::vector<std::string>& levels, const std::string& unit) {
    std::vector<Label> labels;
    // Levels run from the bottom up: the first stands at y 392 and the sixth at 392 - 320 = 72,
    // with the unit 16 above it at 56.
    for (int i = 0; i < static_cast<int>(levels.size()); ++i)
        labels.push_back({levels[i], {4, 392 - 64 * i}});
    labels.push_back({unit, {8, 56}});
    return labels;
}

// Keeps the order of drawing and skips every call that is not text, so lines drawn along the axis
// would not disturb the comparison.
std::vector<Label> Drawn(const RecordingSurface& surface) {
    std::vector<Label> labels;
    for (const DrawCall& call : surface.Calls()) {
        if (call.kind == DrawKind::Text)
            labels.push_back({call.text, call.points[0]});
    }
    return labels;
}

struct ScaleCase {
    const char* name;
    int model;
    // The channel marked before drawing. Channels 22-25 stand for AN1-AN4, whose settings are at
    // indexes 0-3.
    int marked;
    std::function<void(CQVCOMDoc&)> setup;
    std::vector<std::string> levels;
    std::string unit;
    // The channel left in m_nScaleCount by the draw: 40 becomes 0, and 20 becomes 22 when the
    // extra items are passed over.
    int markedAfter;
    friend void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }
};

void Scale(CQVCOMDoc& doc, int channel, std::uint16_t min, std::uint16_t max) {
    doc.m_awScaleMin[channel] = min;
    doc.m_awScaleMax[channel] = max;
}

// The levels divide the scale into five equal steps. On a boost scale kg/c㎡ counts in thousandths
// and mmHg in ones: BoostFullScale runs from -760 to 2000 in steps of 552, giving -760, -208, 344,
// 896, 1448 and 2000. Negative levels are shown in mmHg, here cut to tens (-200), and the others
// as 0.34, 0.90, 1.45 and 2.00.
const ScaleCase kCases[] = {
    {"TemperatureDefaultScale",
     0,
     12,
     {},
     {"   -30", "    16", "    62", "   108", "   154", "   200"},
     "℃",
     12},
    {"EngineSpeed",
     0,
     0,
     {},
     {"     0", "  2000", "  4000", "  6000", "  8000", " 10000"},
     "rpm",
     0},
    {"OneDecimal",
     0,
     16,
     {},
     {"   0.0", "   3.0", "   6.0", "   9.0", "  12.0", "  15.0"},
     "Ｖ",
     16},
    {"PulseWidthWithOneDecimalLess",
     0,
     5,
     {},
     {"   0.0", " 100.0", " 200.0", " 300.0", " 400.0", " 500.0"},
     "msec",
     5},
    {"BoostFullScale",
     0,
     10,
     {},
     {"  -760", "  -200", "  0.34", "  0.90", "  1.45", "  2.00"},
     "kg/c㎡",
     10},
    // A scale topping out below 80 is all vacuum: whole multiples of 10 mmHg.
    {"BoostVacuumScale",
     0,
     10,
     [](CQVCOMDoc& d) { Scale(d, 10, 0, 75); },
     {"  -760", "  -610", "  -460", "  -310", "  -160", "   -10"},
     "mmHg",
     10},
    {"AnalogBoost",
     0,
     22,
     [](CQVCOMDoc& d) {
         d.m_wExtInput = 1;
         d.m_anAnalogSensor[0] = 2;
         // The step is (2500 + 760) / 5 = 652, so the second level is -108. Unlike the boost
         // channel above, an analog input shows it without cutting it to tens.
         d.m_afAnalogMax[0] = 2.5f;
         d.m_afAnalogMin[0] = -760;
     },
     {"  -760", "  -108", "  0.54", "  1.20", "  1.85", "  2.50"},
     "kg/c㎡",
     22},
    {"AnalogAirFuel",
     0,
     25,
     [](CQVCOMDoc& d) {
         d.m_wExtInput = 1;
         d.m_anAnalogSensor[3] = 1;
         d.m_afAnalogMax[3] = 30;
         d.m_afAnalogMin[3] = 10;
     },
     {"  10.0", "  14.0", "  18.0", "  22.0", "  26.0", "  30.0"},
     "",
     25},
    {"Atmospheric",
     6,
     3,
     {},
     {"  -250", "  -200", "  -150", "  -100", "   -50", "     0"},
     "mmHg",
     3},
    {"Gear", 10, 21, {}, {"     *", "     1", "     2", "     3", "     4", "     5"}, "", 21},
    // Channels that cannot be marked give their place to channel 0.
    {"NoMarkedChannel",
     0,
     40,
     {},
     {"     0", "  2000", "  4000", "  6000", "  8000", " 10000"},
     "rpm",
     0},
    {"EmptySlot",
     0,
     30,
     {},
     {"     0", "  2000", "  4000", "  6000", "  8000", " 10000"},
     "rpm",
     0},
    {"AnalogWithoutExternalInputs",
     0,
     22,
     {},
     {"     0", "  2000", "  4000", "  6000", "  8000", " 10000"},
     "rpm",
     0},
    // Extra items of a unit without them are passed over, to AN1 here.
    {"ExtraItemPassedOver",
     0,
     20,
     [](CQVCOMDoc& d) {
         d.m_wExtInput = 1;
         d.m_anAnalogSensor[0] = 6;
         d.m_afAnalogMax[0] = 5;
         d.m_afAnalogMin[0] = 0;
     },
     {"  0.00", "  1.00", "  2.00", "  3.00", "  4.00", "  5.00"},
     "Ｖ",
     22},
};

class ScaleTextsTest : public MonitorViewTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaleTextsTest, Labels) {
    const ScaleCase& c = GetParam();
    UseModel(c.model);
    doc.m_nScaleCount = c.marked;
    // Runs after the model and the mark are set, so the case's own values are the ones drawn.
    if (c.setup)
        c.setup(doc);
    RecordingSurface surface;
    platform::Canvas canvas(surface);
    view.DrawScaleTexts(canvas, 0, 0);
    std::vector<Label> expected = ScreenLabels(c.levels, c.unit);
    // A channel without a unit draws no text for it at all, not even an empty one, so the entry
    // added by ScreenLabels has to go.
    if (c.unit.empty())
        expected.pop_back();
    EXPECT_EQ(Drawn(surface), expected);
    EXPECT_EQ(doc.m_nScaleCount, c.markedAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScaleTextsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ScalePlacementTest : public MonitorViewTest {};

TEST_F(ScalePlacementTest, LogPlaybackKeepsTheAxisAtTheWindowsLeftEdge) {
    app.m_nOperatingMode = ModeLogFile;
    doc.m_nScaleCount = 12;
    RecordingSurface surface;
    platform::Canvas canvas(surface);
    // The horizontal offset of 100 is added to each x (4 becomes 104, 8 becomes 108), while the
    // vertical offset of 30 has no effect.
    view.DrawScaleTexts(canvas, 100, 30);
    const std::vector<Label> drawn = Drawn(surface);
    // Six levels and the unit; asserted because the lines below index into the list.
    ASSERT_EQ(drawn.size(), 7u);
    EXPECT_EQ(drawn[0], (Label{"   -30", {104, 392}}));
    EXPECT_EQ(drawn[5], (Label{"   200", {104, 72}}));
    EXPECT_EQ(drawn[6], (Label{"℃", {108, 56}}));
}

TEST_F(ScalePlacementTest, PrintedPage) {
    doc.m_nScaleCount = 12;
    RecordingPrinterSurface surface;
    platform::Canvas canvas(surface);
    // Neither offset shows in the printed positions. The levels keep their spacing of 64, from y
    // 400 up to 80.
    view.DrawScaleTexts(canvas, 100, 30);
    const std::vector<Label> drawn = Drawn(surface);
    ASSERT_EQ(drawn.size(), 7u);
    EXPECT_EQ(drawn[0], (Label{"   -30", {8, 400}}));
    EXPECT_EQ(drawn[5], (Label{"   200", {8, 80}}));
    EXPECT_EQ(drawn[6], (Label{"℃", {16, 64}}));
}

class NormaliseMarkedChannelTest : public MonitorViewTest {};

TEST_F(NormaliseMarkedChannelTest, Cases) {
    EXPECT_EQ(view.NormaliseMarkedChannel(5), 5);
    EXPECT_EQ(view.NormaliseMarkedChannel(40), 0);
    EXPECT_EQ(view.NormaliseMarkedChannel(-3), 0);
    // 30 lies within the channel range but is an empty slot, so it falls back to channel 0 like
    // the numbers outside the range.
    EXPECT_EQ(view.NormaliseMarkedChannel(30), 0);
    doc.m_wExtraItems = 1;
    EXPECT_EQ(view.NormaliseMarkedChannel(20), 20);
    doc.m_wExtraItems = 0;
    EXPECT_EQ(view.NormaliseMarkedChannel(20), 0);  // to AN1, blank without external inputs
    doc.m_wExtInput = 1;
    // The walk goes upwards from 21 to the next channel that is not an extra item. That is AN1,
    // which counts as usable now that external inputs are on.
    EXPECT_EQ(view.NormaliseMarkedChannel(21), 22);
}

TEST_F(NormaliseMarkedChannelTest, TheWalkEndsAtChannel39) {
    // With both last channels marked as extra items the walk finds nothing up to 39. It must then
    // give channel 0 and not look at a channel 40.
    doc.m_aChannel[38].m_nExtra = 1;
    doc.m_aChannel[39].m_nExtra = 1;
    EXPECT_EQ(view.NormaliseMarkedChannel(38), 0);
}

TEST_F(NormaliseMarkedChannelTest, AnalogUnits) {
    const std::pair<int, const char*> cases[] = {
        {0, ""},  {1, ""},  {3, "℃"}, {4, "kg/c㎡"}, {5, "kg/c㎡"}, {6, "Ｖ"}, {7, "Ｖ"},
        {8, "℃"}, {9, "℃"}, {10, ""}, {14, ""},      {15, ""},      {-1, ""},
    };
    // Only the sensor number changes, on the second input. Numbers without a unit, -1 among them,
    // give an empty text.
    for (const auto& [sensor, unit] : cases) {
        doc.m_anAnalogSensor[1] = sensor;
        EXPECT_EQ(view.AnalogUnitText(1), unit) << sensor;
    }
    // Sensor 2 has no fixed unit: a maximum above zero gives kg/c㎡, and a maximum of 0 leaves only
    // vacuum, shown in mmHg.
    doc.m_anAnalogSensor[2] = 2;
    doc.m_afAnalogMax[2] = 0.5f;
    EXPECT_EQ(view.AnalogUnitText(2), "kg/c㎡");
    doc.m_afAnalogMax[2] = 0;
    EXPECT_EQ(view.AnalogUnitText(2), "mmHg");
    // The inputs are numbered 0-3, so 4 is out of range and gives an empty text.
    EXPECT_EQ(view.AnalogUnitText(4), "");
}

}  // namespace
