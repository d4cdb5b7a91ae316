#include "platform/file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

namespace {

constexpr int kNameAttempts = 100;
// Temporary files are ".qvsave-<hash of the target's name>-<process>-<n>":
// short whatever the target's name, so that any name the file system takes
// can be saved, and recognisable for any target of the directory.
constexpr std::string_view kTemporaryPrefix = ".qvsave-";
constexpr std::size_t kHashDigits = 16;

std::string DirectoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The name an open file has through its descriptor: the only one an unnamed
// file has.
std::string DescriptorPath(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

bool AllDigits(std::string_view text, std::string_view digits = "0123456789") {
    return !text.empty() && text.find_first_not_of(digits) == std::string_view::npos;
}

// FNV-1a: the hash only tells a reader which target a temporary file was
// for; the names stay unique through the process and the attempt number.
std::string NameHash(std::string_view name) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    char hex[kHashDigits + 1];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

// ".qvsave-<16 hex digits>-<digits>-<digits>", exactly.
bool IsTemporaryName(std::string_view entry) {
    if (!entry.starts_with(kTemporaryPrefix))
        return false;
    entry.remove_prefix(kTemporaryPrefix.size());
    if (entry.size() <= kHashDigits || entry[kHashDigits] != '-' ||
        !AllDigits(entry.substr(0, kHashDigits), "0123456789abcdef"))
        return false;
    entry.remove_prefix(kHashDigits + 1);
    const auto dash = entry.find('-');
    return dash != std::string_view::npos && AllDigits(entry.substr(0, dash)) &&
           AllDigits(entry.substr(dash + 1));
}

// The file a save of target writes: target itself, or for a symbolic link
// the file the link leads to, so that the link stays a link. Nothing for a
// link that leads nowhere (dangling, a loop) or when links are refused.
std::optional<std::string> FileToReplace(const std::string& target, FileReplacement::Links links) {
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return target;
    if (links == FileReplacement::Links::Refuse)
        return std::nullopt;
    char* resolved = ::realpath(target.c_str(), nullptr);
    if (!resolved)
        return std::nullopt;
    std::string path = resolved;
    std::free(resolved);
    return path;
}

// Whether the name in the directory is the open file.
bool NameHolds(int directoryFd, const std::string& name, int fd) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 &&
           ::fstatat(directoryFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

// A save holds its temporary file locked until the file has gone or been
// renamed, so one that can be locked was left by a save that died. Only a
// regular file of this user is ours; links, directories and other users'
// files of the same name stay.
void RemoveIfLeftOver(int directoryFd, const std::string& entry) {
    const int fd =
        ::openat(directoryFd, entry.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat info {};
    // The name is checked again once locked: the file opened may have been
    // renamed over its target since, and the name taken by a new save.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && NameHolds(directoryFd, entry, fd)) {
        ::unlinkat(directoryFd, entry.c_str(), 0);
    }
    ::close(fd);
}

void RemoveLeftOverTemporaries(int directoryFd) {
    const int listFd = ::openat(directoryFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0)
        return;
    DIR* list = ::fdopendir(listFd);
    if (!list) {
        ::close(listFd);
        return;
    }
    std::vector<std::string> found;
    while (const dirent* entry = ::readdir(list)) {
        if (IsTemporaryName(entry->d_name))
            found.emplace_back(entry->d_name);
    }
    ::closedir(list);
    for (const std::string& entry : found)
        RemoveIfLeftOver(directoryFd, entry);
}

bool SystemSync(int fd) {
    int synced;
    do {
        synced = ::fsync(fd);
    } while (synced != 0 && errno == EINTR);
    return synced == 0;
}

SyncFunction g_sync = SystemSync;

bool Sync(int fd) {
    return g_sync(fd);
}

}  // namespace

void SetSyncFunction(SyncFunction sync) {
    g_sync = sync ? sync : SystemSync;
}

FileReplacement::FileReplacement(Temporary temporary) : m_kind(temporary) {}

FileReplacement::~FileReplacement() {
    Discard();
}

bool FileReplacement::Begin(const std::string& target, Links links) {
    Discard();
    const std::optional<std::string> file = FileToReplace(target, links);
    if (!file)
        return false;
    const std::string name = NameOf(*file);
    if (name.empty())
        return false;
    struct stat existing {};
    const bool exists = ::stat(file->c_str(), &existing) == 0;
    // A file its owner made read-only is not replaced behind their back.
    if (exists && (!S_ISREG(existing.st_mode) || ::access(file->c_str(), W_OK) != 0))
        return false;
    m_directory = DirectoryOf(*file);
    m_targetName = name;
    // Held open so that every step names the same directory, which is also
    // the one put on disk after the rename.
    m_directoryFd = ::open(m_directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_directoryFd < 0)
        return false;
    RemoveLeftOverTemporaries(m_directoryFd);

    Outcome outcome = m_kind == Temporary::Unnamed ? CreateUnnamed() : Outcome::Unsupported;
    if (outcome == Outcome::Unsupported)
        outcome = CreateNamed() ? Outcome::Made : Outcome::Failed;
    if (outcome != Outcome::Made) {
        Discard();
        return false;
    }
    // A replaced file keeps the permissions its owner gave it.
    if (exists)
        ::fchmod(m_fd, existing.st_mode & 07777);
    return true;
}

FileReplacement::Outcome FileReplacement::CreateUnnamed() {
    // 0666 less the umask, as any new file of the user.
    m_fd = ::openat(m_directoryFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (m_fd < 0) {
        // What file systems and kernels without unnamed files answer.
        return errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL ? Outcome::Unsupported
                                                                         : Outcome::Failed;
    }
    ::flock(m_fd, LOCK_EX);
    // Without /proc the file could be neither written through BinaryFile nor
    // linked: then it is one the system cannot name.
    if (!m_file.Open(DescriptorPath(m_fd), BinaryFile::Access::Write)) {
        ::close(m_fd);
        m_fd = -1;
        return Outcome::Unsupported;
    }
    return Outcome::Made;
}

bool FileReplacement::CreateNamed() {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string candidate = TemporaryName(attempt);
        const int fd = ::openat(m_directoryFd, candidate.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno != EEXIST && errno != EINTR)
                return false;
            continue;
        }
        // Until it was locked the new file looked like a left-over to a save
        // into the same directory, which may have removed it.
        ::flock(fd, LOCK_EX);
        if (!NameHolds(m_directoryFd, candidate, fd)) {
            ::close(fd);
            continue;
        }
        m_fd = fd;
        m_temporary = candidate;
        return m_file.Open(m_directory + "/" + m_temporary, BinaryFile::Access::Write);
    }
    return false;
}

// A link cannot take an existing name, so the complete file gets a name of
// its own first and then replaces the target in one rename.
bool FileReplacement::LinkUnnamed() {
    const std::string source = DescriptorPath(m_fd);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string candidate = TemporaryName(attempt);
        if (::linkat(AT_FDCWD, source.c_str(), m_directoryFd, candidate.c_str(),
                     AT_SYMLINK_FOLLOW) == 0) {
            m_temporary = candidate;
            return true;
        }
        if (errno != EEXIST && errno != EINTR)
            return false;
    }
    return false;
}

std::string FileReplacement::TemporaryName(int attempt) const {
    return std::string(kTemporaryPrefix) + NameHash(m_targetName) + "-" +
           std::to_string(::getpid()) + "-" + std::to_string(attempt);
}

Committed FileReplacement::Commit() {
    if (m_fd < 0)
        return Committed::Failed;
    m_file.Close();
    if (!Sync(m_fd) || (m_temporary.empty() && !LinkUnnamed()) ||
        ::renameat(m_directoryFd, m_temporary.c_str(), m_directoryFd, m_targetName.c_str()) != 0) {
        Discard();
        return Committed::Failed;
    }
    m_temporary.clear();
    // The rename is only durable once the directory entry is on disk too.
    const bool durable = Sync(m_directoryFd);
    Discard();
    return durable ? Committed::OnDisk : Committed::InPlace;
}

void FileReplacement::Discard() {
    m_file.Close();
    // Removed while still locked, so that no other save takes it for a left-over.
    if (!m_temporary.empty()) {
        ::unlinkat(m_directoryFd, m_temporary.c_str(), 0);
        m_temporary.clear();
    }
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (m_directoryFd >= 0) {
        ::close(m_directoryFd);
        m_directoryFd = -1;
    }
}

}  // namespace platform
