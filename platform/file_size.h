#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// The length in bytes of a regular file; nullopt when the path names nothing,
// a directory or a device (none of which a log reader may take as a file).
std::optional<std::uint64_t> RegularFileSize(const std::string& path);

}  // namespace platform
