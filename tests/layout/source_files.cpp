/*
 * Walks the given folders recursively and gathers their C++ files as root-relative paths, which
 * serve the layout checks both for opening a file and for naming it in a report.
 */
#include "tests/layout/source_files.h"

#include <algorithm>

namespace layout {

namespace fs = std::filesystem;

std::vector<std::string> SourceFiles(const fs::path& root,
                                     std::span<const std::string_view> folders) {
    std::vector<std::string> files;
    for (const std::string_view folder : folders) {
        // The directory iterator would throw on a missing folder.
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
    // Directory iteration has no specified order.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace layout
