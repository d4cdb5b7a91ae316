#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Files of a Windows machine by their Windows paths ("C:\WINDOWS\inf\").
class WinFiles {
public:
    virtual ~WinFiles() = default;
    // The directory search: the name, as stored, of the first file in the
    // folder that matches the pattern (platform/win_names.h); folders and
    // hidden or system files are never found, read-only ones are. A pattern
    // that holds a path separator finds nothing.
    virtual std::optional<std::string> FindFirst(std::string_view folder,
                                                 std::string_view pattern) const = 0;
    // Whether a file (whatever its attributes) is at the path; a symbolic
    // link is none.
    virtual bool Exists(std::string_view path) const = 0;
    // The size of a file in bytes, or nothing when no file is at the path.
    virtual std::optional<std::uint64_t> FileSize(std::string_view path) const = 0;
    // Deletes a file; false when it is not there, is read-only or refuses.
    virtual bool Delete(std::string_view path) = 0;
    // Clears the read-only, hidden and system attributes.
    virtual void ResetAttributes(std::string_view path) = 0;
    // Why a change of attributes could not be kept where they are stored,
    // naming that place; nothing while every change was kept. A change of
    // attributes counts only once stored: one that could not be is undone,
    // and no file is changed after it.
    virtual std::optional<std::string> WriteFailure() const = 0;
    // The text of a CP932 file in UTF-8; nothing when it cannot be read or
    // is not CP932.
    virtual std::optional<std::string> ReadText(std::string_view path) const = 0;
    // Where the file lies on this host, for a loader that takes host paths.
    virtual std::optional<std::string> HostPath(std::string_view path) const = 0;
    // Whether the drive of the path can be read ("a:\..." with no disk: false).
    virtual bool DriveReady(std::string_view path) const = 0;
    // The paths of symbolic links met since the last call, each only ever
    // once. A link is neither followed, found, read nor deleted.
    virtual std::vector<std::string> TakeRefusedLinks() = 0;
};

}  // namespace platform
