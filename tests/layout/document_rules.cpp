#include "tests/layout/document_rules.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <regex>
#include <string_view>

namespace layout {

namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 9> kFoldersOutsideDocument{
    "platform", "resources", "monitor", "mapview",    "settings",
    "scales",   "printing",  "app",     "uninstaller"};

bool DefinesDocumentMethod(const std::string& line) {
    static const std::regex kDefinition(R"((^|[ *&])CQVCOMDoc::~?[A-Za-z_]\w*\s*\()");
    if (line.empty() || line[0] == ' ' || line[0] == '\t' || line.starts_with("//") ||
        line.starts_with("/*"))
        return false;
    return std::regex_search(line, kDefinition);
}

}  // namespace

std::vector<StrayMethod> FindDocumentMethodsOutside(const fs::path& root) {
    std::vector<std::string> files;
    for (const std::string_view folder : kFoldersOutsideDocument) {
        if (!fs::is_directory(root / folder))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const fs::path& path = entry.path();
            if (entry.is_regular_file() &&
                (path.extension() == ".h" || path.extension() == ".cpp")) {
                files.push_back(path.lexically_relative(root).generic_string());
            }
        }
    }
    std::sort(files.begin(), files.end());
    std::vector<StrayMethod> found;
    for (const std::string& file : files) {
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
