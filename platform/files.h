#pragma once

#include <string>

namespace platform {

std::string GetCurrentDirectory();
bool SetCurrentDirectory(const std::string& path);
// Whether the file exists, is a regular file and can be opened for reading.
bool FileIsReadable(const std::string& path);

}  // namespace platform
