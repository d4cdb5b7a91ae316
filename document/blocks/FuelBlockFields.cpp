/*
 * Turns raw values of the fuel block image into display text. FuelFieldValue fetches a byte or
 * word from the image as an int, and FuelValueText scales it by the field's conversion and formats
 * it. All arithmetic is on integers and truncates, with fractions carried as thousandths, so no
 * floating-point rounding reaches the text.
 */
#include "document/blocks/FuelBlockFields.h"

#include "platform/text.h"

namespace {

// A number of thousandths as whole.thousandths in a "%d.%03d" form.
std::string Thousandths(const char* format, int t) {
    // Expects t to be zero or more: a negative remainder would print its own minus sign after the
    // point. Example: 1500 gives 1 and 500.
    return platform::Format(format, t / 1000, t % 1000);
}

}  // namespace

std::string FuelValueText(FuelConversion conversion, int raw) {
    using enum FuelConversion;
    switch (conversion) {
        case Plain:
            return platform::Format("%d", raw);
        case Plain3:
            return platform::Format("%3d", raw);
        case Plain5:
            return platform::Format("%5d", raw);
        case Micros:
            return platform::Format("%5d", raw * 4);
        case Coefficient32768:
            // Multiplying before the shift keeps the fraction: 49152 gives 1500, shown as 1.500.
            // The largest raw value, 65535, gives 65535000, which fits an int.
            return Thousandths("%2d.%03d", (raw * 1000) >> 15);
        case TimeOffset:
            // The sign is in the format, so both branches pass a magnitude: 33018 gives 1.000 and
            // 32518 gives -1.000, while 32768 counts as positive zero.
            return raw >= 32768 ? Thousandths(" %2d.%03d", (raw - 32768) * 4)
                                : Thousandths("-%2d.%03d", (32768 - raw) * 4);
        case Millis:
            return Thousandths("%d.%03d", raw * 4);
        case MillisPadded:
            return Thousandths("%2d.%03d", raw * 4);
        case MillisWide:
            return Thousandths("%3d.%03d", raw * 4);
        case MillisTenths:
            // 250 raw steps make 1 ms and 25 make a tenth: 1300 gives 5 and 52 % 10 = 2, shown as
            // 5.2.
            return platform::Format("%3d.%d", raw / 250, raw / 25 % 10);
        case MillisTenthsNarrow:
            return platform::Format("%2d.%d", raw / 250, raw / 25 % 10);
        case Coefficient64:
            return Thousandths("%d.%03d", (raw * 1000) >> 6);
        case Coefficient64Hundredths: {
            // Truncates to hundredths: raw 33 gives 3300 / 64 = 51, shown as 0.51.
            const int h = raw * 100 / 64;
            return platform::Format("%d.%02d", h / 100, h % 100);
        }
        case Coefficient128:
            return Thousandths("%d.%03d", (raw * 1000) >> 7);
        case Coefficient256:
            return Thousandths("%d.%03d", (raw * 1000) >> 8);
        case Coefficient256Padded:
            return Thousandths("%2d.%03d", (raw * 1000) >> 8);
        case Temperature:
            return platform::Format("%3d", raw - 80);
        case Load:
            return platform::Format("%5d", raw * 256);
        case Volts256:
            return Thousandths("%d.%03d", raw * 5000 / 256);
        case Volts1024:
            return Thousandths("%d.%03d", raw * 5000 / 1024);
        case Volts200:
            return Thousandths("%d.%03d", raw * 5);
        case Rpm:
            return platform::Format("%5d", raw * 40);
        case Tenths:
            return platform::Format("%2d.%1d", raw / 10, raw % 10);
    }
    // Reached only by a value outside the enumerators; the text is then empty.
    return {};
}

int FuelFieldValue(const std::uint8_t* image, const FuelField& field, int k) {
    // k is not checked against the field's count, so the caller must keep it in range.
    const int at = field.At(k);
    return field.IsWord() ? image[at] | (image[at + 1] << 8) : image[at];
}
