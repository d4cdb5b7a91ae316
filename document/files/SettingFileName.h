#pragma once

#include <string>

// What a file is, judged by the final suffix of its name in any letter case:
// a folder named "my.data" does not make "my.data/run.hd1" an old file.
namespace settingfile {

enum class FileKind { Other, SettingsFile, OldSettingsFile };

// ".hd1" and ".dat".
FileKind FileKindOf(const std::string& path);

// The suffix of the file name from its last ".", in lower case ("" without one).
std::string LowerCaseSuffix(const std::string& path);

// A settings file or log that keeps the unit's engine code in its first 8 bytes.
bool KeepsEngineCodeFirst(const std::string& path);

}  // namespace settingfile
