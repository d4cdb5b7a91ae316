#include "platform/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <string>

namespace platform {

namespace {

constexpr int kNameAttempts = 100;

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

// The rename is only durable once the directory entry is on disk too.
void SyncDirectory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileReplacement::~FileReplacement() {
    Discard();
}

bool FileReplacement::Begin(const std::string& target) {
    Discard();
    const std::string name = NameOf(target);
    if (name.empty())
        return false;
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    // A file its owner made read-only is not replaced behind their back.
    if (exists && (!S_ISREG(existing.st_mode) || ::access(target.c_str(), W_OK) != 0))
        return false;
    const std::string stem =
        DirectoryOf(target) + "/." + name + ".tmp-" + std::to_string(::getpid());
    for (int attempt = 0; attempt < kNameAttempts && m_syncFd < 0; ++attempt) {
        const std::string candidate = stem + "-" + std::to_string(attempt);
        // 0666 less the umask, as any new file of the user.
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            m_syncFd = fd;
            m_temporary = candidate;
        } else if (errno != EEXIST && errno != EINTR) {
            return false;
        }
    }
    if (m_syncFd < 0)
        return false;
    // A replaced file keeps the permissions its owner gave it.
    if (exists)
        ::fchmod(m_syncFd, existing.st_mode & 07777);
    m_target = target;
    if (!m_file.Open(m_temporary, BinaryFile::Access::Write)) {
        Discard();
        return false;
    }
    return true;
}

bool FileReplacement::Commit() {
    if (m_syncFd < 0)
        return false;
    m_file.Close();
    int synced;
    do {
        synced = ::fsync(m_syncFd);
    } while (synced != 0 && errno == EINTR);
    const bool closed = ::close(m_syncFd) == 0;
    m_syncFd = -1;
    if (synced != 0 || !closed || ::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        Discard();
        return false;
    }
    m_temporary.clear();
    SyncDirectory(DirectoryOf(m_target));
    return true;
}

void FileReplacement::Discard() {
    m_file.Close();
    if (m_syncFd >= 0) {
        ::close(m_syncFd);
        m_syncFd = -1;
    }
    if (!m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
}

}  // namespace platform
