/*
 * Reads each program file whole and walks through it once with a small scanner that tells
 * comments, quoted literals and other code apart. Comments and literals are consumed as units, so
 * a quote inside a comment or a "//" inside a string starts nothing new, and the line number is
 * carried along for the report.
 */
#include "tests/layout/text_rules.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>

#include "tests/layout/source_files.h"

namespace layout {

namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 7> kProgramFolders{
    "app", "document", "monitor", "mapview", "settings", "scales", "printing"};

// Compared with the quotes included, so a longer literal that merely contains one of these is
// still reported.
constexpr std::array<std::string_view, 2> kAllowedLiterals{"\"あ\"", "\"ＭＳ Ｐゴシック\""};

bool HasNonAscii(std::string_view text) {
    // In UTF-8, each byte of a character beyond ASCII is 0x80 or above. The cast matters where
    // char is signed, as such bytes would be negative there.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// The end of a quoted literal that starts at begin (its opening quote).
std::size_t EndOfQuoted(const std::string& text, std::size_t begin) {
    const char quote = text[begin];
    std::size_t i = begin + 1;
    while (i < text.size() && text[i] != quote && text[i] != '\n') {
        // A backslash takes the next character with it, so \" does not end the literal. This can
        // step past the end of the text, hence the cap below.
        i += text[i] == '\\' ? 2 : 1;
    }
    return std::min(i + 1, text.size());
}

void ScanFile(const std::string& relative, const std::string& text, std::vector<StrayText>& out) {
    int line = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (text.compare(i, 2, "//") == 0) {
            // Stops on the newline itself, so that the first branch counts it.
            i = text.find('\n', i);
            if (i == std::string::npos)
                return;
        } else if (text.compare(i, 2, "/*") == 0) {
            // An unclosed comment gives npos, which min turns into the text's size; the loop then
            // ends.
            const std::size_t end = std::min(text.find("*/", i + 2), text.size());
            line +=
                static_cast<int>(std::count(text.begin() + static_cast<std::ptrdiff_t>(i),
                                            text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
            i = end + 2;
        } else if (c == '"' || c == '\'') {
            const std::size_t end = EndOfQuoted(text, i);
            const std::string literal = text.substr(i, end - i);
            // Character literals are consumed too, or '"' would open a string, but they are not
            // reported.
            if (c == '"' && HasNonAscii(literal) &&
                std::find(kAllowedLiterals.begin(), kAllowedLiterals.end(), literal) ==
                    kAllowedLiterals.end()) {
                out.push_back({relative, line, literal});
            }
            i = end;
        } else {
            ++i;
        }
    }
}

}  // namespace

std::vector<StrayText> FindStrayTexts(const fs::path& root) {
    std::vector<StrayText> found;
    for (const std::string& file : SourceFiles(root, kProgramFolders)) {
        std::ifstream in(root / file, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        ScanFile(file, text, found);
    }
    return found;
}

}  // namespace layout
