/*
 * Converts raw unit values to the text a setting page shows, and typed numbers back to raw values.
 * ShownText makes the preset text, AskTypedValue runs the dialog on it and vets the answer, and
 * TypedRaw turns the accepted number into a raw value using the same EntryForm. Both directions
 * truncate, so a text may stand for its raw value only roughly; the unchanged flag and the small
 * additions in TypedRaw counter that.
 */
#include "settings/kit/ValueEntry.h"

#include <cmath>

#include "mapview/ValueDialogs.h"
#include "platform/message_box.h"
#include "platform/number.h"
#include "platform/text.h"
#include "platform/window.h"
#include "resources/SettingTexts.h"

namespace {

// Below this bound x × 1000 stays under 2,000,000,000 and e × 32768 near 6.6 × 10^13, so the
// 64-bit arithmetic in TypedRaw cannot overflow.
constexpr double kTypedBound = 2000000.0;

std::int64_t Trunc(double value) {
    return static_cast<std::int64_t>(std::trunc(value));
}

// Both parts must be non-negative, and the second below 1000; it is zero-padded, so 0 and 7 give
// "0.007".
std::string Thousandths(std::int64_t whole, std::int64_t thousandths) {
    return platform::Format("%d.%03d", static_cast<int>(whole), static_cast<int>(thousandths));
}

}  // namespace

std::string ShownText(const EntryForm& form, int raw) {
    const std::int64_t r = raw;
    const char* format = form.format ? form.format : "%d";
    switch (form.conversion) {
        case Conversion::Coefficient32768:
            // 125 / 4096000 is 1 / 32768 reduced, and the shift by 15 divides by 32768: raw 16384
            // gives 0 and 500, "0.500". The other ratio and volt forms work alike.
            return Thousandths(r * 125 / 4096000, ((r * 1000) >> 15) % 1000);
        case Conversion::SignedOffset: {
            // The sign is printed from r, not from the quotient, which is 0 below 1 ms and would
            // lose it: raw 32767 gives "-0.004".
            const std::int64_t v = std::abs(r - 32768) * 4;
            return platform::Format(r >= 32768 ? " %d.%03d" : "-%d.%03d",
                                    static_cast<int>(v / 1000), static_cast<int>(v % 1000));
        }
        case Conversion::Time4:
        case Conversion::Time4By250:
            return Thousandths(r / 250, r * 4 % 1000);
        case Conversion::Ratio256:
            return Thousandths(r * 125 / 32000, ((r * 1000) >> 8) % 1000);
        case Conversion::Ratio128:
            return Thousandths(r * 125 / 16000, ((r * 1000) >> 7) % 1000);
        case Conversion::Ratio64: {
            const std::int64_t m = (r * 1000) >> 6;
            return Thousandths(m / 1000, m % 1000);
        }
        case Conversion::Volts1024:
            return Thousandths(r * 625 / 128000, ((r * 5000) >> 10) % 1000);
        case Conversion::Volts256:
            return Thousandths(r * 625 / 32000, ((r * 5000) >> 8) % 1000);
        case Conversion::Temperature:
            return platform::Format("%d", raw - 80);
        case Conversion::Times256:
            return platform::Format(format, raw * 256);
        case Conversion::Times40:
            return platform::Format(format, raw * 40);
        case Conversion::Times4:
        case Conversion::Quarter:
            return platform::Format(format, raw * 4);
        case Conversion::Tenths:
            return platform::Format("%2d.%d", raw / 10, raw % 10);
        case Conversion::Plain:
            return platform::Format(format, raw);
        case Conversion::Times10:
            return platform::Format(format, raw * 10);
        case Conversion::Volts50:
            return platform::Format("%2d.%03d", raw / 50, raw * 20 % 1000);
        case Conversion::Volts5000: {
            const int mv = raw * 5000 / 256;
            return platform::Format("%2d.%03d", mv / 1000, mv % 1000);
        }
        case Conversion::Offset128:
            return platform::Format(format, raw - 128);
    }
    return {};
}

std::int64_t TypedRaw(const EntryForm& form, float typed) {
    const double x = typed;
    // The +1 makes up for thousandths cut off by ShownText. With Ratio128, raw 1 shows "0.007"; e
    // = 8 gives 8 × 128 / 1000 = 1, while 7 would give 0.
    const std::int64_t e = Trunc(x * 1000 + (form.plusOne ? 1 : 0));
    switch (form.conversion) {
        case Conversion::Coefficient32768:
            return e * 32768 / 1000;
        case Conversion::SignedOffset: {
            std::int64_t l = Trunc(x * 1000);
            // Held to ±10 ms, so the result stays within 2500 of 32768; -1.000 gives -250 + 32768
            // = 32518.
            l = l < -10000 ? -10000 : l > 10000 ? 10000 : l;
            return l / 4 + 32768;
        }
        case Conversion::Time4:
            return e / 4;
        case Conversion::Time4By250:
            return Trunc(x * 250);
        case Conversion::Ratio256:
            return e * 256 / 1000;
        case Conversion::Ratio128:
            return e * 128 / 1000;
        case Conversion::Ratio64:
            return e * 64 / 1000;
        case Conversion::Volts1024:
            return e * 1024 / 5000;
        case Conversion::Volts256:
            // Raw 1 shows "0.019"; with 0.01 added it becomes 28 thousandths and 28 × 256 / 5000 =
            // 1, where the bare number would fall to 0.
            return Trunc((x + 0.01) * 1000) * 256 / 5000;
        case Conversion::Temperature:
            return Trunc(x) + 80;
        case Conversion::Times256:
            return Trunc(x) / 256;
        case Conversion::Times40:
            return Trunc(x) / 40;
        case Conversion::Times4:
            return Trunc(x) / 4;
        case Conversion::Quarter:
            return Trunc(x * 0.25);
        case Conversion::Tenths:
            return Trunc(x * 10);
        case Conversion::Plain:
            return Trunc(x);
        case Conversion::Times10:
            return Trunc(x * 0.1);
        case Conversion::Volts50:
            // The 0.01 is half a 20 mV step. It also absorbs float error: 0.020 is stored slightly
            // low and would otherwise truncate to 19, then to raw 0.
            return Trunc((x + 0.01) * 1000) / 20;
        case Conversion::Volts5000: {
            const std::int64_t mv = Trunc(x * 1000);
            return (mv > 5000 ? 5000 : mv) * 256 / 5000;
        }
        case Conversion::Offset128:
            return Trunc(x) + 128;
    }
    return 0;
}

std::optional<TypedValue> AskTypedValue(platform::Window& owner, const std::string& shown) {
    bool confirmed = false;
    return AskTypedValue(owner, shown, confirmed);
}

std::optional<TypedValue> AskTypedValue(platform::Window& owner, const std::string& shown,
                                        bool& confirmed) {
    CValueEditDlg dialog(&owner);
    dialog.m_strValue = shown;
    // Set before the text is checked, so a refused entry returns nullopt with confirmed still
    // true.
    confirmed = dialog.DoModal() == platform::kIdOk;
    if (!confirmed)
        return std::nullopt;
    // Compared as text, before parsing, because converting a truncated text back could shift the
    // raw value. x is only a filler 0 here, so the caller must test unchanged before using it.
    if (dialog.m_strValue == shown)
        return TypedValue{0, dialog.m_strValue, true};
    const std::optional<float> x = platform::ParseTypedNumber(dialog.m_strValue);
    // The finite test is needed for NaN, which compares false against the bound and would pass.
    if (!x || !std::isfinite(*x) || std::fabs(static_cast<double>(*x)) >= kTypedBound) {
        owner.MessageBox(InCurrentLanguage(settingtext::kInvalidEntry));
        return std::nullopt;
    }
    return TypedValue{*x, dialog.m_strValue, false};
}
