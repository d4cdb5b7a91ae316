/*
 * Keeps integers as decimal text on top of the virtual string calls.
 */
#include "platform/profile.h"

#include <charconv>

namespace platform {

int Profile::GetInt(const std::string& section, const std::string& entry, int fallback) const {
    const std::string text = GetString(section, entry);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be a number that fits an int: "12" gives 12, while "12x", " 12" or "+5"
    // gives the fallback.
    return error == std::errc{} && stop == end && !text.empty() ? value : fallback;
}

void Profile::WriteInt(const std::string& section, const std::string& entry, int value) {
    WriteString(section, entry, std::to_string(value));
}

}  // namespace platform
