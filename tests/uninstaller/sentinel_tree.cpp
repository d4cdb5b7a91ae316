/*
 * Builds a folder tree on disk and reduces it to one number. File fills the root that the
 * constructor emptied; Checksum walks it afresh, turns each entry into text with Describe and
 * hashes the sorted whole. The object holds only the root path.
 */
#include "tests/uninstaller/sentinel_tree.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <map>

namespace sweepittest {

namespace fs = std::filesystem;

namespace {

// Times and owners are left out, so rewriting a file with the same bytes goes unnoticed.
std::string Describe(const fs::directory_entry& entry) {
    // Does not follow links; otherwise a link would be described as its target.
    const fs::file_status status = entry.symlink_status();
    std::string text = std::to_string(static_cast<int>(status.type())) + " " +
                       std::to_string(static_cast<unsigned>(status.permissions())) + " ";
    if (status.type() == fs::file_type::symlink)
        return text + fs::read_symlink(entry.path()).string();
    if (status.type() == fs::file_type::regular) {
        std::ifstream in(entry.path(), std::ios::binary);
        text += std::string(std::istreambuf_iterator<char>(in), {});
    }
    return text;
}

}  // namespace

SentinelTree::SentinelTree(fs::path root) : m_root(std::move(root)) {
    fs::remove_all(m_root);
    fs::create_directories(m_root);
}

SentinelTree::~SentinelTree() {
    // With an error code a failed removal does not throw, which in a destructor would end the
    // program.
    std::error_code code;
    fs::remove_all(m_root, code);
}

void SentinelTree::File(const std::string& relative, const std::string& bytes) const {
    const fs::path path = m_root / relative;
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the semicolon, so the bytes are written out before return.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Entries are taken in path order, so that the checksum does not depend on
// the order the directory lists them in; links to folders are not entered.
std::uint64_t SentinelTree::Checksum() const {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(m_root))
        entries[fs::relative(entry.path(), m_root).string()] = Describe(entry);
    std::string all;
    // The NULs keep path "a1" with text "2" apart from path "a" with "12".
    for (const auto& [path, description] : entries)
        all += path + '\0' + description + '\0';
    // std::hash promises equal results only within one run, so don't store the value.
    return std::hash<std::string>{}(all);
}

}  // namespace sweepittest
