#pragma once

#include <string>

namespace platform {

std::string GetCurrentDirectory();
bool SetCurrentDirectory(const std::string& path);

}  // namespace platform
