/*
 * Converts field values both ways between raw numbers and what the controls show. A typed text is
 * parsed and scaled by RawOf according to its conversion, and only then does StoredValue test the
 * range, so the limits apply to raw units and not to the typed number. Scaling drops remainders,
 * so a typed number can come back smaller: 50 as a BlinkTime stores 2 and is shown as 40. The
 * functions keep no state.
 */
#include "mapview/SetupFields.h"

#include <cmath>

#include "platform/number.h"
#include "platform/text.h"

namespace {

using C = setupdlg::Conversion;

constexpr std::uint32_t kNotUsed = 0xFF;  // a fan temperature that is not used
constexpr char kNotUsedTyped[] = "175";   // 175 °C + 80 is the not-used value

// Typed numbers far beyond any raw range are refused before they reach an integer.
constexpr double kLargest = 1e12;

std::optional<long long> Truncated(double value) {
    // The negated test also catches NaN, which fails every comparison; casting NaN or a number too
    // large for the integer would be undefined.
    if (!(std::fabs(value) < kLargest))
        return std::nullopt;
    return static_cast<long long>(value);
}

// The raw value of a typed number by the field's arithmetic, before the range test.
std::optional<long long> RawOfNumber(C conversion, float typed) {
    const double x = typed;
    switch (conversion) {
        case C::Duty:
        case C::DutyPadded:
            return Truncated(x * 10);
        case C::BlinkTime: {
            const std::optional<long long> ms = Truncated(x);
            if (!ms)
                return std::nullopt;
            // The clamp makes a long time store the largest byte instead of being refused: 6000
            // gives 300, which becomes 255.
            return std::min<long long>(*ms / 20, 255);
        }
        case C::VoltageDivided: {
            const std::optional<long long> mv = Truncated(x);
            return mv ? std::optional<long long>(*mv / 5) : std::nullopt;
        }
        case C::VoltageScaled:
            // 0.2f widened to double lies slightly above 0.2, so multiples of 5 do not fall below
            // their whole number: 15 gives about 3.00000004 and stores 3.
            return Truncated(x * static_cast<double>(0.2f));
        case C::O2Coefficient: {
            // The added 1 makes up for the digits ShownText cuts off. Raw 179 is shown as 0.699;
            // typed again it gives 700 thousandths and 700 * 256 / 1000 = 179, where 699 would
            // give 178.
            const std::optional<long long> thousandths = Truncated(x * 1000 + 1);
            return thousandths ? std::optional<long long>(*thousandths * 256 / 1000) : std::nullopt;
        }
        case C::BoostPressure: {
            // The added 1 absorbs float rounding: 0.35 is held as slightly less, so x * 100 alone
            // would truncate to 34 and store 6 instead of 7.
            const std::optional<long long> hundredths = Truncated(x * 100 + 1);
            return hundredths ? std::optional<long long>(*hundredths / 5) : std::nullopt;
        }
        default:
            return Truncated(x);
    }
}

std::optional<long long> RawOfTemperature(int celsius) {
    // Widening before the addition keeps a huge typed number from overflowing int. 20 gives 100
    // and 200 is clamped to 255, while anything below -80 stays negative for StoredValue to
    // refuse.
    return std::min<long long>(static_cast<long long>(celsius) + 80, 255);
}

std::optional<long long> RawOf(C conversion, const std::string& text) {
    switch (conversion) {
        case C::Temperature:
        case C::OptionalTemperature: {
            // An empty optional temperature is read as 175, which gives 175 + 80 = 255, the value
            // ShownText shows as empty.
            const bool empty = conversion == C::OptionalTemperature && text.empty();
            const std::optional<int> celsius =
                platform::ParseTypedInteger(empty ? kNotUsedTyped : text);
            return celsius ? RawOfTemperature(*celsius) : std::nullopt;
        }
        case C::WholeNumber: {
            const std::optional<int> value = platform::ParseTypedInteger(text);
            return value ? std::optional<long long>(*value) : std::nullopt;
        }
        default: {
            const std::optional<float> typed = platform::ParseTypedNumber(text);
            return typed ? RawOfNumber(conversion, *typed) : std::nullopt;
        }
    }
}

}  // namespace

std::string ShownText(C conversion, std::uint32_t raw) {
    // A signed 64-bit copy lets r - 80 go below zero and keeps the products below from
    // overflowing.
    const long long r = raw;
    switch (conversion) {
        case C::Duty:
            return platform::Format("%lld.%lld", r / 10, r % 10);
        // The whole part is padded to two characters, so 55 becomes " 5.5" where Duty gives "5.5".
        case C::DutyPadded:
            return platform::Format("%2lld.%lld", r / 10, r % 10);
        case C::BlinkTime:
            return platform::Format("%lld", r * 20);
        case C::VoltageDivided:
        case C::VoltageScaled:
            return platform::Format("%lld", r * 5);
        case C::O2Coefficient: {
            // Thousandths, rounded down: 128 gives 500 and is shown as 0.500.
            const long long n = r * 1000 / 256;
            return platform::Format("%lld.%03lld", n / 1000, n % 1000);
        }
        case C::BoostPressure:
            return platform::Format("%lld.%02lld", r * 5 / 100, r * 5 % 100);
        case C::OptionalTemperature:
            if (raw == kNotUsed)
                return {};
            [[fallthrough]];
        case C::Temperature:
            return platform::Format("%lld", r - 80);
        default:
            return platform::Format("%lld", r);
    }
}

std::optional<std::uint32_t> StoredValue(C conversion, const std::string& text,
                                         std::uint32_t maximum) {
    const std::optional<long long> raw = RawOf(conversion, text);
    // The test has to precede the cast to unsigned, which would turn a negative value into a large
    // one.
    if (!raw || *raw < 0 || *raw > static_cast<long long>(maximum))
        return std::nullopt;
    return static_cast<std::uint32_t>(*raw);
}

int ShownCheck(std::uint32_t raw) {
    return raw != 0 ? 1 : 0;
}

std::uint32_t StoredCheck(C conversion, int checked) {
    if (checked == 0)
        return 0;
    // A ticked box stores one fixed value whatever was there before: a raw 5 is shown ticked and
    // reads back as 1 or 0xFF.
    return conversion == C::CheckOne ? 1 : 0xFF;
}

int ShownRadio(C conversion, std::uint32_t raw, int count) {
    const std::uint32_t index = conversion == C::RadioEven ? raw / 2 : raw;
    // With RadioEven button n stands for raw 2 * n: 4 chooses button 2, and an odd value such as 5
    // chooses none.
    const bool even = conversion != C::RadioEven || raw % 2 == 0;
    return even && index < static_cast<std::uint32_t>(count) ? static_cast<int>(index) : -1;
}

std::optional<std::uint32_t> StoredRadio(C conversion, int index) {
    // Without a chosen button only RadioOrNone has something to store.
    if (index < 0)
        return conversion == C::RadioOrNone ? std::optional<std::uint32_t>(0xFF) : std::nullopt;
    return static_cast<std::uint32_t>(conversion == C::RadioEven ? 2 * index : index);
}
