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
    // A file a program keeps its own state in: its bytes, empty when there is
    // no entry by the name. Nothing when there is one that cannot be read as
    // a file (a link, a folder, a FIFO or a device, no permission, a read
    // error), with why for the user in why.
    std::optional<std::string> ReadStateFile(const std::string& name, std::string& why) const;
    // The size of a regular file, or nothing as for ReadFile.
    std::optional<std::uint64_t> FileSize(const std::string& name) const;
    // Removes a regular file; false for anything else (a link stays too).
    bool RemoveFile(const std::string& name) const;

private:
    explicit HostDir(int fd) : m_fd(fd) {}
    // ReadFile, with why it gave nothing: an errno value, EISDIR for a
    // folder, ENODEV for an entry that is neither a file nor a folder.
    std::optional<std::string> Read(const std::string& name, int& error) const;

    int m_fd = -1;
};

}  // namespace platform
