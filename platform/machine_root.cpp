/*
 * Maps Windows paths to entries below a host directory, one name at a time. Open reads machine.ini
 * into the settings; Resolve checks the drive against them, then walks down from the root, holding
 * the folder it has reached open by descriptor. Links met on the way are gathered by NoteLink,
 * which works from const lookups through mutable members, until TakeLinksMet hands them over.
 */
#include "platform/machine_root.h"

#include <algorithm>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/win_names.h"

namespace platform {

namespace {

std::string Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    // The "\r" matters for files with CRLF line ends: getline leaves it at the end of the line.
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

// "C:" at the start of an absolute path: the drive's letter in lower case.
std::optional<char> DriveLetter(std::string_view windowsPath) {
    // A letter and a colon are enough, so "a:" passes, while "1:" and a path that starts with "\\"
    // give nothing.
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
    std::optional<HostDir> rootDir = HostDir::Open(root.string());
    if (!rootDir) {
        error = root.string() + ": not a directory";
        return std::nullopt;
    }
    const std::filesystem::path ini = root / "machine.ini";
    std::string why;
    // A missing file comes back as empty text, so the loop below finds no lines and the machine
    // opens without settings.
    const std::optional<std::string> text = rootDir->ReadStateFile("machine.ini", why);
    if (!text) {
        error = ini.string() + ": " + why;
        return std::nullopt;
    }
    std::map<std::string, std::string> settings;
    std::istringstream in(*text);
    std::string line;
    // Blank and comment lines are counted too, so the number in an error is the line's place in
    // the file.
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed[0] == '#')
            continue;
        // The first "=" divides the line: "a = b=c" sets a to "b=c". A later line with the same
        // name replaces the earlier value.
        const std::size_t equals = trimmed.find('=');
        if (equals == std::string::npos) {
            error = ini.string() + ":" + std::to_string(number) + ": not \"name = value\"";
            return std::nullopt;
        }
        settings[Trim(std::string_view(trimmed).substr(0, equals))] =
            Trim(std::string_view(trimmed).substr(equals + 1));
    }
    return MachineRoot(root, std::move(*rootDir), std::move(settings));
}

std::string MachineRoot::Setting(const std::string& name) const {
    const auto found = m_settings.find(name);
    return found == m_settings.end() ? std::string() : found->second;
}

bool MachineRoot::DriveReady(std::string_view windowsPath) const {
    const std::optional<char> letter = DriveLetter(windowsPath);
    if (!letter)
        return false;
    // The value is searched letter by letter, so "AB" and "a, b" both mark drives A and B as not
    // ready.
    return FoldCase(Setting("not-ready")).find(*letter) == std::string::npos;
}

std::optional<MachineRoot::Location> MachineRoot::Resolve(std::string_view windowsPath) const {
    const std::optional<char> letter = DriveLetter(windowsPath);
    if (!letter || !DriveReady(windowsPath))
        return std::nullopt;
    // The drive's folder is the first name, spelt exactly; the path's names
    // follow it, each matched without case.
    Location at;
    at.name = std::string(1, *letter);
    at.host = m_root / at.name;
    at.windowsPath = std::string(1, static_cast<char>(*letter - 'a' + 'A')) + ":\\";
    at.kind = m_rootDir.KindOf(at.name);
    const std::vector<std::string> names = SplitWindowsPath(windowsPath.substr(2));
    const HostDir* folder = &m_rootDir;
    // At the top of each turn, at describes the entry before this name, which must be a folder. A
    // missing entry therefore ends the walk if more names follow, but is returned with kind
    // Missing when it is the last.
    for (const std::string& name : names) {
        if (at.kind == HostDir::Kind::Link)
            NoteLink(at.windowsPath);
        // A name is one entry of its folder: nothing leaves the drive's folder.
        if (at.kind != HostDir::Kind::Directory || name == "." || name == ".." ||
            name.find('/') != std::string::npos)
            return std::nullopt;
        // From the second name on, folder points to at.folder, so the subfolder must be open
        // before the assignment below closes the old descriptor.
        std::optional<HostDir> next = folder->Sub(at.name);
        if (!next)
            return std::nullopt;
        at.folder = std::move(*next);
        folder = &at.folder;
        std::vector<std::string> matches;
        for (const std::string& entryName : folder->Names()) {
            if (EqualsNoCase(entryName, name))
                matches.push_back(entryName);
        }
        // Names come in no order; sorting makes the choice repeatable. With README and Readme
        // stored, "readme" finds README, and "Readme" finds itself.
        std::sort(matches.begin(), matches.end());
        const bool asked =
            matches.empty() || std::find(matches.begin(), matches.end(), name) != matches.end();
        at.name = asked ? name : matches.front();
        at.kind = folder->KindOf(at.name);
        at.host /= at.name;
        if (!at.windowsPath.ends_with('\\'))
            at.windowsPath += '\\';
        at.windowsPath += at.name;
    }
    if (names.empty()) {
        // With no names the loop never filled at.folder. Opening "." gives the result a descriptor
        // of its own, and m_rootDir keeps its own.
        std::optional<HostDir> root = m_rootDir.Sub(".");
        if (!root)
            return std::nullopt;
        at.folder = std::move(*root);
    }
    // The loop tests an entry only when another name follows, so a link in last place is noted
    // here.
    if (at.kind == HostDir::Kind::Link)
        NoteLink(at.windowsPath);
    return at;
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

void MachineRoot::NoteLink(const std::string& windowsPath) const {
    // The folded form is the key, so a link met as C:\Temp and as c:\temp is reported once, in the
    // spelling met first.
    if (m_linksSeen.insert(Canonical(windowsPath)).second)
        m_linksNew.push_back(windowsPath);
}

std::vector<std::string> MachineRoot::TakeLinksMet() {
    // m_linksSeen is left as it is, which keeps links already handed over from being reported
    // again.
    return std::exchange(m_linksNew, {});
}

}  // namespace platform
