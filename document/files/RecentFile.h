#pragma once

#include <string>

// Puts path at the top of the application's recent-file list; nothing
// without a running application or before its list was loaded.
void AddRecentFile(const std::string& path);
