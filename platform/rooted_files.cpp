#include "platform/rooted_files.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "platform/file_replace.h"
#include "platform/text.h"
#include "platform/win_names.h"

namespace platform {

namespace {

constexpr std::string_view kLetters = "RHSL";

std::filesystem::path AttributesFile(const MachineRoot& machine) {
    return machine.Root() / "attributes.txt";
}

std::string JoinPath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.empty() && path.back() != '\\')
        path += '\\';
    return path + std::string(name);
}

}  // namespace

std::unique_ptr<RootedFiles> RootedFiles::Open(const MachineRoot& machine, std::string& error) {
    std::unique_ptr<RootedFiles> files(new RootedFiles(machine));
    std::ifstream in(AttributesFile(machine));
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const std::size_t blank = line.find(' ');
        const std::string letters = line.substr(0, blank);
        if (blank == std::string::npos || blank + 1 == line.size() ||
            letters.find_first_not_of(kLetters) != std::string::npos) {
            error = AttributesFile(machine).string() + ":" + std::to_string(number) +
                    ": not \"<letters of RHSL> <path>\"";
            return nullptr;
        }
        const std::string path = line.substr(blank + 1);
        files->m_attributes[MachineRoot::Canonical(path)] = {path, letters};
    }
    return files;
}

bool RootedFiles::Has(std::string_view path, char letter) const {
    const auto found = m_attributes.find(MachineRoot::Canonical(path));
    return found != m_attributes.end() && found->second.letters.find(letter) != std::string::npos;
}

std::optional<std::string> RootedFiles::FindFirst(std::string_view folder,
                                                  std::string_view pattern) const {
    if (pattern.find_first_of("\\/") != std::string_view::npos)
        return std::nullopt;
    const auto host = m_machine.Resolve(folder);
    std::error_code code;
    if (!host || !std::filesystem::is_directory(*host, code))
        return std::nullopt;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(*host, code)) {
        const std::string name = entry.path().filename().string();
        const std::string path = JoinPath(folder, name);
        if (entry.is_regular_file(code) && MatchesWildcard(pattern, name) && !Has(path, 'H') &&
            !Has(path, 'S'))
            names.push_back(name);
    }
    if (names.empty())
        return std::nullopt;
    return *std::min_element(names.begin(), names.end());
}

bool RootedFiles::Exists(std::string_view path) const {
    const auto host = m_machine.Resolve(path);
    std::error_code code;
    return host && std::filesystem::is_regular_file(*host, code);
}

bool RootedFiles::Delete(std::string_view path) {
    if (!Exists(path) || Has(path, 'R') || Has(path, 'L'))
        return false;
    std::error_code code;
    if (!std::filesystem::remove(*m_machine.Resolve(path), code))
        return false;
    if (m_attributes.erase(MachineRoot::Canonical(path)) != 0)
        Save();
    return true;
}

// The refusal of deletion is no attribute the program can clear.
void RootedFiles::ResetAttributes(std::string_view path) {
    const auto found = m_attributes.find(MachineRoot::Canonical(path));
    if (found == m_attributes.end() || !Exists(path))
        return;
    const bool locked = found->second.letters.find('L') != std::string::npos;
    if (locked)
        found->second.letters = "L";
    else
        m_attributes.erase(found);
    Save();
}

std::optional<std::string> RootedFiles::ReadText(std::string_view path) const {
    if (!Exists(path))
        return std::nullopt;
    std::ifstream in(*m_machine.Resolve(path), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in && !in.eof())
        return std::nullopt;
    return Cp932ToUtf8(bytes.str());
}

std::optional<std::string> RootedFiles::HostPath(std::string_view path) const {
    const auto host = m_machine.Resolve(path);
    return host ? std::optional<std::string>(host->string()) : std::nullopt;
}

bool RootedFiles::DriveReady(std::string_view path) const {
    return m_machine.DriveReady(path);
}

void RootedFiles::Save() const {
    std::string text;
    for (const auto& [canonical, attributes] : m_attributes)
        text += attributes.letters + " " + attributes.path + "\n";
    FileReplacement replacement;
    if (replacement.Begin(AttributesFile(m_machine).string()) &&
        replacement.File().WriteAt(0, text.data(), text.size()))
        replacement.Commit();
}

}  // namespace platform
