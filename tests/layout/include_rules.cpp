#include "tests/layout/include_rules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <optional>
#include <regex>
#include <string_view>

#include "tests/layout/source_files.h"

namespace layout {
namespace {

namespace fs = std::filesystem;

// The folder order: a folder includes from itself and from folders of lower
// rank; folders of equal rank do not include each other.
struct FolderRank {
    std::string_view folder;
    int rank;
};
constexpr std::array<FolderRank, 9> kFolderOrder{{
    {"platform", 0},
    {"resources", 1},
    {"document", 2},
    {"monitor", 3},
    {"mapview", 4},
    {"settings", 5},
    {"scales", 5},
    {"printing", 5},
    {"app", 6},
}};

// The two backends stand beside the order: each sees only itself and the
// backend-free platform layer.
constexpr std::array<std::string_view, 2> kOnPlatformAlone{"platform/qt", "platform/headless"};

// The uninstaller is a program of its own: it sees the platform layer and its
// resources, and nothing of QVCOM's subsystems.
constexpr std::string_view kUninstaller = "uninstaller";
constexpr std::array<std::string_view, 2> kUninstallerSees{"platform", "resources"};

// Test code and tools follow only the Qt rule.
constexpr std::string_view kTests = "tests";
constexpr std::string_view kTools = "tools";

// The folders read: program code, test code and tools; build directories and
// anything else at the root are left alone.
constexpr std::array<std::string_view, 12> kReadFolders{
    "platform", "resources", "document", "monitor",     "mapview", "settings",
    "scales",   "printing",  "app",      "uninstaller", "tests",   "tools"};

// The files that start a program: they pick the backend, so they may include it and Qt.
constexpr std::array<std::string_view, 3> kMainFiles{"app/main.cpp", "uninstaller/main.cpp",
                                                     "tools/bareqt/main.cpp"};

constexpr std::string_view kQtReason =
    "Qt is included only by platform/qt/, tests/qt/ and the main() files";

bool Contains(const auto& list, std::string_view item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The part of the tree a path belongs to, as the rules name it: a top folder
// (sub-folders count as their top folder), one of the platform's backends, or
// test code (tests/ and the Qt backend's own tests).
std::string LayerOf(const std::string& path) {
    if (path.starts_with("platform/qt/tests/")) {
        return std::string(kTests);
    }
    for (const std::string_view backend : {"platform/qt/", "platform/headless/"}) {
        if (path.starts_with(backend)) {
            return std::string(backend.substr(0, backend.size() - 1));
        }
    }
    const auto slash = path.find('/');
    if (slash == std::string::npos || path.starts_with("../")) {
        return "files outside the folders";
    }
    return path.substr(0, slash);
}

std::optional<int> RankOf(std::string_view layer) {
    for (const FolderRank& entry : kFolderOrder) {
        if (entry.folder == layer) {
            return entry.rank;
        }
    }
    return std::nullopt;
}

bool MayInclude(const std::string& file, const std::string& from, const std::string& to) {
    if (from == to) {
        return true;
    }
    if (to == "platform/qt" && Contains(kMainFiles, file)) {
        return true;
    }
    if (Contains(kOnPlatformAlone, from)) {
        return to == "platform";
    }
    if (from == kUninstaller) {
        return Contains(kUninstallerSees, to);
    }
    const std::optional<int> fromRank = RankOf(from);
    const std::optional<int> toRank = RankOf(to);
    return fromRank && toRank && *toRank < *fromRank;
}

bool MayIncludeQt(const std::string& file) {
    return file.starts_with("platform/qt/") || file.starts_with("tests/qt/") ||
           Contains(kMainFiles, file);
}

// Qt's headers are the only ones whose name starts with Q and a letter
// (<QWidget>, <QtWidgets/QWidget>, <QtDebug>).
bool IsQtHeader(const std::string& name) {
    return name.size() > 1 && name[0] == 'Q' && std::isalpha(static_cast<unsigned char>(name[1]));
}

// The tree file an include names, relative to the root, looked for as the
// compiler does: a quoted name beside the including file first, then from the
// root (the build's one include directory). An angle-bracket name that is no
// file of the tree is a system header.
std::optional<std::string> TreeFileOf(const fs::path& root, const std::string& file, char opener,
                                      const std::string& name) {
    const fs::path beside = (root / file).parent_path() / name;
    const fs::path fromRoot = root / name;
    fs::path found;
    if (opener == '"' && fs::exists(beside)) {
        found = beside;
    } else if (opener == '"' || fs::exists(fromRoot)) {
        found = fromRoot;
    } else {
        return std::nullopt;
    }
    return found.lexically_normal().lexically_relative(root).generic_string();
}

void CheckFile(const fs::path& root, const std::string& file,
               std::vector<IncludeViolation>& violations) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]*)[>"])");
    const std::string from = LayerOf(file);
    const bool followsOrder = from != kTests && from != kTools;
    std::ifstream in(root / file);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        std::smatch match;
        if (!std::regex_search(text, match, kInclude)) {
            continue;
        }
        const char opener = match[1].str()[0];
        const std::string name = match[2].str();
        const std::string written = opener + name + (opener == '<' ? '>' : '"');
        if (opener == '<' && IsQtHeader(name)) {
            if (!MayIncludeQt(file)) {
                violations.push_back({file, line, written, std::string(kQtReason)});
            }
            continue;
        }
        if (!followsOrder) {
            continue;
        }
        const std::optional<std::string> target = TreeFileOf(root, file, opener, name);
        if (!target) {
            continue;
        }
        const std::string to = LayerOf(*target);
        if (!MayInclude(file, from, to)) {
            violations.push_back({file, line, written, from + " may not include " + to});
        }
    }
}

}  // namespace

std::vector<IncludeViolation> CheckIncludeRules(const std::filesystem::path& root) {
    const fs::path base = fs::weakly_canonical(root);
    std::vector<IncludeViolation> violations;
    for (const std::string& file : SourceFiles(base, kReadFolders)) {
        CheckFile(base, file, violations);
    }
    return violations;
}

std::string Describe(const IncludeViolation& violation) {
    return violation.file + ":" + std::to_string(violation.line) + ": #include " +
           violation.include + ": " + violation.reason;
}

}  // namespace layout
