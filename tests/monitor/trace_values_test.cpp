// Trace heights and spans in scale words, for every conversion kind.

#include <functional>
#include <string>
#include <vector>

#include "tests/monitor/view_fixture.h"

namespace {

// The one sample index that the setups write and that the height test reads; the two must agree.
constexpr int kSample = 3;

// One conversion to check: the setup prepares the document and height is the expected distance
// above the scale's minimum. An empty setup leaves the document as the model gives it. PrintTo
// makes a failure show the case's name.
struct TraceCase {
    const char* name;
    int model;
    int channel;
    std::function<void(CQVCOMDoc&)> setup;  // sample words, scales, sensors
    float height;
    friend void PrintTo(const TraceCase& c, std::ostream* os) { *os << c.name; }
};

void Word(CQVCOMDoc& doc, int word, std::uint16_t value) {
    doc.m_awSample[word][kSample] = value;
}

// Replaces the limits that UseModel copied from the model's channel table, so it has to run after
// UseModel.
void TraceScale(CQVCOMDoc& doc, int channel, std::uint16_t min, std::uint16_t max) {
    doc.m_awScaleMin[channel] = min;
    doc.m_awScaleMax[channel] = max;
}

// Connects the first analog input and fills just the three table entries the cases use. For sensor
// 2 a positive reading counts in thousandths and a negative one as it is: 1.2 becomes 1200 and,
// above a minimum of -760, 1960, while -500 gives 260.
void AnalogInput(CQVCOMDoc& doc, int sensor, float min, float max, std::uint16_t raw) {
    doc.m_wExtInput = 1;
    doc.m_anAnalogSensor[0] = sensor;
    doc.m_afAnalogMin[0] = min;
    doc.m_afAnalogMax[0] = max;
    doc.m_awAnalogSample[0][kSample] = raw;
    doc.m_aPhy[kPhyVolt1][512] = 2.5f;
    doc.m_aPhy[kPhyBoost][900] = 1.2f;
    doc.m_aPhy[kPhyBoost][100] = -500.0f;
}

// Model 0: load word 1, battery high byte of word 10 (one decimal), water
// temperature low byte of word 9, boost word 7, O2 feedback word 15 (two
// decimals), duty from speed word 0 and pulse word 4, AN1 channel 22.
const TraceCase kTraceCases[] = {
    {"Plain", 0, 1, [](CQVCOMDoc& d) { Word(d, 1, 5000); }, 5000},
    {"PlainAboveTheScaleMinimum", 0, 1,
     [](CQVCOMDoc& d) {
         // The height is measured from the scale's minimum: 5000 - 1000 = 4000.
         Word(d, 1, 5000);
         TraceScale(d, 1, 1000, 10000);
     },
     4000},
    {"PlainLimitedToTheScaleMaximum", 0, 1, [](CQVCOMDoc& d) { Word(d, 1, 12000); }, 10000},
    {"PlainLimitedToTheScaleMinimum", 0, 1,
     [](CQVCOMDoc& d) {
         // 500 lies below the minimum of 1000, so it is raised to it and the height is 0, not
         // -500.
         Word(d, 1, 500);
         TraceScale(d, 1, 1000, 10000);
     },
     0},
    {"OneDecimal", 0, 16, [](CQVCOMDoc& d) { Word(d, 10, 123 << 8); }, 123},
    // The temperature trace uses the scale words' encoding: degrees + 30.
    {"Temperature20DegreesAtWord50", 0, 12, [](CQVCOMDoc& d) { Word(d, 9, 100); }, 50},
    {"TemperatureOverflowAtWord205", 0, 12, [](CQVCOMDoc& d) { Word(d, 9, 255); }, 205},
    {"TemperatureBelowMinus30AtTheBottom", 0, 12, [](CQVCOMDoc& d) { Word(d, 9, 30); }, 0},
    {"TemperatureOnAScaleFrom0Degrees", 0, 12,
     [](CQVCOMDoc& d) {
         // The sample stands for scale word 50, and a scale that starts at word 30 leaves 20.
         Word(d, 9, 100);
         TraceScale(d, 12, 30, 130);
     },
     20},
    {"InjectorDuty", 0, 6,
     [](CQVCOMDoc& d) {
         Word(d, 0, 6000);
         Word(d, 4, 2500);
     },
     500},
    {"BoostPressure", 0, 10, [](CQVCOMDoc& d) { Word(d, 7, 32768 + 150); }, 226},
    {"BoostVacuum", 0, 10, [](CQVCOMDoc& d) { Word(d, 7, 700); }, 70},
    {"BoostVacuumAboveTheScaleMinimum", 0, 10,
     [](CQVCOMDoc& d) {
         // 700 becomes scale word 70; less the minimum of 50, the height is 20.
         Word(d, 7, 700);
         TraceScale(d, 10, 50, 276);
     },
     20},
    {"BoostLimitedToTheScaleMaximum", 0, 10,
     [](CQVCOMDoc& d) {
         // With the top bit set the rest is pressure above 76, so 250 would give 326. The maximum
         // of 200 cuts it off.
         Word(d, 7, 32768 + 250);
         TraceScale(d, 10, 0, 200);
     },
     200},
    {"FeedbackRatioOnItsDefaultScale", 0, 20, [](CQVCOMDoc& d) { Word(d, 15, 49152); }, 0},
    {"FeedbackRatio", 0, 20,
     [](CQVCOMDoc& d) {
         // 49152 / 32768 = 1.5, which is 150 with two decimals; less the minimum of 50, the height
         // is 100.
         Word(d, 15, 49152);
         TraceScale(d, 20, 50, 150);
     },
     100},
    {"AnalogVolt1", 0, 22, [](CQVCOMDoc& d) { AnalogInput(d, 6, 0, 5, 512); }, 2.5f},
    {"AnalogAboveItsMaximum", 0, 22, [](CQVCOMDoc& d) { AnalogInput(d, 6, 0.5f, 2, 512); }, 1.5f},
    {"AnalogBelowItsMinimum", 0, 22, [](CQVCOMDoc& d) { AnalogInput(d, 6, 3, 5, 512); }, 0},
    {"AnalogBoostPressureInThousandths", 0, 22,
     [](CQVCOMDoc& d) { AnalogInput(d, 2, -760, 2.5f, 900); }, 1960},
    {"AnalogBoostVacuum", 0, 22, [](CQVCOMDoc& d) { AnalogInput(d, 2, -760, 2.5f, 100); }, 260},
    {"NoChannel", 0, 40, {}, 0},
    // Model 3: boost in mmAq at word 1.
    {"BoostMmAqAtmosphere", 3, 10, [](CQVCOMDoc& d) { Word(d, 1, 10330); }, 76},
    // Model 6: atmospheric pressure, scale words counting down from 250.
    {"Atmospheric", 6, 3, [](CQVCOMDoc& d) { Word(d, 13, 100 << 8); }, 250},
    // Model 10: gear position in the high byte of word 15.
    {"Gear", 10, 21, [](CQVCOMDoc& d) { Word(d, 15, 4 << 8); }, 3},
};

class TraceValueTest : public MonitorViewTest, public ::testing::WithParamInterface<TraceCase> {};

TEST_P(TraceValueTest, Height) {
    const TraceCase& c = GetParam();
    // The model comes first because UseModel writes the scale limits of all forty channels and
    // would undo those a setup has chosen.
    UseModel(c.model);
    if (c.setup)
        c.setup(doc);
    EXPECT_FLOAT_EQ(view.TraceValue(c.channel, kSample), c.height);
}

INSTANTIATE_TEST_SUITE_P(Cases, TraceValueTest, ::testing::ValuesIn(kTraceCases),
                         [](const auto& info) { return std::string(info.param.name); });

class TraceSpanTest : public MonitorViewTest {};

TEST_F(TraceSpanTest, ScaleWordsOrAnalogRange) {
    TraceScale(doc, 1, 0, 10000);
    EXPECT_FLOAT_EQ(view.TraceSpan(1), 10000);
    // Limits in reverse order give the same span, so the sign of the difference is dropped.
    TraceScale(doc, 1, 10000, 0);
    EXPECT_FLOAT_EQ(view.TraceSpan(1), 10000);
    EXPECT_FLOAT_EQ(view.TraceSpan(12), 230);
    // For sensor 2 the positive limit counts in thousandths and the negative one as it stands:
    // 2500 + 760 = 3260.
    doc.m_anAnalogSensor[0] = 2;
    doc.m_afAnalogMax[0] = 2.5f;
    doc.m_afAnalogMin[0] = -760;
    EXPECT_FLOAT_EQ(view.TraceSpan(22), 3260);
    // Sensor 0 has no such mixture of units, so its span is simply 20 - 8.
    doc.m_anAnalogSensor[0] = 0;
    doc.m_afAnalogMax[0] = 20;
    doc.m_afAnalogMin[0] = 8;
    EXPECT_FLOAT_EQ(view.TraceSpan(22), 12);
    EXPECT_FLOAT_EQ(view.TraceSpan(30), 10);  // empty slot
    EXPECT_FLOAT_EQ(view.TraceSpan(40), 10);
    UseModel(4);
    EXPECT_FLOAT_EQ(view.TraceSpan(4), 10);  // placeholder
}

// Only a maximum above zero is scaled for sensor 2: -100 and 0 are used unchanged and give 660 and
// 760. The last case has its limits reversed and still gives a positive span.
TEST_F(TraceSpanTest, AnalogSpan) {
    EXPECT_FLOAT_EQ(view.AnalogSpan(2, 2.5f, -760), 3260);
    EXPECT_FLOAT_EQ(view.AnalogSpan(2, -100, -760), 660);
    EXPECT_FLOAT_EQ(view.AnalogSpan(2, 0, -760), 760);
    EXPECT_FLOAT_EQ(view.AnalogSpan(4, 8, 0), 8);
    EXPECT_FLOAT_EQ(view.AnalogSpan(3, 300, 1200), 900);
}

// Sensor numbers on both sides of the known range, 15 and -1, return the minimum passed in, here
// 8.
TEST_F(TraceSpanTest, AnalogPlotOfAnUnknownSensorIsItsMinimum) {
    EXPECT_FLOAT_EQ(view.AnalogPlotValue(512, 15, 20, 8), 8);
    EXPECT_FLOAT_EQ(view.AnalogPlotValue(512, -1, 20, 8), 8);
}

TEST_F(TraceSpanTest, AnalogPlotReadsEntry1023AboveIt) {
    // A raw value of 5000 lies beyond the table and is read as its last entry: 120 - 30 = 90.
    doc.m_aPhy[kPhyTemp][1023] = 120;
    EXPECT_FLOAT_EQ(view.AnalogPlotValue(5000, 9, 150, 30), 90);
}

}  // namespace
