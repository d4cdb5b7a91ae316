#pragma once

#include <string>
#include <string_view>

namespace platform {

// Writes a file a program keeps its own state in, as a new file put in its
// place only when all of it was written (platform/file_replace.h); a link in
// its place is refused, never written through. False when the file is not
// as it was written, with why for the user in why: a link, a folder, another
// kind of entry, a read-only file, a folder that takes no new file, or the
// system's own reason (no space left, ...).
bool WriteStateFile(const std::string& path, std::string_view bytes, std::string& why);

}  // namespace platform
