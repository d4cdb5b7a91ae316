#include "platform/machine_root.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include "platform/win_names.h"

namespace platform {

namespace {

std::string Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

// "C:" at the start of an absolute path: the drive's letter in lower case.
std::optional<char> DriveLetter(std::string_view windowsPath) {
    if (windowsPath.size() < 2 || windowsPath[1] != ':')
        return std::nullopt;
    const char letter = FoldCase(windowsPath.substr(0, 1))[0];
    if (letter < 'a' || letter > 'z')
        return std::nullopt;
    return letter;
}

}  // namespace

std::optional<MachineRoot> MachineRoot::Open(const std::filesystem::path& root,
                                             std::string& error) {
    std::error_code code;
    if (!std::filesystem::is_directory(root, code)) {
        error = root.string() + ": not a directory";
        return std::nullopt;
    }
    std::map<std::string, std::string> settings;
    std::ifstream in(root / "machine.ini");
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed[0] == '#')
            continue;
        const std::size_t equals = trimmed.find('=');
        if (equals == std::string::npos) {
            error = (root / "machine.ini").string() + ":" + std::to_string(number) +
                    ": not \"name = value\"";
            return std::nullopt;
        }
        settings[Trim(std::string_view(trimmed).substr(0, equals))] =
            Trim(std::string_view(trimmed).substr(equals + 1));
    }
    return MachineRoot(root, std::move(settings));
}

std::string MachineRoot::Setting(const std::string& name) const {
    const auto found = m_settings.find(name);
    return found == m_settings.end() ? std::string() : found->second;
}

bool MachineRoot::DriveReady(std::string_view windowsPath) const {
    const std::optional<char> letter = DriveLetter(windowsPath);
    if (!letter)
        return false;
    return FoldCase(Setting("not-ready")).find(*letter) == std::string::npos;
}

std::optional<std::filesystem::path> MachineRoot::Resolve(std::string_view windowsPath) const {
    const std::optional<char> letter = DriveLetter(windowsPath);
    if (!letter || !DriveReady(windowsPath))
        return std::nullopt;
    std::filesystem::path host = m_root / std::string(1, *letter);
    std::error_code code;
    if (!std::filesystem::is_directory(host, code))
        return std::nullopt;
    for (const std::string& name : SplitWindowsPath(windowsPath.substr(2))) {
        if (name == "." || name == "..")
            return std::nullopt;  // nothing leaves the drive's folder
        std::vector<std::string> matches;
        for (const auto& entry : std::filesystem::directory_iterator(host, code)) {
            const std::string entryName = entry.path().filename().string();
            if (EqualsNoCase(entryName, name))
                matches.push_back(entryName);
        }
        if (matches.empty())
            return std::nullopt;
        std::sort(matches.begin(), matches.end());
        const bool exact = std::find(matches.begin(), matches.end(), name) != matches.end();
        host /= exact ? name : matches.front();
    }
    return host;
}

std::string MachineRoot::Canonical(std::string_view windowsPath) {
    std::string canonical;
    for (const std::string& name : SplitWindowsPath(windowsPath)) {
        if (!canonical.empty())
            canonical += '\\';
        canonical += FoldCase(name);
    }
    return canonical;
}

}  // namespace platform
