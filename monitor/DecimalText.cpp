/*
 * Finds where the number starts, then leaves digits, minus sign and range check to
 * std::from_chars.
 */
#include "monitor/DecimalText.h"

#include <charconv>
#include <cstddef>

std::optional<int> ReadDecimalInt(std::string_view text) {
    std::size_t at = text.find_first_not_of(" \t\n\v\f\r");
    if (at == std::string_view::npos)
        return std::nullopt;
    // from_chars takes a '-' but no '+'.
    if (text[at] == '+') {
        ++at;
        // Without this digit check "+-5" would pass, as from_chars would accept the remaining
        // "-5".
        if (at == text.size() || text[at] < '0' || text[at] > '9')
            return std::nullopt;
    }
    int value = 0;
    const auto result = std::from_chars(text.data() + at, text.data() + text.size(), value);
    if (result.ec != std::errc())
        return std::nullopt;
    return value;
}
