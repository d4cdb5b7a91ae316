#include "platform/number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "tests/support/comma_locale.h"

namespace {

using platform::ParseTypedNumber;

struct ReadCase {
    const char* text;
    float value;
};

TEST(ParseTypedNumber, ReadsTheNumberAtTheStartAndStopsWhereItEnds) {
    const ReadCase cases[] = {
        // Leading blanks skipped; reading stops at the first character that cannot continue.
        {"  12.5", 12.5f},
        {"\t 3", 3.0f},
        {"7abc", 7.0f},
        {"12 34", 12.0f},
        {"1.5.3", 1.5f},
        // A comma is never a decimal mark.
        {"1,5", 1.0f},
        // Signs, and digits on either side of the point.
        {"-0.7", -0.7f},
        {"+2.5", 2.5f},
        {".5", 0.5f},
        {"-.25", -0.25f},
        {"5.", 5.0f},
        {"007", 7.0f},
        {"0.29", 0.29f},
        // Exponents; an 'e' without digits is not part of the number.
        {"1e3", 1000.0f},
        {"1E+2", 100.0f},
        {"25e-1", 2.5f},
        {"1.e1", 10.0f},
        {"1e", 1.0f},
        {"1e+", 1.0f},
        {"2ex", 2.0f},
        // Only a lone leading 0 makes a hexadecimal prefix.
        {"00x1", 0.0f},
        {"0.x", 0.0f},
        // Too small for a float: zero. 2^24 + 1 is no float: it ties to even.
        {"1e-50", 0.0f},
        {"16777217", 16777216.0f},
    };
    for (const ReadCase& c : cases) {
        const std::optional<float> value = ParseTypedNumber(c.text);
        ASSERT_TRUE(value.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(*value, c.value) << '"' << c.text << '"';
    }
}

TEST(ParseTypedNumber, RefusesTextThatDoesNotBeginWithANumber) {
    for (const char* text :
         {"",         "   ",  "\t",   "abc",  "+",   "-",    ".",     "+.",
          "-.e5",     "e5",   " x1",  "nan",  "NaN", "-nan", "inf",   "-inf",
          "infinity", "0x1A", "0X10", "-0x8", "0x",  "1e39", "-1e39", "3.5e38"}) {
        EXPECT_EQ(ParseTypedNumber(text), std::nullopt) << '"' << text << '"';
    }
}

TEST(ParseTypedNumber, RoundsTheDecimalValueOnceToTheNearestFloat) {
    // 1 + 2^-24 + a little: nearer to 1 + 2^-23 than to 1. Rounding through a
    // double first lands exactly half-way and ties to 1.
    EXPECT_EQ(ParseTypedNumber("1.00000005960464477550"), 1.0f + std::ldexp(1.0f, -23));
    EXPECT_EQ(ParseTypedNumber("3.4028234e38"), 3.4028234e38f);  // the largest float
}

TEST(ParseTypedNumber, KeepsThePointWhenTheUserLocaleUsesAComma) {
    const CommaLocale comma;
    EXPECT_EQ(ParseTypedNumber("1.5"), 1.5f);
    EXPECT_EQ(ParseTypedNumber("1,5"), 1.0f);
    EXPECT_EQ(ParseTypedNumber(" -12.25xyz"), -12.25f);
}

TEST(ParseTypedInteger, ReadsTheWholeNumberAtTheStart) {
    const std::pair<const char*, int> kRead[] = {
        {"85", 85},
        {"85.5", 85},
        {"  -100", -100},
        {"+7C", 7},
        {"1e2", 1},
        {"007", 7},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483648},
    };
    for (const auto& [text, value] : kRead)
        EXPECT_EQ(platform::ParseTypedInteger(text), value) << '"' << text << '"';
    for (const char* text : {"", "   ", "-", "+", ".5", "abc", "- 5"})
        EXPECT_EQ(platform::ParseTypedInteger(text), std::nullopt) << '"' << text << '"';
}

}  // namespace
