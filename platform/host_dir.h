#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A directory held open by descriptor. Its entries are reached by name, each
// relative to it, and never through a symbolic link: a link is an entry of
// its own kind that nothing here follows, so what is reached below a
// directory stays below it.
class HostDir {
public:
    enum class Kind { Missing, File, Directory, Link, Other };

    HostDir() = default;
    ~HostDir();
    HostDir(HostDir&& other) noexcept;
    HostDir& operator=(HostDir&& other) noexcept;
    HostDir(const HostDir&) = delete;
    HostDir& operator=(const HostDir&) = delete;

    // The directory at a host path, reached as the path says (links in it
    // included): the place the user named. Nothing when it is no directory.
    static std::optional<HostDir> Open(const std::string& path);

    // What the entry is, its link (if it is one) not followed.
    Kind KindOf(const std::string& name) const;
    // The names of the entries, "." and ".." left out, in no order.
    std::vector<std::string> Names() const;
    // A subdirectory; nothing when the entry is missing, a link or no directory.
    std::optional<HostDir> Sub(const std::string& name) const;
    // The bytes of a regular file, or nothing (missing, a link, no regular
    // file, unreadable).
    std::optional<std::string> ReadFile(const std::string& name) const;
    // The size of a regular file, or nothing as for ReadFile.
    std::optional<std::uint64_t> FileSize(const std::string& name) const;
    // Writes a regular file whole (created or truncated); false for a link.
    bool WriteFile(const std::string& name, const std::string& bytes) const;
    // Removes a regular file; false for anything else (a link stays too).
    bool RemoveFile(const std::string& name) const;

private:
    explicit HostDir(int fd) : m_fd(fd) {}

    int m_fd = -1;
};

}  // namespace platform
