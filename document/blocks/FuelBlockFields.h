#pragma once

#include <cstdint>
#include <string>

// The fields of the fuel-setting block image (m_abFuelSetting): where each
// field's values lie, how wide a value is and how a raw value reads as text.
// The block's reads and frames, the fuel view with its page history and the
// printed fuel pages all place and show the block's values by this table.

// How a raw value reads as text: the arithmetic and the printf form.
enum class FuelConversion : std::uint8_t {
    Plain,                    // raw, "%d"
    Plain3,                   // raw, "%3d"
    Plain5,                   // raw, "%5d"
    Micros,                   // raw × 4 µs, "%5d"
    Coefficient32768,         // raw / 32768, "%2d.%03d"
    TimeOffset,               // (raw − 32768) × 4 µs in ms, " %2d.%03d" or "-%2d.%03d"
    Millis,                   // raw × 4 µs in ms, "%d.%03d"
    MillisPadded,             // raw × 4 µs in ms, "%2d.%03d"
    MillisWide,               // raw × 4 µs in ms, "%3d.%03d"
    MillisTenths,             // raw × 4 µs in ms to one decimal, "%3d.%d"
    MillisTenthsNarrow,       // raw × 4 µs in ms to one decimal, "%2d.%d"
    Coefficient64,            // raw / 64, "%d.%03d"
    Coefficient64Hundredths,  // raw / 64 to two decimals, "%d.%02d"
    Coefficient128,           // raw / 128, "%d.%03d"
    Coefficient256,           // raw / 256, "%d.%03d"
    Coefficient256Padded,     // raw / 256, "%2d.%03d"
    Temperature,              // raw − 80 °C, "%3d"
    Load,                     // raw × 256, "%5d"
    Volts256,                 // raw × 5 / 256 V, "%d.%03d"
    Volts1024,                // raw × 5 / 1024 V, "%d.%03d"
    Volts200,                 // raw × 5 mV in V, "%d.%03d"
    Rpm,                      // raw × 40 rpm, "%5d"
    Tenths,                   // raw / 10, "%2d.%1d"
};

// The text of a raw value (0 to 65535) under a conversion; fields widen
// rather than cut a number that needs more places.
std::string FuelValueText(FuelConversion conversion, int raw);

// count values of width bytes each (a word is little-endian), one after
// another from byte offset.
struct FuelField {
    int offset;
    int width;
    int count;
    FuelConversion conversion;  // as the fuel view shows the values

    // The byte position of value k.
    constexpr int At(int k) const { return offset + width * k; }
    constexpr bool IsWord() const { return width == 2; }
};

// The value k of a field in a block image.
int FuelFieldValue(const std::uint8_t* image, const FuelField& field, int k);

namespace fuelfield {

using enum FuelConversion;

// 0x8C: the injection-time conversion factor (layouts 0 and 20).
inline constexpr FuelField kConversionFactor{0, 2, 1, Plain5};
// 0x8D: six correction coefficients and six correction times.
inline constexpr FuelField kInjectorCoefficients{2, 2, 6, Coefficient32768};
inline constexpr FuelField kInjectorTimes{22, 2, 6, TimeOffset};
// 0x8D of layout 30: Front and Rear coefficients; the times of Front
// primary, Front secondary, Rear primary and Rear secondary; the injector
// flows, the staging values and two words no page shows.
inline constexpr FuelField kFrontRearCoefficients{2, 2, 2, Coefficient32768};
inline constexpr FuelField kFrontRearTimes{22, 2, 4, TimeOffset};
inline constexpr FuelField kInjectorFlows{30, 2, 2, Plain3};
inline constexpr FuelField kPrimaryOpenRatio{34, 2, 1, Tenths};
inline constexpr FuelField kSecondaryMinTime{36, 2, 1, MillisPadded};
inline constexpr FuelField kInjector30Reserved{38, 2, 2, Plain};
// 0x8E: start injection times by water temperature.
inline constexpr FuelField kStartInjection{42, 2, 6, MillisWide};
// 0x8F: two coefficient series by water temperature and two limits.
inline constexpr FuelField kLowWaterCoefficients1{56, 1, 6, Coefficient64};
inline constexpr FuelField kLowWaterCoefficients2{62, 1, 6, Coefficient64};
inline constexpr FuelField kLowWaterLimits{68, 1, 2, Load};
// 0x90: temperatures, coefficients, limits.
inline constexpr FuelField kHighWaterTemps{71, 1, 2, Temperature};
inline constexpr FuelField kHighWaterCoefficients{73, 1, 2, Coefficient128};
inline constexpr FuelField kHighWaterLimits{75, 1, 2, Load};
// 0x91: temperatures, coefficients, limits.
inline constexpr FuelField kHighIntakeTemps{77, 1, 3, Temperature};
inline constexpr FuelField kHighIntakeCoefficients{81, 1, 3, Coefficient128};
inline constexpr FuelField kHighIntakeLimits{85, 1, 2, Load};
// 0xB9: corrections by intake temperature.
inline constexpr FuelField kIntakeCorrections{88, 2, 6, Coefficient256Padded};
// 0xBA: throttle voltages and coefficients.
inline constexpr FuelField kThrottleVoltages{102, 1, 6, Volts256};
inline constexpr FuelField kThrottleCoefficients{109, 1, 6, Coefficient128};
// 0x92 (primary injectors) and 0x9F (secondary, layout 30): dead times by voltage.
inline constexpr FuelField kDeadTimes{116, 2, 6, Millis};
inline constexpr FuelField kSecondaryDeadTimes{130, 2, 6, Millis};
// 0x93: engine speeds, enrichment and decrement.
inline constexpr FuelField kAccelSpeeds{144, 1, 5, Rpm};
inline constexpr FuelField kAccelEnrichment{150, 2, 5, MillisPadded};
inline constexpr FuelField kAccelDecrement{162, 2, 5, MillisPadded};
// 0x94: throttle-voltage changes and coefficients.
inline constexpr FuelField kAccelVoltages{174, 1, 3, Volts1024};
inline constexpr FuelField kAccelCoefficients{178, 2, 3, Coefficient256};
// 0x7B (layout 30): primary reduction wait loads and counts.
inline constexpr FuelField kReductionWaitLoads{186, 1, 3, Load};
inline constexpr FuelField kReductionWaitCounts{191, 1, 3, Plain3};
// 0x7C (layout 30): fuel temperatures and coefficients.
inline constexpr FuelField kFuelTemps{196, 1, 3, Temperature};
inline constexpr FuelField kFuelTempCoefficients{200, 2, 3, Coefficient256};
// 0x7E (layout 30): MOP high water temperatures and coefficients.
inline constexpr FuelField kMopTemps{206, 1, 3, Temperature};
inline constexpr FuelField kMopCoefficients{209, 1, 3, Coefficient128};

// The separate PrimaryInjMinTime word (0x39) reads as this.
inline constexpr FuelConversion kPrimaryInjMinTime = Micros;

}  // namespace fuelfield
