// The fuel-setting block's field table against the block's published
// positions and the printed and shown forms of its values. Every expected
// figure is read off the block's description, not off the table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/blocks/FuelBlockFields.h"

namespace {

namespace f = fuelfield;
using enum FuelConversion;

// Byte positions of every value, in field order: words name their low byte.
TEST(FuelBlockFields, EachFieldLiesWhereTheBlockPutsIt) {
    // Fields of different layouts may name the same bytes: the layout 30 Front, Rear coefficients
    // at 2 and 4 are also the first two of the 0x8D coefficients. A position that is right for one
    // layout therefore says nothing about the other, and both are listed.
    const struct {
        const char* name;
        FuelField field;
        // The byte offset of element k in the image. A word at 2 takes bytes 2 and 3, so
        // neighbouring words lie two apart and neighbouring bytes one apart.
        std::vector<int> positions;
        int width;
    } cases[] = {
        {"0x8C conversion factor", f::kConversionFactor, {0}, 2},
        {"0x8D coefficients", f::kInjectorCoefficients, {2, 4, 6, 8, 10, 12}, 2},
        {"0x8D times", f::kInjectorTimes, {22, 24, 26, 28, 30, 32}, 2},
        {"layout 30 Front, Rear coefficients", f::kFrontRearCoefficients, {2, 4}, 2},
        {"layout 30 times", f::kFrontRearTimes, {22, 24, 26, 28}, 2},
        {"layout 30 injector flows", f::kInjectorFlows, {30, 32}, 2},
        {"layout 30 open ratio", f::kPrimaryOpenRatio, {34}, 2},
        {"layout 30 secondary minimum time", f::kSecondaryMinTime, {36}, 2},
        {"layout 30 data words 10, 11", f::kInjector30Reserved, {38, 40}, 2},
        {"0x8E start injection", f::kStartInjection, {42, 44, 46, 48, 50, 52}, 2},
        {"0x8F coefficients 1", f::kLowWaterCoefficients1, {56, 57, 58, 59, 60, 61}, 1},
        {"0x8F coefficients 2", f::kLowWaterCoefficients2, {62, 63, 64, 65, 66, 67}, 1},
        {"0x8F limits", f::kLowWaterLimits, {68, 69}, 1},
        {"0x90 temperatures", f::kHighWaterTemps, {71, 72}, 1},
        {"0x90 coefficients", f::kHighWaterCoefficients, {73, 74}, 1},
        {"0x90 limits", f::kHighWaterLimits, {75, 76}, 1},
        {"0x91 temperatures", f::kHighIntakeTemps, {77, 78, 79}, 1},
        {"0x91 coefficients", f::kHighIntakeCoefficients, {81, 82, 83}, 1},
        {"0x91 limits", f::kHighIntakeLimits, {85, 86}, 1},
        {"0xB9 intake corrections", f::kIntakeCorrections, {88, 90, 92, 94, 96, 98}, 2},
        {"0xBA voltages", f::kThrottleVoltages, {102, 103, 104, 105, 106, 107}, 1},
        {"0xBA coefficients", f::kThrottleCoefficients, {109, 110, 111, 112, 113, 114}, 1},
        {"0x92 dead times", f::kDeadTimes, {116, 118, 120, 122, 124, 126}, 2},
        {"0x9F dead times", f::kSecondaryDeadTimes, {130, 132, 134, 136, 138, 140}, 2},
        {"0x93 speeds", f::kAccelSpeeds, {144, 145, 146, 147, 148}, 1},
        {"0x93 enrichment", f::kAccelEnrichment, {150, 152, 154, 156, 158}, 2},
        {"0x93 decrement", f::kAccelDecrement, {162, 164, 166, 168, 170}, 2},
        {"0x94 voltages", f::kAccelVoltages, {174, 175, 176}, 1},
        {"0x94 coefficients", f::kAccelCoefficients, {178, 180, 182}, 2},
        {"0x7B loads", f::kReductionWaitLoads, {186, 187, 188}, 1},
        {"0x7B counts", f::kReductionWaitCounts, {191, 192, 193}, 1},
        {"0x7C temperatures", f::kFuelTemps, {196, 197, 198}, 1},
        {"0x7C coefficients", f::kFuelTempCoefficients, {200, 202, 204}, 2},
        {"0x7E temperatures", f::kMopTemps, {206, 207, 208}, 1},
        {"0x7E coefficients", f::kMopCoefficients, {209, 210, 211}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.field.width, c.width);
        // Must stop the case here: the loop below indexes positions by the field's own count, and
        // a larger count would read past the vector.
        ASSERT_EQ(c.field.count, static_cast<int>(c.positions.size()));
        for (int k = 0; k < c.field.count; ++k)
            EXPECT_EQ(c.field.At(k), c.positions[static_cast<std::size_t>(k)]) << k;
        // The last value has to end within the image, its width included. The 0x7E coefficients
        // reach the limit exactly: the last lies at 211 and is one byte wide, which gives 212.
        EXPECT_LE(c.field.At(c.field.count - 1) + c.width, 212) << "inside the 212-byte image";
    }
}

// Element 1 of the dead times lies at 118, so 0x34 there and 0x12 at 119 make 0x1234. Element 1 of
// the acceleration voltages is the single byte at 175, where 0xC8 must come out as 200 and not as
// a negative number.
TEST(FuelBlockFields, AWordIsReadLowByteFirst) {
    std::uint8_t image[212] = {};
    image[118] = 0x34;
    image[119] = 0x12;
    image[175] = 0xC8;
    EXPECT_EQ(FuelFieldValue(image, f::kDeadTimes, 1), 0x1234);
    EXPECT_EQ(FuelFieldValue(image, f::kAccelVoltages, 1), 200);
}

// The worked values of the printed pages and of the fuel view.
TEST(FuelBlockFields, ConversionsGiveThePublishedTexts) {
    // The decimals are cut, not rounded: Volts1024 of 200 is 200 * 5 / 1024 = 0.9766 and shows
    // 0.976, and Coefficient32768 of 65535 is just under 2 and shows 1.999.
    const struct {
        // Some conversions share a scale and differ only in padding. MillisTenths and
        // MillisTenthsNarrow both show 262.1 for 65535, but 0 fills five columns in the first and
        // four in the second.
        FuelConversion conversion;
        // The unsigned value as stored, a byte up to 255 or a word up to 65535. Temperature takes
        // off 80, so 0 is -80 and 255 is 175; Rpm multiplies by 40, so 150 is 6000; TimeOffset
        // counts steps of 0.004 from 32768, so 32767 is one step below zero.
        int raw;
        // Leading spaces count, as they keep the columns in line. A minus sign stands in the first
        // column with the padding after it, as in "- 0.004". A number wider than its column is not
        // cut: Plain3 of 1000 keeps its four digits.
        const char* text;
    } cases[] = {
        {Plain, 0, "0"},
        {Plain, 65535, "65535"},
        {Plain5, 0, "    0"},
        {Micros, 250, " 1000"},
        {Coefficient32768, 0, " 0.000"},
        {Coefficient32768, 65535, " 1.999"},
        {TimeOffset, 32768, "  0.000"},
        {TimeOffset, 32767, "- 0.004"},
        {TimeOffset, 0, "-131.072"},
        {TimeOffset, 65535, " 131.068"},
        {MillisTenths, 0, "  0.0"},
        {MillisTenthsNarrow, 0, " 0.0"},
        {MillisTenths, 65535, "262.1"},
        {MillisTenthsNarrow, 65535, "262.1"},
        {MillisWide, 250, "  1.000"},
        {Millis, 65535, "262.140"},
        {Millis, 1, "0.004"},
        {Millis, 250, "1.000"},
        {MillisPadded, 0, " 0.000"},
        {MillisPadded, 65535, "262.140"},
        {Coefficient64Hundredths, 0, "0.00"},
        {Coefficient64Hundredths, 255, "3.98"},
        {Coefficient64, 64, "1.000"},
        {Coefficient128, 128, "1.000"},
        {Coefficient128, 255, "1.992"},
        {Coefficient256, 256, "1.000"},
        {Coefficient256, 65535, "255.996"},
        {Coefficient256Padded, 0, " 0.000"},
        {Coefficient256Padded, 65535, "255.996"},
        {Temperature, 80, "  0"},
        {Temperature, 0, "-80"},
        {Temperature, 255, "175"},
        {Load, 128, "32768"},
        {Load, 16, " 4096"},
        {Load, 255, "65280"},
        {Volts256, 128, "2.500"},
        {Volts256, 255, "4.980"},
        {Volts1024, 128, "0.625"},
        {Volts1024, 200, "0.976"},
        {Volts1024, 255, "1.245"},
        {Volts200, 128, "0.640"},
        {Volts200, 255, "1.275"},
        {Rpm, 128, " 5120"},
        {Rpm, 150, " 6000"},
        {Rpm, 0, "    0"},
        {Tenths, 905, "90.5"},
        {Plain3, 1000, "1000"},
    };
    for (const auto& c : cases) {
        // The same raw value occurs under several conversions, so the trace gives the expected
        // text along with it.
        SCOPED_TRACE(std::string(c.text) + " of " + std::to_string(c.raw));
        EXPECT_EQ(FuelValueText(c.conversion, c.raw), c.text);
    }
}

}  // namespace
