#pragma once

#include <map>
#include <string>

#include "platform/machine_root.h"
#include "platform/win_files.h"

namespace platform {

// The files of a machine kept under a root (platform/machine_root.h). The
// host has no hidden or system attribute and lets a program unlink a
// read-only file, so this layer keeps the attributes itself, in
// <root>/attributes.txt, one file a line: its letters, a blank, its path:
//
//   R C:\WINDOWS\system32\drivers\kvx.sys    read-only: not deleted until reset
//   HS C:\WINDOWS\inf\oem9.inf               hidden and system: never found
//   L C:\WINDOWS\inf\locked.inf              refuses deletion (no reset helps)
//
// Changes are written back at once; one that cannot be written is undone
// and ends all changes (WriteFailure). Paths resolve as MachineRoot says: a
// symbolic link is never searched, read nor deleted, and is reported once
// through TakeRefusedLinks. The first match of a search is the first
// matching name in byte order.
class RootedFiles : public WinFiles {
public:
    // Null when attributes.txt is there but cannot be read (a link, a
    // folder, a FIFO, no permission) or has a line that cannot be read
    // (error says which). Without the file no path has attributes.
    static std::unique_ptr<RootedFiles> Open(MachineRoot& machine, std::string& error);

    std::optional<std::string> FindFirst(std::string_view folder,
                                         std::string_view pattern) const override;
    bool Exists(std::string_view path) const override;
    std::optional<std::uint64_t> FileSize(std::string_view path) const override;
    bool Delete(std::string_view path) override;
    void ResetAttributes(std::string_view path) override;
    std::optional<std::string> WriteFailure() const override { return m_writeFailure; }
    std::optional<std::string> ReadText(std::string_view path) const override;
    std::optional<std::string> HostPath(std::string_view path) const override;
    bool DriveReady(std::string_view path) const override;
    std::vector<std::string> TakeRefusedLinks() override;

private:
    struct Attributes {
        std::string path;  // as the file or the program wrote it
        std::string letters;
    };

    explicit RootedFiles(MachineRoot& machine) : m_machine(machine) {}
    bool Has(std::string_view path, char letter) const;
    // Where a regular file is at the path (never a link).
    std::optional<MachineRoot::Location> FileAt(std::string_view path) const;
    // Writes the attributes as they are now; false (and WriteFailure set)
    // when the file could not be written.
    bool Save();

    MachineRoot& m_machine;
    std::map<std::string, Attributes> m_attributes;  // by MachineRoot::Canonical
    std::optional<std::string> m_writeFailure;
};

}  // namespace platform
