/*
 * Replaces a state file as a whole and turns each failure into a phrase for the user.
 * WriteStateFile first rejects a path whose present entry must not be replaced, then begins a
 * replacement, writes the bytes and commits, stopping at the first step that fails.
 */
#include "platform/state_file_write.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/file_replace.h"

namespace platform {

namespace {

// An error of 0 means the failing step left no reason in errno; EIO stands in, so the text never
// reports success.
std::string Because(int error) {
    return std::string("cannot be written (") + std::strerror(error != 0 ? error : EIO) +
           "); not written";
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    // "/state" gives "/", "/var/state" gives "/var", and a bare "state" gave "." above.
    return slash == 0 ? "/" : path.substr(0, slash);
}

// What stands in the file's place and keeps it from being replaced, said
// before trying, as the replacement only tells that it failed.
bool RefusedAsItIs(const std::string& path, std::string& why) {
    struct stat info {};
    // lstat looks at a link itself, not its target. A missing file is no refusal: it is simply
    // created.
    if (::lstat(path.c_str(), &info) != 0)
        return false;
    if (S_ISLNK(info.st_mode))
        why = "a link; not written";
    else if (S_ISDIR(info.st_mode))
        why = "a folder, not a file; not written";
    else if (!S_ISREG(info.st_mode))
        why = "not a regular file (a FIFO, a device or a socket); not written";
    else if (::access(path.c_str(), W_OK) != 0)
        why = errno == EACCES && (info.st_mode & 0222) == 0 ? "read-only; not written"
                                                            : Because(errno);
    else
        return false;
    return true;
}

}  // namespace

bool WriteStateFile(const std::string& path, std::string_view bytes, std::string& why) {
    if (RefusedAsItIs(path, why))
        return false;
    FileReplacement replacement;
    errno = 0;
    if (!replacement.Begin(path, FileReplacement::Links::Refuse)) {
        // Saved because the access call below overwrites errno.
        const int error = errno;
        if (::access(FolderOf(path).c_str(), W_OK) != 0)
            why = std::string("its folder takes no new file (") + std::strerror(errno) +
                  "); not written";
        else
            why = Because(error);
        return false;
    }
    errno = 0;
    if (!replacement.File().WriteAt(0, bytes.data(), bytes.size())) {
        why = Because(errno);
        return false;
    }
    errno = 0;
    if (replacement.Commit() == Committed::Failed) {
        why = Because(errno);
        return false;
    }
    return true;
}

}  // namespace platform
