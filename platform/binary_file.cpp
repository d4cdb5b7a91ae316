#include "platform/binary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

BinaryFile::~BinaryFile() {
    Close();
}

bool BinaryFile::Open(const std::string& path, Access access) {
    Close();
    // Non-blocking, so that a FIFO or a device by the name cannot hold the
    // program in open(); only a regular file is then kept.
    int flags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    switch (access) {
        case Access::Read:
            flags |= O_RDONLY;
            break;
        case Access::Write:
            flags |= O_WRONLY;
            break;
        case Access::ReadWrite:
            flags |= O_RDWR;
            break;
    }
    // No O_CREAT: a file the user has not put there stays absent.
    do {
        m_fd = ::open(path.c_str(), flags);
    } while (m_fd < 0 && errno == EINTR);
    if (m_fd < 0)
        return false;
    struct stat info {};
    if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        Close();
        return false;
    }
    return true;
}

void BinaryFile::Close() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

bool BinaryFile::ReadAt(std::uint64_t offset, void* buffer, std::size_t count, std::size_t& got) {
    got = 0;
    auto* bytes = static_cast<unsigned char*>(buffer);
    while (got < count) {
        const ssize_t n = ::pread(m_fd, bytes + got, count - got, static_cast<off_t>(offset + got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            break;  // end of file
        got += static_cast<std::size_t>(n);
    }
    return true;
}

bool BinaryFile::WriteAt(std::uint64_t offset, const void* data, std::size_t count) {
    std::size_t done = 0;
    const auto* bytes = static_cast<const unsigned char*>(data);
    while (done < count) {
        const ssize_t n =
            ::pwrite(m_fd, bytes + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace platform
