/*
 * Asks stat for a path's length and reports it just for regular files, with symbolic links
 * followed.
 */
#include "platform/file_size.h"

#include <sys/stat.h>

namespace platform {

std::optional<std::uint64_t> RegularFileSize(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return static_cast<std::uint64_t>(info.st_size);
}

}  // namespace platform
