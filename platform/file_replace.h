#pragma once

#include <string>

#include "platform/binary_file.h"

namespace platform {

// A file written under a temporary name in its target's directory and put in
// the target's place only when all of it was written, so that a failed or
// interrupted save never leaves a half-written file where the old one was.
// Without Commit the temporary file is removed and the target is untouched.
class FileReplacement {
public:
    FileReplacement() = default;
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Creates the empty temporary file for target. False when the directory
    // does not take a new file (missing, not writable) or the target is not a
    // file the user may write (a directory, a read-only file).
    bool Begin(const std::string& target);
    // The temporary file, open for writing after Begin.
    BinaryFile& File() { return m_file; }
    // Puts the written file on disk and renames it over the target. False
    // leaves the target as it was and removes the temporary file.
    bool Commit();

private:
    void Discard();

    std::string m_target;
    std::string m_temporary;
    BinaryFile m_file;
    int m_syncFd = -1;  // the temporary file, kept for flushing it to disk
};

}  // namespace platform
