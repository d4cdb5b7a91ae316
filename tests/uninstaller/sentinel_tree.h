// A tree of files outside a machine's root, for tests that show that nothing
// there changes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace sweepittest {

class SentinelTree {
public:
    // Made empty at the path; removed with the object.
    explicit SentinelTree(std::filesystem::path root);
    ~SentinelTree();
    SentinelTree(const SentinelTree&) = delete;
    SentinelTree& operator=(const SentinelTree&) = delete;

    const std::filesystem::path& Root() const { return m_root; }
    // A file at a "/"-separated path below the root, with its folders.
    void File(const std::string& relative, const std::string& bytes) const;
    // A checksum of every entry below the root: its path, its kind, its
    // permissions and its bytes or the target of a link.
    std::uint64_t Checksum() const;

private:
    std::filesystem::path m_root;
};

}  // namespace sweepittest
