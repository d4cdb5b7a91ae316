#include "platform/number.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <limits>
#include <system_error>

namespace platform {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t SkipDigits(std::string_view text, std::size_t pos) {
    while (pos < text.size() && IsDigit(text[pos])) {
        ++pos;
    }
    return pos;
}

// The decimal span of a number found at the start of text, as positions.
struct NumberSpan {
    std::size_t signEnd = 0;      // after the optional sign
    std::size_t intEnd = 0;       // after the integer digits
    std::size_t mantissaEnd = 0;  // after the digits and fraction
    std::size_t end = 0;          // after the exponent, when one follows
};

// An exponent counts only when at least one digit follows the 'e' and its sign;
// otherwise reading stops before the 'e'.
std::size_t ExponentEnd(std::string_view text, std::size_t pos) {
    if (pos >= text.size() || (text[pos] != 'e' && text[pos] != 'E')) {
        return pos;
    }
    std::size_t digits = pos + 1;
    if (digits < text.size() && (text[digits] == '+' || text[digits] == '-')) {
        ++digits;
    }
    const std::size_t end = SkipDigits(text, digits);
    return end > digits ? end : pos;
}

std::optional<NumberSpan> FindNumber(std::string_view text) {
    NumberSpan span;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        span.signEnd = 1;
    }
    span.intEnd = SkipDigits(text, span.signEnd);
    std::size_t digitCount = span.intEnd - span.signEnd;
    span.mantissaEnd = span.intEnd;
    if (span.intEnd < text.size() && text[span.intEnd] == '.') {
        span.mantissaEnd = SkipDigits(text, span.intEnd + 1);
        digitCount += span.mantissaEnd - span.intEnd - 1;
    }
    if (digitCount == 0) {
        return std::nullopt;
    }
    span.end = ExponentEnd(text, span.mantissaEnd);
    return span;
}

// "0x1A" is hexadecimal to the C library's readers; a user who types it did not
// mean zero, so the whole text is refused rather than read as 0.
bool IsHexadecimal(std::string_view text, const NumberSpan& span) {
    return span.intEnd == span.signEnd + 1 && span.mantissaEnd == span.intEnd &&
           text[span.signEnd] == '0' && span.mantissaEnd < text.size() &&
           (text[span.mantissaEnd] == 'x' || text[span.mantissaEnd] == 'X');
}

// Decimal exponent of the first non-zero digit (0.05 → -2, 120 → 2). It tells a
// value too small for a float, read as zero, from one too large, refused.
long LeadingExponent(std::string_view text, const NumberSpan& span) {
    long exponent = 0;
    const bool hasExponent = span.end > span.mantissaEnd;
    for (std::size_t i = span.mantissaEnd + 1; hasExponent && i < span.end; ++i) {
        if (IsDigit(text[i]) && exponent < 100'000) {
            exponent = exponent * 10 + (text[i] - '0');
        }
    }
    if (hasExponent && text[span.mantissaEnd + 1] == '-') {
        exponent = -exponent;
    }
    long position = static_cast<long>(span.intEnd - span.signEnd) - 1;
    for (std::size_t i = span.signEnd; i < span.mantissaEnd; ++i) {
        if (text[i] == '.') {
            continue;
        }
        if (text[i] != '0') {
            break;
        }
        --position;
    }
    return position + exponent;
}

}  // namespace

std::optional<float> ParseTypedNumber(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    text.remove_prefix(start);
    const std::optional<NumberSpan> span = FindNumber(text);
    if (!span || IsHexadecimal(text, *span)) {
        return std::nullopt;
    }
    const bool negative = text[0] == '-';
    // from_chars takes no '+' and never looks at the locale.
    const char* first = text.data() + (text[0] == '+' ? 1 : 0);
    float value = 0.0f;
    const auto result = std::from_chars(first, text.data() + span->end, value);
    if (result.ec == std::errc::result_out_of_range && LeadingExponent(text, *span) < 0) {
        return negative ? -0.0f : 0.0f;
    }
    if (result.ec != std::errc() || result.ptr != text.data() + span->end) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> ParseTypedInteger(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(start);
    const bool negative = !text.empty() && text[0] == '-';
    const std::size_t first = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    const std::size_t end = SkipDigits(text, first);
    if (end == first)
        return std::nullopt;
    constexpr long long kLimit = 1LL << 31;
    long long value = 0;
    for (std::size_t i = first; i < end && value <= kLimit; ++i)
        value = value * 10 + (text[i] - '0');
    value = negative ? -value : value;
    value = std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max());
    return static_cast<int>(value);
}

}  // namespace platform
