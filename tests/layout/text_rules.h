// Checks that user-visible texts stay in resources/: a string literal of
// program code outside resources/ that holds a character beyond ASCII is a
// text that belongs in a message table.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layout {

struct StrayText {
    std::string file;     // relative to the root, with '/' separators
    int line = 0;         // 1-based, where the literal starts
    std::string literal;  // as written, quotes included
};

// Reads every .h and .cpp file of the program folders other than resources/
// and returns their non-ASCII string literals, comments and character
// literals skipped, in file and line order. Two literals are data, not texts,
// and are allowed: "あ", the character whose extent is the layout cell, and
// "ＭＳ Ｐゴシック", the face asked of the font system.
std::vector<StrayText> FindStrayTexts(const std::filesystem::path& root);

}  // namespace layout
