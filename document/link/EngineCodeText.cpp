/*
 * Turns an engine code's raw bytes into display text, and that text into a search key by trimming
 * the blanks that replaced the padding.
 */
#include "document/link/EngineCodeText.h"

std::string EngineCodeShownText(std::span<const std::uint8_t, 8> code) {
    std::string text;
    std::size_t i = 0;
    for (; i < code.size() && code[i] == '_'; ++i)
        text.push_back(' ');
    // An underscore between other characters stays: "_A_B____" is shown as " A_B" plus four
    // blanks.
    for (; i < code.size() && code[i] != 0; ++i)
        text.push_back(static_cast<char>(code[i]));
    // Units pad short codes with "_" on the right as well.
    for (std::size_t end = text.size(); end > 0 && text[end - 1] == '_'; --end)
        text[end - 1] = ' ';
    return text;
}

std::string EngineCodeLookupText(std::string_view shown) {
    const std::size_t first = shown.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = shown.find_last_not_of(' ');
    return std::string(shown.substr(first, last - first + 1));
}
