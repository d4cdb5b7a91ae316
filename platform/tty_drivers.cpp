/*
 * Looks up which tty driver owns a device number in a driver table passed in as text. Each line is
 * split at white space into five fields, and the first line whose major and minor both match gives
 * the type.
 */
#include "platform/tty_drivers.h"

#include <charconv>
#include <sstream>

namespace platform {

namespace {

// The whole text must be a number: "64-111", an empty text and a value too large for unsigned all
// fail.
bool ReadNumber(std::string_view text, unsigned& value) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// "64" or "64-111".
bool InMinorRange(std::string_view range, unsigned minor) {
    // Both ends belong to the range: "64-111" takes minors 64 and 111 but not 112.
    const std::size_t dash = range.find('-');
    unsigned first = 0;
    unsigned last = 0;
    if (dash == std::string_view::npos) {
        return ReadNumber(range, first) && minor == first;
    }
    return ReadNumber(range.substr(0, dash), first) && ReadNumber(range.substr(dash + 1), last) &&
           minor >= first && minor <= last;
}

}  // namespace

std::optional<std::string> FindTtyDriverType(std::string_view driverTable, unsigned major,
                                             unsigned minor) {
    std::istringstream lines{std::string(driverTable)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string name, node, majorText, minors, type;
        unsigned lineMajor = 0;
        // A line with fewer than five fields, or with a major that is no number, is skipped.
        if (fields >> name >> node >> majorText >> minors >> type &&
            ReadNumber(majorText, lineMajor) && lineMajor == major && InMinorRange(minors, minor)) {
            return type;
        }
    }
    return std::nullopt;
}

}  // namespace platform
