// The arithmetic of the scale words: typed values are single-precision
// floats, products are formed in double and truncated toward zero.

#include <gtest/gtest.h>

#include "scales/ScaleWords.h"

namespace {

// Sets just the fields the word arithmetic cases vary; a test that needs another one, such as the
// maximum, sets it on the returned channel.
ChannelDef Linear(int decimals, int kind = 0, int offset = 0) {
    ChannelDef channel;
    channel.m_nKind = kind;
    channel.m_nDecimals = decimals;
    channel.m_nValueOffset = offset;
    return channel;
}

struct WordCase {
    const char* name;
    ChannelDef channel;
    // Must stay single precision: 0.7f is slightly below 0.7, so × 10 truncates to 6, whereas a
    // double 0.7 would give 7.
    float value;
    // Signed and wider than a stored word, so that results outside 0 to 65535, such as -5, can be
    // compared before FitWord rejects them.
    std::int64_t word;
};

const WordCase kWordCases[] = {
    // 0.29f is 0.28999999..., so × 100 lands on 28.
    {"PointTwentyNineTimesHundred", Linear(2), 0.29f, 28},
    {"FivePointOneTimesHundred", Linear(2), 5.1f, 509},
    {"PointSevenTimesTen", Linear(1), 0.7f, 6},
    {"HalvesAreExact", Linear(1), 12.5f, 125},
    {"WholeNumbersAreExact", Linear(0), 5120.0f, 5120},
    {"OffsetIsTakenOff", Linear(0, 0, -80), 20.0f, 100},
    // Kind 13 counts downwards: -510 is word 510.
    {"AtmosphericMagnitude", Linear(0, 13), -510.0f, 510},
    {"AtmosphericAboveZeroIsNegative", Linear(0, 13), 5.0f, -5},
};

class ScaleValueToWordTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(ScaleValueToWordTest, TruncatesTheDoubleProduct) {
    const WordCase& c = GetParam();
    EXPECT_EQ(scales::ScaleValueToWord(c.channel, c.value, scales::Multiplier(c.channel),
                                       scales::Sign(c.channel)),
              c.word);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScaleValueToWordTest, ::testing::ValuesIn(kWordCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScaleWords, WordToValueDividesOnRealNumbers) {
    // Division in whole numbers would give 12 here and lose the decimal.
    EXPECT_DOUBLE_EQ(scales::ScaleWordToValue(Linear(1), 125, 10, 1), 12.5);
    EXPECT_DOUBLE_EQ(scales::ScaleWordToValue(Linear(0, 13), 510, 1, -1), -510);
}

TEST(ScaleWords, VoltageChannelsAcceptFiveThousandOneHundredTwenty) {
    ChannelDef voltage = Linear(0);
    // The two halves differ in the maximum alone: 5115 is raised to 5120, while 5000 stays its own
    // limit.
    voltage.m_dMaximum = 5115;
    EXPECT_EQ(scales::ScaleMaxLimit(voltage), 5120);
    voltage.m_dMaximum = 5000;
    EXPECT_EQ(scales::ScaleMaxLimit(voltage), 5000);
}

// Maximum and minimum have separate expected words because their formulas below 0 differ. For -205
// the maximum gives 55.501 and the minimum 555 / 10, both 55. Truncation toward zero also turns
// -765 into 0, so a word of 0 does not prove that the value was at least -760.
struct BoostCase {
    float value;
    std::int64_t maxWord;
    std::int64_t minWord;
};

// Maximum below 0: (v + 0.01) × 0.1 + 76; minimum below 0: (v + 760.01)
// truncated, then divided by 10 in whole numbers.
const BoostCase kBoostCases[] = {
    {2.0f, 276, 276},  {0.5f, 126, 126}, {0.0f, 76, 76},  {-200.0f, 56, 56},
    {-205.0f, 55, 55}, {-760.0f, 0, 0},  {-765.0f, 0, 0}, {-780.0f, -1, -1},
};

TEST(ScaleWords, BoostWordsInTheirTwoRanges) {
    for (const BoostCase& c : kBoostCases) {
        EXPECT_EQ(scales::BoostMaxWord(c.value), c.maxWord) << c.value;
        EXPECT_EQ(scales::BoostMinWord(c.value), c.minWord) << c.value;
    }
}

// Word 76 is zero boost. Above it a step is 0.01, so 80 reads 0.04; below it a step is 10, so 56
// reads -200.
TEST(ScaleWords, BoostTexts) {
    EXPECT_EQ(scales::BoostText(276), "2.00");
    EXPECT_EQ(scales::BoostText(126), "0.50");
    EXPECT_EQ(scales::BoostText(80), "0.04");
    EXPECT_EQ(scales::BoostText(76), "0.00");
    EXPECT_EQ(scales::BoostText(56), "-200");
    EXPECT_EQ(scales::BoostText(0), "-760");
}

// Both ends of the range are accepted; a plain cast would wrap -1 to 65535 and 65536 to 0.
TEST(ScaleWords, OnlyWordsOfSixteenBitsFit) {
    EXPECT_EQ(scales::FitWord(0), 0);
    EXPECT_EQ(scales::FitWord(65535), 65535);
    EXPECT_EQ(scales::FitWord(-1), std::nullopt);
    EXPECT_EQ(scales::FitWord(65536), std::nullopt);
}

}  // namespace
