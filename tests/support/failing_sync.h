// A disk that fails to sync, for the file layer while the object lives: what
// it writes stays where it was written, but the sync of a directory, or of a
// file, reports a failure.
#pragma once

namespace testsupport {

class FailingSync {
public:
    enum class Fails { Directories, Files };

    explicit FailingSync(Fails fails);
    ~FailingSync();
    FailingSync(const FailingSync&) = delete;
    FailingSync& operator=(const FailingSync&) = delete;
};

}  // namespace testsupport
