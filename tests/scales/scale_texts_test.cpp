// Building the scale texts from the stored words and reading typed texts
// back, channel kind by channel kind, with every message on the way.

#include <cmath>
#include <limits>

#include "scales/ScaleTexts.h"
#include "tests/scales/scale_fixture.h"

namespace {

// ---- From words to texts ------------------------------------------------------

struct BuildCase {
    const char* name;
    int model;
    int channel;
    std::uint16_t storedMax;
    std::uint16_t storedMin;
    const char* maxText;
    const char* minText;
    std::uint16_t maxWord;  // as repaired
    std::uint16_t minWord;
};

// Model 0: 0 engine speed (0-12000), 2 a voltage up to 5115, 5 injection
// time (two decimals, text width 3), 10 boost, 12 water temperature (-80 to
// 175), 16 battery voltage (one decimal, 0-25.5), 20 the O2 feedback factor
// (two decimals, 0.5-1.5, an extra item). Model 6: 3 atmospheric pressure
// (kind 13, -510 to 0). Model 10: 21 gear position (kind 11, 0-5).
const BuildCase kBuildCases[] = {
    {"BoostMaximumAboveTopIsRepaired", 0, 10, 300, 0, "2.00", "-760", 276, 0},
    {"BoostTooNarrowLosesItsMinimum", 0, 10, 80, 75, "0.04", "-760", 80, 0},
    {"BoostMaximumBelowTenTakesTheTop", 0, 10, 5, 0, "2.00", "-760", 276, 0},
    {"BoostVacuumAndPressure", 0, 10, 126, 56, "0.50", "-200", 126, 56},
    {"TemperatureAboveItsMaximum", 0, 12, 230, 0, "175", "-30", 205, 0},
    {"TemperatureBothZero", 0, 12, 0, 0, "175", "-30", 205, 0},
    {"VoltageShowsFiveThousandOneHundredTwenty", 0, 2, 5120, 0, "5120", "0", 5120, 0},
    {"VoltageAboveTheLimitIsCut", 0, 2, 6000, 0, "5120", "0", 5120, 0},
    {"EngineSpeedTooNarrowLosesItsMinimum", 0, 0, 8000, 7995, "8000", "0", 8000, 0},
    {"TwoDecimals", 0, 20, 150, 50, "1.50", "0.50", 150, 50},
    // No least span below the last decimal: equal words stay.
    {"TwoDecimalsEqualWordsStay", 0, 20, 100, 100, "1.00", "1.00", 100, 100},
    {"InjectionTimeShowsOneDecimal", 0, 5, 20000, 0, "200.0", "0.0", 20000, 0},
    {"OneDecimalLeastSpanIsOneStep", 0, 16, 150, 145, "15.0", "0.0", 150, 0},
    {"AtmosphericNegativeTexts", 6, 3, 100, 510, "-100", "-510", 100, 510},
    {"GearPositionFromTheTable", 10, 21, 5, 0, "5", "0", 5, 0},
    // Model 3: 1 intake pressure (three decimals, maximum 6.553). A maximum
    // above it is cut to 6.553, which single precision holds as 6.55299997:
    // × 1000 that is word 6552, and the text says so.
    {"PressureAboveItsMaximumShowsItsWord", 3, 1, 19936, 379, "6.552", "0.379", 6552, 379},
};

class BuildScaleTextsTest : public ScaleTest, public ::testing::WithParamInterface<BuildCase> {};

TEST_P(BuildScaleTextsTest, WritesTextsAndRepairsWords) {
    const BuildCase& c = GetParam();
    UseUnit(c.model, 0, 1);
    doc->m_awScaleMax[c.channel] = c.storedMax;
    doc->m_awScaleMin[c.channel] = c.storedMin;
    scales::BuildScaleTexts(*doc);
    EXPECT_EQ(doc->m_astrScaleMax[c.channel], c.maxText);
    EXPECT_EQ(doc->m_astrScaleMin[c.channel], c.minText);
    EXPECT_EQ(doc->m_awScaleMax[c.channel], c.maxWord);
    EXPECT_EQ(doc->m_awScaleMin[c.channel], c.minWord);
    EXPECT_TRUE(Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, BuildScaleTextsTest, ::testing::ValuesIn(kBuildCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScaleTest, WithoutTheGroupsTheirTextsStayEmptyAndTheirWordsUntouched) {
    UseUnit(0, 0, 0);
    doc->m_awScaleMax[20] = 0xBEEF;
    doc->m_awScaleMin[20] = 0xBEEF;
    doc->m_astrScaleMax[20] = "old";
    doc->m_astrAnalogMax[0] = "old";
    scales::BuildScaleTexts(*doc);
    EXPECT_EQ(doc->m_astrScaleMax[20], "");
    EXPECT_EQ(doc->m_astrScaleMin[21], "");
    EXPECT_EQ(doc->m_awScaleMax[20], 0xBEEF);
    EXPECT_EQ(doc->m_awScaleMin[20], 0xBEEF);
    EXPECT_EQ(doc->m_astrAnalogMax[0], "");
    EXPECT_EQ(doc->m_astrScaleMax[0], "10000");  // the other channels have theirs
}

TEST_F(ScaleTest, AnalogTextsFollowTheSensorTypeWithoutLeadingBlanks) {
    UseUnit(0, 1, 0);
    // Types 0 (%6.1f), 1 (%6.1f), 2 (boost: %6.2f above 0, %6.0f otherwise), 3 (%6.0f).
    doc->m_afAnalogMax = {20.0f, 30.5f, 1.5f, 1200.0f};
    doc->m_afAnalogMin = {8.0f, 10.0f, -760.0f, 300.4f};
    scales::BuildScaleTexts(*doc);
    EXPECT_EQ(doc->m_astrAnalogMax, (std::array<std::string, 4>{"20.0", "30.5", "1.50", "1200"}));
    EXPECT_EQ(doc->m_astrAnalogMin, (std::array<std::string, 4>{"8.0", "10.0", "-760", "300"}));
    EXPECT_EQ(doc->m_afAnalogMin[3], 300.4f);  // the floats are not changed
}

TEST_F(ScaleTest, BlankChannelsGetNoTexts) {
    UseUnit(4);
    scales::BuildScaleTexts(*doc);
    for (int blank : {4, 15}) {
        EXPECT_EQ(doc->m_astrScaleMax[blank], "") << blank;
        EXPECT_EQ(doc->m_astrScaleMin[blank], "") << blank;
    }
}

// OK without a change keeps every scale as the dialog showed it, without a
// message: the texts built from the stored words read back to the words they
// were built from, for every channel of every model, from the table's
// defaults and from words beyond every channel's limits (the texts then show
// the channels' maxima, 100.9 among them, which single precision holds a
// little above the limit).
TEST_F(ScaleTest, TextsReadBackToTheWordsTheyShow) {
    for (int model = 0; model <= 10; ++model) {
        for (const bool beyond : {false, true}) {
            UseUnit(model, 1, 1);
            if (beyond)
                doc->m_awScaleMax.fill(65000);
            scales::BuildScaleTexts(*doc);
            const auto maxWords = doc->m_awScaleMax;
            const auto minWords = doc->m_awScaleMin;
            const std::size_t told = Messages().size();
            scales::ParseScaleTexts(*doc);
            for (int i = 0; i < kMonitorChannels; ++i) {
                EXPECT_EQ(doc->m_awScaleMax[i], maxWords[i])
                    << model << "/" << i << " " << doc->m_astrScaleMax[i];
                EXPECT_EQ(doc->m_awScaleMin[i], minWords[i])
                    << model << "/" << i << " " << doc->m_astrScaleMin[i];
            }
            EXPECT_EQ(Messages().size(), told) << model << (beyond ? " beyond" : "");
        }
    }
}

// ---- From texts to words ------------------------------------------------------

struct ParseCase {
    const char* name;
    int model;
    int channel;
    const char* maxText;
    const char* minText;
    std::uint16_t maxWord;  // stored afterwards; the old words are 0xAAAA and 0x5555
    std::uint16_t minWord;
    std::vector<std::string> messages;
};

constexpr std::uint16_t kOldMax = 0xAAAA;
constexpr std::uint16_t kOldMin = 0x5555;

const ParseCase kParseCases[] = {
    {"EngineSpeed", 0, 0, "8000", "1000", 8000, 1000, {}},
    // Model 1: 12 an opening of one decimal up to 100.9, which single
    // precision holds as 100.90000153: typed, it is the maximum, not above it.
    {"ChannelMaximumAsTypedIsTaken", 1, 12, "100.9", "0.0", 1009, 0, {}},
    {"VoltageAcceptsTheLimit", 0, 2, "5120", "0", 5120, 0, {}},
    {"VoltageAboveTheLimitTakesTheMaximum",
     0,
     2,
     "5121",
     "0",
     5115,
     0,
     {"エアフロ１電圧の最大値が無効です"}},
    {"MinimumBelowTheChannelTakesTheMinimum",
     0,
     0,
     "8000",
     "-100",
     8000,
     0,
     {"エンジン回転数の最小値が無効です"}},
    {"SpanTooNarrowKeepsBothWords",
     0,
     0,
     "1005",
     "1000",
     kOldMax,
     kOldMin,
     {"エンジン回転数の最大値と最小値が無効です"}},
    {"MaximumAndSpanMessages",
     0,
     0,
     "20000",
     "12000",
     kOldMax,
     kOldMin,
     {"エンジン回転数の最大値が無効です", "エンジン回転数の最大値と最小値が無効です"}},
    // Single precision: 5.1 → 509, 0.29 → 28, 0.7 → 6.
    {"FloatProductsTwoDecimals", 0, 7, "5.1", "0.29", 509, 28, {}},
    {"FloatProductsOneDecimal", 0, 16, "15.0", "0.7", 150, 6, {}},
    {"TripleZeroReadsAsZero", 0, 7, "2.00", "000", 200, 0, {}},
    {"InjectionTimeTwoDecimals", 0, 5, "200.0", "0.0", 20000, 0, {}},
    {"TwoDecimalsEqualTextsFailTheSpan",
     0,
     20,
     "1.00",
     "1.00",
     kOldMax,
     kOldMin,
     {"Ｏ２ Ｆ/Ｂ係数の最大値と最小値が無効です"}},
    {"AtmosphericPressure", 6, 3, "-100", "-510", 100, 510, {}},
    {"AtmosphericSpan",
     6,
     3,
     "-100",
     "-95",
     kOldMax,
     kOldMin,
     {"大気圧の最大値と最小値が無効です"}},
    {"GearPositionNeedsNoSpan", 10, 21, "5", "0", 5, 0, {}},
    {"Boost", 0, 10, "2.00", "-760", 276, 0, {}},
    {"BoostVacuumSteps",
     0,
     10,
     "-205",
     "-200",
     kOldMax,
     kOldMin,
     {"ブーストの最大値と最小値が無効です"}},
    {"BoostAboveTwo", 0, 10, "2.5", "0", 276, 76, {"ブーストの最大値が無効です"}},
    {"BoostBelowTheBottom", 0, 10, "0.5", "-800", 126, 0, {"ブーストの最小値が無効です"}},
    {"Temperature", 0, 12, "175", "-30", 205, 0, {}},
    {"TemperatureAboveItsMaximum", 0, 12, "176", "-30", 205, 0, {"水温の最大値が無効です"}},
    {"TemperatureBelowItsMinimum", 0, 12, "100", "-81", 130, 0, {"水温の最小値が無効です"}},
    {"TemperatureSpan", 0, 12, "30", "25", kOldMax, kOldMin, {"水温の最大値と最小値が無効です"}},
    // Texts without a number fail like a value beyond the limit.
    {"LinearMaximumNotANumber", 0, 0, "abc", "0", 12000, 0, {"エンジン回転数の最大値が無効です"}},
    {"LinearMinimumEmpty", 0, 0, "8000", "", 8000, 0, {"エンジン回転数の最小値が無効です"}},
    {"BoostEmpty",
     0,
     10,
     "",
     "",
     276,
     0,
     {"ブーストの最大値が無効です", "ブーストの最小値が無効です"}},
    {"TemperatureNotANumber",
     0,
     12,
     "x",
     "y",
     205,
     0,
     {"水温の最大値が無効です", "水温の最小値が無効です"}},
    // Words that a 16-bit word cannot hold fail like the limit check.
    {"BoostMaximumFarBelowVacuum", 0, 10, "-780", "-760", 276, 0, {"ブーストの最大値が無効です"}},
    {"BoostMinimumFarAbovePressure", 0, 10, "2.0", "700", 276, 0, {"ブーストの最小値が無効です"}},
    {"TemperatureMaximumBelowMinusThirty", 0, 12, "-31", "-30", 205, 0, {"水温の最大値が無効です"}},
    {"TemperatureMinimumBelowMinusThirty", 0, 12, "100", "-50", 130, 0, {"水温の最小値が無効です"}},
    {"AtmosphericMinimumAboveZero", 6, 3, "-100", "5", 100, 510, {"大気圧の最小値が無効です"}},
};

class ParseScaleTextsTest : public ScaleTest, public ::testing::WithParamInterface<ParseCase> {};

TEST_P(ParseScaleTextsTest, StoresWhatPassesAndTellsTheRest) {
    const ParseCase& c = GetParam();
    UseUnit(c.model, 0, 1);
    for (const std::string& message : c.messages)
        toolkit.ExpectMessageBox(platform::kIdOk, message);
    scales::BuildScaleTexts(*doc);
    doc->m_awScaleMax[c.channel] = kOldMax;
    doc->m_awScaleMin[c.channel] = kOldMin;
    doc->m_astrScaleMax[c.channel] = c.maxText;
    doc->m_astrScaleMin[c.channel] = c.minText;
    scales::ParseScaleTexts(*doc);
    EXPECT_EQ(doc->m_awScaleMax[c.channel], c.maxWord);
    EXPECT_EQ(doc->m_awScaleMin[c.channel], c.minWord);
    EXPECT_EQ(Messages(), c.messages);
    EXPECT_EQ(doc->m_astrScaleMax[c.channel], c.maxText);  // the texts stay as handed back
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseScaleTextsTest, ::testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScaleTest, ChannelsAreParsedInOrderUpToTheFirstEmptyRecord) {
    UseUnit(0, 0, 1);
    scales::BuildScaleTexts(*doc);
    doc->m_astrScaleMax[12] = "176";
    doc->m_astrScaleMax[0] = "99999";
    toolkit.ExpectMessageBox(platform::kIdOk, "エンジン回転数の最大値が無効です");
    toolkit.ExpectMessageBox(platform::kIdOk, "水温の最大値が無効です");
    scales::ParseScaleTexts(*doc);
    // Records after the first empty one are never read.
    doc->m_aChannel[30] = doc->m_aChannel[0];
    scales::BuildScaleTexts(*doc);
    doc->m_astrScaleMax[30] = "99999";
    scales::ParseScaleTexts(*doc);
    EXPECT_EQ(Messages().size(), 2u);
}

TEST_F(ScaleTest, ExtraItemsAreNotParsedWithoutThem) {
    UseUnit(0, 0, 0);
    scales::BuildScaleTexts(*doc);
    doc->m_awScaleMax[20] = kOldMax;
    doc->m_astrScaleMax[20] = "abc";
    scales::ParseScaleTexts(*doc);
    EXPECT_EQ(doc->m_awScaleMax[20], kOldMax);
    EXPECT_TRUE(Messages().empty());
}

// ---- Analog inputs ------------------------------------------------------------

struct AnalogCase {
    const char* name;
    const char* maxText;
    const char* minText;
    float max;  // stored afterwards; before: 1000 and 100
    float min;
    std::vector<std::string> messages;
};

// AN4 has sensor type 3, "排気温度", range 300-1200.
const AnalogCase kAnalogCases[] = {
    {"Accepted", "900", "-5000", 900, -5000, {}},
    {"LettersTakeTheTypeHigh", "abc", "400", 1200, 400, {"AN4 : 排気温度 の最大値が異常です。"}},
    {"BeyondTheLimitTakesTheTypeHigh",
     "6000",
     "400",
     1200,
     400,
     {"AN4 : 排気温度 の最大値が異常です。"}},
    {"EmptyMinimumTakesTheTypeLow", "900", "", 900, 300, {"AN4:排気温度 の最小値が異常です。"}},
    {"EqualKeepsBoth", "12.5", "12.5", 1000, 100, {"AN4:排気温度 の最大値と最小値が異常です。"}},
    {"BothRefusedAndOrdered",
     "nan",
     "inf",
     1200,
     300,
     {"AN4 : 排気温度 の最大値が異常です。", "AN4:排気温度 の最小値が異常です。"}},
};

class AnalogTextsTest : public ScaleTest, public ::testing::WithParamInterface<AnalogCase> {};

TEST_P(AnalogTextsTest, RangesAreCheckedAndOrdered) {
    const AnalogCase& c = GetParam();
    UseUnit(0, 1, 0);
    for (const std::string& message : c.messages)
        toolkit.ExpectMessageBox(platform::kIdOk, message);
    scales::BuildScaleTexts(*doc);
    doc->m_afAnalogMax[3] = 1000;
    doc->m_afAnalogMin[3] = 100;
    doc->m_astrAnalogMax[3] = c.maxText;
    doc->m_astrAnalogMin[3] = c.minText;
    scales::ParseScaleTexts(*doc);
    EXPECT_EQ(doc->m_afAnalogMax[3], c.max);
    EXPECT_EQ(doc->m_afAnalogMin[3], c.min);
    EXPECT_EQ(Messages(), c.messages);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnalogTextsTest, ::testing::ValuesIn(kAnalogCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScaleTest, AnalogTextsAreLeftAloneWithoutTheInputs) {
    UseUnit(0, 0, 0);
    scales::BuildScaleTexts(*doc);
    doc->m_astrAnalogMax[0] = "abc";
    scales::ParseScaleTexts(*doc);
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
