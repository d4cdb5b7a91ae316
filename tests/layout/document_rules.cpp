/*
 * Scans the source files of a fixed list of folders line by line and collects those that look like
 * the start of a CQVCOMDoc method definition. It matches text and does not parse C++, so it relies
 * on definitions starting in the first column.
 */
#include "tests/layout/document_rules.h"

#include <array>
#include <fstream>
#include <regex>
#include <string_view>

#include "tests/layout/source_files.h"

namespace layout {

namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 9> kFoldersOutsideDocument{
    "platform", "resources", "monitor", "mapview",    "settings",
    "scales",   "printing",  "app",     "uninstaller"};

bool DefinesDocumentMethod(const std::string& line) {
    // The opening parenthesis is required: "std::string CQVCOMDoc::ChannelText(" matches, while
    // "(CQVCOMDoc::*)()" has no method name to match.
    static const std::regex kDefinition(R"((^|[ *&])CQVCOMDoc::~?[A-Za-z_]\w*\s*\()");
    if (line.empty() || line[0] == ' ' || line[0] == '\t' || line.starts_with("//") ||
        line.starts_with("/*"))
        return false;
    return std::regex_search(line, kDefinition);
}

}  // namespace

std::vector<StrayMethod> FindDocumentMethodsOutside(const fs::path& root) {
    std::vector<StrayMethod> found;
    for (const std::string& file : SourceFiles(root, kFoldersOutsideDocument)) {
        std::ifstream in(root / file, std::ios::binary);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            if (DefinesDocumentMethod(line))
                found.push_back({file, number, line});
        }
    }
    return found;
}

}  // namespace layout
