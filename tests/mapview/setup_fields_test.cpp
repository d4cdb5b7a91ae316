// The conversions of the setup dialogs' fields, worked by hand from the
// conversion rules: what an edit shows for a raw value, and what a typed
// text stores (or why it is refused).

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "mapview/SetupFields.h"

namespace {

using C = setupdlg::Conversion;
// The largest raw value of a one-byte and of a two-byte field. A case passes one of them as the
// maximum: Plain, WholeNumber and BoostPressure refuse a result above it, while BlinkTime and
// Temperature stop at 255.
constexpr std::uint32_t kByte = 0xFF;
constexpr std::uint32_t kWord = 0xFFFF;
// An empty optional, so that a refusal stays distinct from a stored zero: "4" in a voltage field
// stores 0, but "" in a plain field stores nothing.
constexpr std::optional<std::uint32_t> kRefused = std::nullopt;

// One typed text and the raw value expected from it. The name becomes part of the test's name, so
// it must be unique in the table and hold only letters, digits and underscores.
struct StoreCase {
    const char* name;
    C conversion;
    const char* typed;
    std::uint32_t maximum;
    std::optional<std::uint32_t> stored;
};

// The rows come in pairs around the limits, such as 65535 stored and 65536 refused. Plain reads
// the number at the start and drops the rest, but needs one there. The same empty text is refused
// as a Temperature and stored as 255 by OptionalTemperature, so the two conversions can't be
// swapped.
const StoreCase kStoreCases[] = {
    {"PlainTruncates", C::Plain, "1500.9", kWord, 1500},
    {"PlainStopsAtText", C::Plain, "1200rpm", kWord, 1200},
    {"PlainLeadingBlanks", C::Plain, "  7", kWord, 7},
    {"PlainTopOfWord", C::Plain, "65535", kWord, 65535},
    {"PlainAboveWord", C::Plain, "65536", kWord, kRefused},
    {"PlainNegative", C::Plain, "-1", kWord, kRefused},
    {"PlainEmpty", C::Plain, "", kWord, kRefused},
    {"PlainLetters", C::Plain, "abc", kWord, kRefused},
    {"PlainAboveByte", C::Plain, "256", kByte, kRefused},
    // 12.3f × 10 = 123.0000019
    {"Duty", C::Duty, "12.3", kWord, 123},
    // 2.3f × 10 = 22.99999952
    {"DutyJustBelow", C::Duty, "2.3", kWord, 22},
    {"DutyNegative", C::Duty, "-0.1", kWord, kRefused},
    // 5100 / 20 = 255; 6000 / 20 = 300, held at 255; 30 / 20 = 1
    {"BlinkTop", C::BlinkTime, "5100", kByte, 255},
    {"BlinkHeld", C::BlinkTime, "6000", kByte, 255},
    {"BlinkRoundsDown", C::BlinkTime, "30", kByte, 1},
    {"BlinkNegative", C::BlinkTime, "-20", kByte, kRefused},
    // 1000 / 5; 4 / 5
    {"VoltageDivided", C::VoltageDivided, "1000", kWord, 200},
    {"VoltageDividedSmall", C::VoltageDivided, "4", kWord, 0},
    // 1000 × 0.2f = 200.000003; 4 × 0.2f = 0.8
    {"VoltageScaled", C::VoltageScaled, "1000", kWord, 200},
    {"VoltageScaledSmall", C::VoltageScaled, "4", kWord, 0},
    // (1171 + 1) × 256 / 1000 = 300.03; (1000 + 1) × 256 / 1000 = 256.26; 501 × 256 / 1000 = 128.3
    {"O2Coefficient", C::O2Coefficient, "1.171", kWord, 300},
    {"O2One", C::O2Coefficient, "1.000", kWord, 256},
    {"O2Half", C::O2Coefficient, "0.5", kWord, 128},
    // (100 + 1) / 5 = 20; (7 + 1) / 5 = 1; (1275 + 1) / 5 = 255; (1280 + 1) / 5 = 256
    {"BoostOne", C::BoostPressure, "1.00", kByte, 20},
    {"BoostSmall", C::BoostPressure, "0.07", kByte, 1},
    {"BoostTop", C::BoostPressure, "12.75", kByte, 255},
    {"BoostAboveByte", C::BoostPressure, "12.80", kByte, kRefused},
    {"BoostNegative", C::BoostPressure, "-1.00", kByte, kRefused},
    // °C + 80; above 255 held at 255
    {"Temperature", C::Temperature, "90", kByte, 170},
    {"TemperatureWhole", C::Temperature, "85.5", kByte, 165},
    {"TemperatureHeld", C::Temperature, "200", kByte, 255},
    {"TemperatureNegative", C::Temperature, "-100", kByte, kRefused},
    {"TemperatureEmpty", C::Temperature, "", kByte, kRefused},
    {"OptionalEmptyIsNotUsed", C::OptionalTemperature, "", kByte, 255},
    {"OptionalTyped", C::OptionalTemperature, "98", kByte, 178},
    {"WholeTop", C::WholeNumber, "255", kByte, 255},
    {"WholeAboveByte", C::WholeNumber, "256", kByte, kRefused},
    {"WholeMinus", C::WholeNumber, "-1", kByte, kRefused},
};

class StoreTest : public ::testing::TestWithParam<StoreCase> {};

TEST_P(StoreTest, TypedTextBecomesRaw) {
    const StoreCase& c = GetParam();
    // Two optionals are equal when both are empty or both hold the same value, so this one check
    // covers stored and refused rows alike.
    EXPECT_EQ(StoredValue(c.conversion, c.typed, c.maximum), c.stored);
}

// The lambda names a test after its row, giving for example
// Fields/StoreTest.TypedTextBecomesRaw/Duty, so a failure points to the row without counting.
INSTANTIATE_TEST_SUITE_P(Fields, StoreTest, ::testing::ValuesIn(kStoreCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The reverse direction, from a raw value to the edit's text. It has no maximum and no refusal,
// since these conversions give a text for whatever raw value a row holds.
struct ShowCase {
    const char* name;
    C conversion;
    std::uint32_t raw;
    const char* shown;
};

// Showing doesn't undo storing for all texts: "2.3" is stored as 22 and comes back as "2.2". For
// O2, 300 × 1000 / 256 = 1171.9 is cut to "1.171"; storing adds 1 before scaling so that this text
// gives 300 again and not 299. A temperature takes off the 80 that storing added, so 60 shows as
// "-20".
const ShowCase kShowCases[] = {
    {"Plain", C::Plain, 65535, "65535"},
    {"Duty", C::Duty, 123, "12.3"},
    {"DutyOfTwoPointThree", C::Duty, 22, "2.2"},
    {"DutyPadded", C::DutyPadded, 53, " 5.3"},
    {"Blink", C::BlinkTime, 255, "5100"},
    {"BlinkOne", C::BlinkTime, 1, "20"},
    {"Voltage", C::VoltageScaled, 200, "1000"},
    {"O2One", C::O2Coefficient, 256, "1.000"},
    {"O2", C::O2Coefficient, 300, "1.171"},
    {"Boost", C::BoostPressure, 20, "1.00"},
    {"BoostOneStep", C::BoostPressure, 1, "0.05"},
    {"Temperature", C::Temperature, 170, "90"},
    {"TemperatureBelowZero", C::Temperature, 60, "-20"},
    {"OptionalNotUsed", C::OptionalTemperature, 255, ""},
    {"OptionalUsed", C::OptionalTemperature, 173, "93"},
};

class ShowTest : public ::testing::TestWithParam<ShowCase> {};

TEST_P(ShowTest, RawBecomesText) {
    const ShowCase& c = GetParam();
    EXPECT_EQ(ShownText(c.conversion, c.raw), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Fields, ShowTest, ::testing::ValuesIn(kShowCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SetupChoiceFields, ChecksAndRadios) {
    EXPECT_EQ(ShownCheck(2), 1) << "any non-zero flag is ticked";
    EXPECT_EQ(ShownCheck(0), 0);
    // Both conversions store 0 for a cleared box or 1 and 0xFF for a ticked one, depending on what
    // the field expects, so a changed conversion changes the raw byte though the dialog looks the
    // same.
    EXPECT_EQ(StoredCheck(C::Check, 1), 0xFFu);
    EXPECT_EQ(StoredCheck(C::CheckOne, 1), 1u);
    EXPECT_EQ(StoredCheck(C::CheckOne, 0), 0u);

    // The last argument is the number of buttons. With four of them the indices run from 0 to 3,
    // so 3 is the last one and 7 ticks none, given as -1.
    EXPECT_EQ(ShownRadio(C::RadioIndex, 3, 4), 3);
    EXPECT_EQ(ShownRadio(C::RadioIndex, 7, 4), -1);
    // RadioEven keeps twice the button's index: raw 2 is button 1, and an odd raw value belongs to
    // no button.
    EXPECT_EQ(ShownRadio(C::RadioEven, 2, 2), 1);
    EXPECT_EQ(ShownRadio(C::RadioEven, 1, 2), -1);
    // With no button chosen, RadioIndex has nothing to store and gives an empty optional, while
    // RadioOrNone has a raw value for it, 0xFF.
    EXPECT_EQ(StoredRadio(C::RadioIndex, -1), std::nullopt);
    EXPECT_EQ(StoredRadio(C::RadioEven, 1), 2u);
    EXPECT_EQ(StoredRadio(C::RadioOrNone, -1), 0xFFu);
}

}  // namespace
