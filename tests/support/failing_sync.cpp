/*
 * Installs a sync function that reports failure for the chosen kind and success for the other,
 * until destruction passes null.
 */
#include "tests/support/failing_sync.h"

#include <sys/stat.h>

#include "platform/file_replace.h"

namespace testsupport {

namespace {

// A descriptor that fstat rejects counts as a file.
bool IsDirectory(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
}

bool FailDirectories(int fd) {
    return !IsDirectory(fd);
}

bool FailFiles(int fd) {
    return IsDirectory(fd);
}

}  // namespace

FailingSync::FailingSync(Fails fails) {
    platform::SetSyncFunction(fails == Fails::Directories ? FailDirectories : FailFiles);
}

FailingSync::~FailingSync() {
    platform::SetSyncFunction(nullptr);
}

}  // namespace testsupport
