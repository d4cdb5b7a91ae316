#pragma once

#include <string>

#include "platform/binary_file.h"

namespace platform {

// What putting a saved file in its target's place came to.
enum class Committed {
    Failed,   // the target is as it was and no temporary file remains
    InPlace,  // the new file is in the target's place, but its directory could
              // not be put on disk: a power loss may still undo the rename
    OnDisk,   // the new file is in the target's place and on disk
};

// Puts an open file's or directory's data on disk, as fsync does; false when
// the disk did not take it. Tests install their own to fail where a disk can.
using SyncFunction = bool (*)(int fd);
void SetSyncFunction(SyncFunction sync);  // nullptr restores the system's

// A file written as a temporary file in its target's directory and put in the
// target's place only when all of it was written, so that a failed or
// interrupted save never leaves a half-written file where the old one was.
// Without Commit the temporary file goes and the target is untouched. A
// target that is a symbolic link is saved through it: the file it leads to
// is replaced in that file's own directory, and the link stays a link.
//
// The temporary file has no name while it is written, so that a crash leaves
// nothing behind; it is named ".qvsave-<hash>-<process>-<n>" (short, whatever
// the target's name) only for the moment between being complete and being
// renamed over the target. Where the file system has no unnamed files it
// carries that name from the start. Each Begin removes such files of the
// directory that no save holds any more: what a crash left, of any target.
class FileReplacement {
public:
    enum class Temporary {
        Unnamed,  // unnamed until complete where the file system allows it
        Named,    // named from the start (what a file system without unnamed files gets)
    };

    enum class Links {
        WriteThrough,  // a link's file is replaced, the link stays
        Refuse,        // a target that is a link is not written at all
    };

    explicit FileReplacement(Temporary temporary = Temporary::Unnamed);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Creates the empty temporary file for target. False when the directory
    // does not take a new file (missing, not readable or writable) or the
    // target is not a file the user may write (a directory, a read-only file),
    // and for a link that leads to no file (dangling, a loop) or is refused.
    bool Begin(const std::string& target, Links links = Links::WriteThrough);
    // The temporary file, open for writing after Begin.
    BinaryFile& File() { return m_file; }
    // Puts the written file on disk, renames it over the target, then puts
    // the directory on disk.
    Committed Commit();

private:
    enum class Outcome { Made, Unsupported, Failed };

    Outcome CreateUnnamed();
    bool CreateNamed();
    bool LinkUnnamed();
    std::string TemporaryName(int attempt) const;
    void Discard();

    Temporary m_kind;
    std::string m_directory;
    std::string m_targetName;
    std::string m_temporary;  // the temporary file's name in the directory, once it has one
    int m_directoryFd = -1;
    int m_fd = -1;  // the temporary file, locked while this save holds it
    BinaryFile m_file;
};

}  // namespace platform
