/*
 * Wraps the standard library's working directory calls so that a failure comes back as an empty
 * string or false.
 */
#include "platform/files.h"

#include <filesystem>
#include <system_error>

namespace platform {

std::string GetCurrentDirectory() {
    std::error_code error;
    const auto path = std::filesystem::current_path(error);
    return error ? std::string{} : path.string();
}

bool SetCurrentDirectory(const std::string& path) {
    std::error_code error;
    std::filesystem::current_path(path, error);
    return !error;
}

}  // namespace platform
