/*
 * Folds, compares and splits names and matches them against search patterns, with no state kept
 * between calls. The case rules rest on one byte function that changes A to Z alone, so the bytes
 * of longer UTF-8 characters pass through as they are. The wildcard match first cuts pattern and
 * name into whole characters and then compares these pairwise without regard to case.
 */
#include "platform/win_names.h"

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {

char FoldChar(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The characters of a UTF-8 text, each a whole sequence, so that "?" takes
// one character and not one byte.
std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[pos]);
        std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // A sequence cut off by the end of the text is taken byte by byte.
        if (pos + length > text.size())
            length = 1;
        characters.push_back(text.substr(pos, length));
        pos += length;
    }
    return characters;
}

}  // namespace

std::string FoldCase(std::string_view text) {
    std::string folded(text);
    for (char& c : folded)
        c = FoldChar(c);
    return folded;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    // Folding keeps the length, so texts of different sizes cannot be equal.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldChar(a[i]) != FoldChar(b[i]))
            return false;
    }
    return true;
}

std::vector<std::string> SplitWindowsPath(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // A closing "\" leaves start at path.size(); that last round finds an empty part and drops it.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('\\', start), path.size());
        if (end > start)
            parts.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Greedy matching with one back-tracking point: the last "*" seen absorbs
// one more character whenever the rest fails to match.
bool MatchesWildcard(std::string_view pattern, std::string_view name) {
    const std::vector<std::string_view> p = Characters(pattern);
    const std::vector<std::string_view> n = Characters(name);
    std::size_t pi = 0;
    std::size_t ni = 0;
    std::size_t starPi = std::string_view::npos;
    std::size_t starNi = 0;
    while (ni < n.size()) {
        if (pi < p.size() && p[pi] == "*") {
            starPi = pi++;
            starNi = ni;
        } else if (pi < p.size() && (p[pi] == "?" || EqualsNoCase(p[pi], n[ni]))) {
            ++pi;
            ++ni;
        } else if (starPi != std::string_view::npos) {
            // "*ab" on "aab": "b" fails at the second "a", so the star takes the first "a" and
            // matching resumes behind it.
            pi = starPi + 1;
            ni = ++starNi;
        } else {
            return false;
        }
    }
    // Stars left over match the empty rest.
    while (pi < p.size() && p[pi] == "*")
        ++pi;
    return pi == p.size();
}

}  // namespace platform
