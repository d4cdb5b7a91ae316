// Checks the folder order of the source tree: every #include of program code
// must come from its own folder or a folder below it, and only the Qt backend,
// the offscreen view tests and the two main() files may include Qt.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layout {

struct IncludeViolation {
    std::string file;  // relative to the root, with '/' separators
    int line = 0;      // 1-based
    std::string include;
    std::string reason;
};

// Reads every .h and .cpp file under the root's known folders and returns the
// includes that break the rules, in file and line order.
std::vector<IncludeViolation> CheckIncludeRules(const std::filesystem::path& root);

// "file:line: #include <text>: reason", the form compilers use for a place.
std::string Describe(const IncludeViolation& violation);

}  // namespace layout
