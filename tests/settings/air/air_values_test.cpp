// The air-flow value rules on their own: steps, typed values and factors,
// scales, the nearest axis point and the memo.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "settings/air/AirValues.h"

namespace {

// Checks the air-flow value rules as plain functions, without a view, a document or a unit. Most
// tests run a table of inputs and expected results, chosen at and just beyond a limit: 1024 for
// axis counts, 65535 for data words, 30 bytes for a memo. Page and unit model are passed in as
// numbers, and together they decide whether a value is scaled by 5 and which limit holds it. The
// tests share nothing but the four constants here, so they can run in any order.
constexpr int kAxis = 1;
// The first data page stands for all of them here.
constexpr int kData = 2;
constexpr int kVoltage = 0;    // unit model with a voltage axis
constexpr int kFrequency = 6;  // unit model with a frequency axis

// A step is 1 on the axis and 10 on data, doubled with shift, and the result is held within 0 to
// 1024 or 0 to 65535. A step that would overshoot lands on the limit: 1023 + 2 gives 1024, and 7 -
// 10 gives 0.
TEST(AirValues, StepsStayWithinTheirPage) {
    struct Case {
        int page, value;
        bool up, shift;
        int expected;
    } const cases[] = {
        {kAxis, 500, true, false, 501},
        {kAxis, 500, true, true, 502},
        {kAxis, 500, false, false, 499},
        {kAxis, 500, false, true, 498},
        {kAxis, 1023, true, false, 1024},
        {kAxis, 1024, true, false, 1024},
        {kAxis, 1023, true, true, 1024},
        {kAxis, 0, false, false, 0},
        {kAxis, 1, false, true, 0},
        {kData, 100, true, false, 110},
        {kData, 100, true, true, 120},
        {kData, 7, false, false, 0},
        {kData, 25, false, true, 5},
        {kData, 15, false, true, 0},
        // Unbounded, a 16-bit store would turn 65530 + 10 into 4.
        {kData, 65530, true, false, 65535},
        {kData, 65535, true, true, 65535},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(airflow::SteppedValue(c.page, c.value, c.up, c.shift), c.expected)
            << "page " << c.page << " value " << c.value << (c.up ? " up" : " down")
            << (c.shift ? " shift" : "");
    }
}

// Reading stops at the first character that does not belong to the number, so "12.9" gives 12.
// Text without any number gives no value at all, which is different from 0. A plain entry on a
// voltage axis is divided by 5, but a factor works on the counts: 600 × 2 = 1200, held at 1024.
// The stored value matters only after a star.
TEST(AirValues, TypedValuesAndFactors) {
    struct Case {
        const char* text;
        int page, model, stored;
        std::optional<int> expected;
    } const cases[] = {
        // mV on a voltage axis: 2503 / 5 = 500 counts.
        {"2503", kAxis, kVoltage, 0, 500},
        {"4", kAxis, kVoltage, 7, 0},
        {"5120", kAxis, kVoltage, 0, 1024},
        {"6000", kAxis, kVoltage, 0, 1024},  // 1200 counts held at 1024
        {"-3", kAxis, kVoltage, 9, 0},
        // Hz as stored on the frequency axis, within 0-1024 like any axis value.
        {"503", kAxis, kFrequency, 0, 503},
        {"2503", kAxis, kFrequency, 0, 1024},
        {"12.9", kData, kVoltage, 0, 12},
        {"  42abc", kData, kVoltage, 0, 42},
        {"70000", kData, kVoltage, 0, 65535},
        {"-5", kData, kVoltage, 3, 0},
        {"abc", kData, kVoltage, 5, std::nullopt},
        {"", kData, kVoltage, 5, std::nullopt},
        // Factors multiply the stored value (on the axis the counts).
        {"*", kData, kVoltage, 1234, 0},
        {"*1.5", kData, kVoltage, 1000, 1500},
        {"*0.333", kData, kVoltage, 1000, 333},
        {"*.5", kData, kVoltage, 1000, 500},
        // 1.05 as a 32-bit float is 1.04999995..., × 1000 truncated: 1049.
        {"*1.05", kData, kVoltage, 1000, 1049},
        {"*abc", kData, kVoltage, 1000, 0},  // reads as "0abc": factor 0
        {"*2", kData, kVoltage, 40000, 65535},
        {"*-1", kData, kVoltage, 40000, 0},
        {"*2", kAxis, kVoltage, 600, 1024},
        {"*0.5", kAxis, kVoltage, 600, 300},
    };
    // The results are compared as optionals, so an empty result does not pass for a stored 0.
    for (const Case& c : cases) {
        EXPECT_EQ(airflow::EnteredValue(c.text, c.page, c.model, c.stored), c.expected)
            << "\"" << c.text << "\" page " << c.page << " model " << c.model;
    }
}

// Only the axis of a voltage model is scaled for display, 500 × 5 = 2500; it is the reverse of the
// division on entry.
TEST(AirValues, ShownValues) {
    EXPECT_EQ(airflow::ShownValue(kAxis, kVoltage, 500), 2500);
    EXPECT_EQ(airflow::ShownValue(kAxis, kFrequency, 500), 500);
    EXPECT_EQ(airflow::ShownValue(kData, kVoltage, 500), 500);
}

// A value equal to a step keeps that step, and one more moves to the next: 7500 stays, 7501 goes
// to 10000. Above 60000 the scale ends at 65535, the largest word.
TEST(AirValues, GraphScaleIsTheFirstStepNotBelowTheLargestValue) {
    struct Case {
        std::uint16_t largest;
        int expected;
    } const cases[] = {{0, 1000},     {1000, 1000},   {1001, 1500},   {7500, 7500},
                       {7501, 10000}, {60000, 60000}, {60001, 65535}, {65535, 65535}};
    for (const Case& c : cases) {
        std::array<std::uint16_t, 32> values{};
        // The largest value stands in the middle with zeros around it, so looking at the first or
        // last point alone would fail.
        values[17] = c.largest;
        EXPECT_EQ(airflow::ScaleMax(values), c.expected) << c.largest;
    }
}

// Full hundreds stay as they are, 300 gives 300, and 1024 gives 1100, above the highest axis
// value. An axis of zeros still gives 100, so the graph has a width to divide by.
TEST(AirValues, FrequencyAxisEndsAtTheLargestValueRoundedUpToHundreds) {
    struct Case {
        std::uint16_t largest;
        int expected;
    } const cases[] = {{250, 300}, {300, 300}, {1, 100}, {1024, 1100}, {0, 100}};
    for (const Case& c : cases) {
        std::array<std::uint16_t, 32> axis{};
        axis[31] = c.largest;
        EXPECT_EQ(airflow::FrequencyMax(axis), c.expected) << c.largest;
    }
}

// With 1 as the second argument the index is already one past the newest sample, so 5 gives 4;
// with 0 it is the newest itself. At index 0 there is none before it, and the result stays 0
// instead of going negative.
TEST(AirValues, LiveSampleIsTheNewestStored) {
    EXPECT_EQ(airflow::LiveSampleIndex(0, 1), 0);
    EXPECT_EQ(airflow::LiveSampleIndex(0, 0), 0);
    EXPECT_EQ(airflow::LiveSampleIndex(5, 1), 4);
    EXPECT_EQ(airflow::LiveSampleIndex(5, 0), 5);
}

// The result counts from 1, and each axis value is multiplied by the factor before it is compared
// with the live value.
TEST(AirValues, NearestAxisPoint) {
    std::array<std::uint16_t, 32> axis{};
    for (int i = 0; i < 32; ++i)
        axis[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(30 * i + 30);
    // Points at 150, 300, ..., 4800 mV.
    EXPECT_EQ(airflow::NearestAxisPoint(axis, 5, 300), 2);
    EXPECT_EQ(airflow::NearestAxisPoint(axis, 5, 370), 2);  // 70 from 300, 80 from 450
    EXPECT_EQ(airflow::NearestAxisPoint(axis, 5, 375), 2);  // a tie keeps the lower point
    EXPECT_EQ(airflow::NearestAxisPoint(axis, 5, 0), 1);
    EXPECT_EQ(airflow::NearestAxisPoint(axis, 5, 9000), 32);  // nearest is 4200 away
    // Frequency axis: factor 1.
    EXPECT_EQ(airflow::NearestAxisPoint(axis, 1, 100), 3);  // 90 and 120 around 100
    // Every point 5120 or more away: point 32.
    std::array<std::uint16_t, 32> zero{};
    // A point counts only when it is less than 5120 away. At 5119 all 32 zeros are equally near
    // and the first wins; at 5120 none counts.
    EXPECT_EQ(airflow::NearestAxisPoint(zero, 5, 5120), 32);
    EXPECT_EQ(airflow::NearestAxisPoint(zero, 5, 5119), 1);
    // 5 × 13108 = 65540, which 16 bits would hold as 4, right on the live value.
    std::array<std::uint16_t, 32> wide{};
    // The filler points lie at 10000, too far from 4 to count. Point 2 at 5 × 10 = 50 is 46 away
    // and has to win, which it does only if the product for point 1 is kept wider than 16 bits.
    wide.fill(2000);
    wide[0] = 13108;
    wide[1] = 10;
    EXPECT_EQ(airflow::NearestAxisPoint(wide, 5, 4), 2);
}

// Only the padding at the end is removed, so a memo of nothing but blanks is offered as empty
// text.
TEST(AirValues, MemoPresetKeepsLeadingAndInnerBlanks) {
    EXPECT_EQ(airflow::MemoPreset("AB CD" + std::string(25, ' ')), "AB CD");
    EXPECT_EQ(airflow::MemoPreset("  AB" + std::string(26, ' ')), "  AB");
    EXPECT_EQ(airflow::MemoPreset(std::string(30, ' ')), "");
    // These characters take two bytes each, so 3 × 2 + 1 + 23 makes up the 30 bytes of a stored
    // memo.
    EXPECT_EQ(airflow::MemoPreset("吸気 側" + std::string(23, ' ')), "吸気 側");
}

// Full-width characters count two bytes and half-width ones one: 15 × 2 = 30 fits and 16 × 2 = 32
// does not. The mixed case has 30 characters but 2 + 29 = 31 bytes, so counting characters would
// wrongly accept it.
TEST(AirValues, MemoLengthCountsCp932Bytes) {
    struct Case {
        std::string text;
        bool fits;
    } const cases[] = {
        {std::string(30, 'A'), true},
        {std::string(31, 'A'), false},
        {[] {
             // Built in a loop because the repeating string constructor takes a single char, and
             // this character needs more than one.
             std::string s;
             for (int i = 0; i < 15; ++i)
                 s += "あ";
             return s;
         }(),
         true},
        {[] {
             std::string s;
             for (int i = 0; i < 16; ++i)
                 s += "あ";
             return s;
         }(),
         false},
        {[] {
             std::string s;
             for (int i = 0; i < 30; ++i)
                 s += "ｱ";  // half-width: one byte each
             return s;
         }(),
         true},
        {"あ" + std::string(29, 'A'), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(airflow::MemoFits(c.text), c.fits) << c.text;
}

// The blanks fill up the bytes, not the characters: one full-width character leaves room for 28.
// Empty text becomes 30 blanks, the same as a memo never set.
TEST(AirValues, MemoIsPaddedToThirtyBytes) {
    EXPECT_EQ(airflow::PaddedMemo("ABC"), "ABC" + std::string(27, ' '));
    EXPECT_EQ(airflow::PaddedMemo("あ"), "あ" + std::string(28, ' '));
    EXPECT_EQ(airflow::PaddedMemo(""), std::string(30, ' '));
}

}  // namespace
