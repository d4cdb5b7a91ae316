#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace layout {

// The .h and .cpp files below the folders of root, relative to root with '/'
// separators, sorted; a folder that does not exist adds none.
std::vector<std::string> SourceFiles(const std::filesystem::path& root,
                                     std::span<const std::string_view> folders);

}  // namespace layout
