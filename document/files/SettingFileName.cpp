/*
 * Sorts files by the suffix of their name alone, without opening them; both tests match the whole
 * lower-case suffix, dot included.
 */
#include "document/files/SettingFileName.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace settingfile {

namespace {
// Entries must be lower case to match; ".dat" is absent, so an old settings file gives false.
constexpr std::array<std::string_view, 6> kEngineCodeFirstSuffixes = {".hd1", ".hl0", ".hl1",
                                                                      ".hl2", ".hl3", ".cl0"};
}  // namespace

std::string LowerCaseSuffix(const std::string& path) {
    // Folders go first, or "a.b/run" would yield ".b/run" instead of no suffix.
    const std::size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string::npos)
        return {};
    // Only the last dot counts: "run.v2.HD1" gives ".hd1".
    std::string suffix = name.substr(dot);
    // Changes A to Z alone, whatever the locale; other bytes pass through.
    std::transform(suffix.begin(), suffix.end(), suffix.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    });
    return suffix;
}

FileKind FileKindOf(const std::string& path) {
    const std::string suffix = LowerCaseSuffix(path);
    if (suffix == ".hd1")
        return FileKind::SettingsFile;
    if (suffix == ".dat")
        return FileKind::OldSettingsFile;
    return FileKind::Other;
}

bool KeepsEngineCodeFirst(const std::string& path) {
    const std::string suffix = LowerCaseSuffix(path);
    return std::find(kEngineCodeFirstSuffixes.begin(), kEngineCodeFirstSuffixes.end(), suffix) !=
           kEngineCodeFirstSuffixes.end();
}

}  // namespace settingfile
