/*
 * Wraps one directory descriptor and reaches entries by name relative to it, so renaming the
 * directory's path does not change which directory is meant. Each object owns its descriptor, -1
 * standing for none, and a move hands it over. ReadFile and ReadStateFile both go through Read,
 * whose errno value the second turns into words for the user. Callers must pass the name of a
 * single entry: O_NOFOLLOW refuses a link in the last part of a path, not in the parts before it.
 */
#include "platform/host_dir.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace platform {

namespace {

// O_NOFOLLOW makes the open fail on a link; O_NONBLOCK keeps a FIFO put in a
// file's place from holding the program, O_NOCTTY a terminal from taking it.
constexpr int kReadFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

}  // namespace

HostDir::~HostDir() {
    if (m_fd >= 0)
        ::close(m_fd);
}

HostDir::HostDir(HostDir&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

HostDir& HostDir::operator=(HostDir&& other) noexcept {
    // Without this test a self-move would close the descriptor and then keep its number.
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

std::optional<HostDir> HostDir::Open(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    return HostDir(fd);
}

HostDir::Kind HostDir::KindOf(const std::string& name) const {
    struct stat info {};
    // A failure of every sort counts as Missing, a lack of permission as well as an absent entry.
    if (::fstatat(m_fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return Kind::Missing;
    if (S_ISLNK(info.st_mode))
        return Kind::Link;
    if (S_ISDIR(info.st_mode))
        return Kind::Directory;
    return S_ISREG(info.st_mode) ? Kind::File : Kind::Other;
}

std::vector<std::string> HostDir::Names() const {
    std::vector<std::string> names;
    // Opening "." anew gives a separate read position, so each call lists from the start, and
    // closedir can close this descriptor while m_fd stays open.
    const int listFd = ::openat(m_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0)
        return names;
    DIR* list = ::fdopendir(listFd);
    // fdopendir owns listFd once it succeeds; after a failure it must be closed by hand.
    if (!list) {
        ::close(listFd);
        return names;
    }
    while (const dirent* entry = ::readdir(list)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(list);
    return names;
}

std::optional<HostDir> HostDir::Sub(const std::string& name) const {
    const int fd = ::openat(m_fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    return HostDir(fd);
}

std::optional<std::string> HostDir::Read(const std::string& name, int& error) const {
    const int fd = ::openat(m_fd, name.c_str(), kReadFlags);
    if (fd < 0) {
        error = errno;
        return std::nullopt;
    }
    // The type is asked of the open descriptor, not of the name, so the entry checked is the one
    // read even if the name is replaced meanwhile.
    struct stat info {};
    std::optional<std::string> bytes;
    if (::fstat(fd, &info) != 0)
        error = errno;
    else if (!S_ISREG(info.st_mode))
        error = S_ISDIR(info.st_mode) ? EISDIR : ENODEV;
    else
        bytes.emplace();
    char buffer[65536];
    // An engaged bytes means no error so far. An empty file leaves the loop with an empty string,
    // not with nothing.
    while (bytes) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            // Saved at once, since the close below may change errno.
            error = errno;
            bytes.reset();
        }
        if (got <= 0)
            break;
        bytes->append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

std::optional<std::string> HostDir::ReadFile(const std::string& name) const {
    int error = 0;
    return Read(name, error);
}

std::optional<std::string> HostDir::ReadStateFile(const std::string& name, std::string& why) const {
    int error = 0;
    std::optional<std::string> bytes = Read(name, error);
    if (bytes)
        return bytes;
    switch (error) {
        case ENOENT:
            return std::string();
        case ELOOP:
            why = "a link; not read";
            break;
        case EISDIR:
            why = "a folder, not a file; not read";
            break;
        case ENODEV:
            why = "not a regular file (a FIFO, a device or a socket); not read";
            break;
        default:
            why = std::string("cannot be read (") + std::strerror(error) + ")";
            break;
    }
    return std::nullopt;
}

std::optional<std::uint64_t> HostDir::FileSize(const std::string& name) const {
    struct stat info {};
    if (::fstatat(m_fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return static_cast<std::uint64_t>(info.st_size);
}

bool HostDir::RemoveFile(const std::string& name) const {
    // unlinkat would also remove a link or a FIFO, hence the test of the kind first.
    return KindOf(name) == Kind::File && ::unlinkat(m_fd, name.c_str(), 0) == 0;
}

}  // namespace platform
