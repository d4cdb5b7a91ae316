/*
 * Serves searches, reads and deletions beneath a machine's root by combining the files on the host
 * with attribute letters held in memory. Open fills the map from the attributes file; from then on
 * Has answers from the map alone, while FileAt asks the machine for the host location and lets
 * only regular files through. Delete and ResetAttributes change the map and call Save, which
 * rewrites the whole file. Once a Save has failed, m_writeFailure stays set and both refuse
 * further changes.
 */
#include "platform/rooted_files.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <vector>

#include "platform/state_file_write.h"
#include "platform/text.h"
#include "platform/win_names.h"

namespace platform {

namespace {

constexpr std::string_view kLetters = "RHSL";
constexpr const char* kAttributesName = "attributes.txt";

std::filesystem::path AttributesFile(const MachineRoot& machine) {
    return machine.Root() / kAttributesName;
}

// A drive root such as "C:\" already ends in a backslash and gets no second one; an empty folder
// leaves the name as it is.
std::string JoinPath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.empty() && path.back() != '\\')
        path += '\\';
    return path + std::string(name);
}

}  // namespace

std::unique_ptr<RootedFiles> RootedFiles::Open(MachineRoot& machine, std::string& error) {
    std::unique_ptr<RootedFiles> files(new RootedFiles(machine));
    std::string why;
    const std::optional<std::string> text = machine.RootDir().ReadStateFile(kAttributesName, why);
    if (!text) {
        error = AttributesFile(machine).string() + ": " + why;
        return nullptr;
    }
    std::istringstream in(*text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // getline leaves the carriage return of a CRLF line in place; it would otherwise become
        // part of the path and no lookup would match.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        // Only the first blank separates, so a path may contain blanks: "R C:\My Files\a.sys"
        // gives "R" and "C:\My Files\a.sys".
        const std::size_t blank = line.find(' ');
        const std::string letters = line.substr(0, blank);
        if (blank == std::string::npos || blank + 1 == line.size() ||
            letters.find_first_not_of(kLetters) != std::string::npos) {
            error = AttributesFile(machine).string() + ":" + std::to_string(number) +
                    ": not \"<letters of RHSL> <path>\"";
            return nullptr;
        }
        const std::string path = line.substr(blank + 1);
        // Keyed by the canonical path, so different spellings of one path share an entry and the
        // last line for it wins. The spelling read here is kept for Save.
        files->m_attributes[MachineRoot::Canonical(path)] = {path, letters};
    }
    return files;
}

bool RootedFiles::Has(std::string_view path, char letter) const {
    const auto found = m_attributes.find(MachineRoot::Canonical(path));
    return found != m_attributes.end() && found->second.letters.find(letter) != std::string::npos;
}

std::optional<MachineRoot::Location> RootedFiles::FileAt(std::string_view path) const {
    std::optional<MachineRoot::Location> at = m_machine.Resolve(path);
    if (!at || at->kind != HostDir::Kind::File)
        return std::nullopt;
    return at;
}

// A link among the folder's entries is never found, whatever it leads to;
// one that the pattern matches is noted.
std::optional<std::string> RootedFiles::FindFirst(std::string_view folder,
                                                  std::string_view pattern) const {
    // A search covers one folder only, so a pattern that holds a separator matches nothing.
    if (pattern.find_first_of("\\/") != std::string_view::npos)
        return std::nullopt;
    const auto at = m_machine.Resolve(folder);
    if (!at || at->kind != HostDir::Kind::Directory)
        return std::nullopt;
    const std::optional<HostDir> directory = at->folder.Sub(at->name);
    if (!directory)
        return std::nullopt;
    std::vector<std::string> names;
    for (const std::string& name : directory->Names()) {
        if (!MatchesWildcard(pattern, name))
            continue;
        const HostDir::Kind kind = directory->KindOf(name);
        const std::string path = JoinPath(folder, name);
        // The link is noted under the folder's resolved Windows path, while the attribute test
        // below uses the path as the caller spelled it, which Has makes canonical itself.
        if (kind == HostDir::Kind::Link)
            m_machine.NoteLink(JoinPath(at->windowsPath, name));
        else if (kind == HostDir::Kind::File && !Has(path, 'H') && !Has(path, 'S'))
            names.push_back(name);
    }
    if (names.empty())
        return std::nullopt;
    // Names() is not relied on for an order; taking the smallest makes the result the same on
    // every run.
    return *std::min_element(names.begin(), names.end());
}

bool RootedFiles::Exists(std::string_view path) const {
    return FileAt(path).has_value();
}

std::optional<std::uint64_t> RootedFiles::FileSize(std::string_view path) const {
    const auto at = FileAt(path);
    return at ? at->folder.FileSize(at->name) : std::nullopt;
}

// The file goes first: should its attributes then not be written, the line
// left behind names a file that is gone, which hides nothing.
bool RootedFiles::Delete(std::string_view path) {
    // After a failed write the location is left empty, so the test below refuses before anything
    // on the host is touched. RemoveFile comes last in that test because it is the step that
    // cannot be undone.
    const auto at = m_writeFailure ? std::nullopt : FileAt(path);
    if (!at || Has(path, 'R') || Has(path, 'L') || !at->folder.RemoveFile(at->name))
        return false;
    const auto found = m_attributes.find(MachineRoot::Canonical(path));
    if (found != m_attributes.end()) {
        // A copy, not a reference: erase destroys the entry, and the copy is needed to put it back
        // when Save fails.
        const auto [canonical, attributes] = *found;
        m_attributes.erase(found);
        if (!Save())
            m_attributes.emplace(canonical, attributes);
    }
    // Still true after a failed Save, since the file itself is gone; the failure shows through
    // WriteFailure and stops the next change.
    return true;
}

// The refusal of deletion is no attribute the program can clear.
void RootedFiles::ResetAttributes(std::string_view path) {
    const auto found =
        m_writeFailure ? m_attributes.end() : m_attributes.find(MachineRoot::Canonical(path));
    if (found == m_attributes.end() || !Exists(path))
        return;
    // The whole map is copied so that a failed Save can be undone in the same way whether the
    // entry was altered or erased.
    const auto before = m_attributes;
    const bool locked = found->second.letters.find('L') != std::string::npos;
    // "RHL" becomes "L", and "RH" loses its entry, which means the same as having no attributes.
    if (locked)
        found->second.letters = "L";
    else
        m_attributes.erase(found);
    if (!Save())
        m_attributes = before;
}

std::optional<std::string> RootedFiles::ReadText(std::string_view path) const {
    const auto at = FileAt(path);
    const std::optional<std::string> bytes = at ? at->folder.ReadFile(at->name) : std::nullopt;
    // The bytes are taken as code page 932; a missing file and a failed read both give nullopt.
    return bytes ? Cp932ToUtf8(*bytes) : std::nullopt;
}

std::optional<std::string> RootedFiles::HostPath(std::string_view path) const {
    const auto at = FileAt(path);
    return at ? std::optional<std::string>(at->host.string()) : std::nullopt;
}

bool RootedFiles::DriveReady(std::string_view path) const {
    return m_machine.DriveReady(path);
}

std::vector<std::string> RootedFiles::TakeRefusedLinks() {
    return m_machine.TakeLinksMet();
}

// The file is written beneath the root like the machine's own files: where a
// link has taken its place, nothing is written through it.
bool RootedFiles::Save() {
    std::string text;
    // Entries come out in the order of their canonical paths. Comment lines and blank lines
    // skipped by Open are not in the map and so are not written back.
    for (const auto& [canonical, attributes] : m_attributes)
        text += attributes.letters + " " + attributes.path + "\n";
    const std::string file = AttributesFile(m_machine).string();
    std::string why;
    if (WriteStateFile(file, text, why))
        return true;
    m_writeFailure = file + ": " + why;
    return false;
}

}  // namespace platform
