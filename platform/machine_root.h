#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A simulated Windows machine kept in a directory (the root), so that a
// program written for Windows paths, attributes and the registry runs and
// is tested here:
//
//   <root>/machine.ini      settings, "name = value" a line ("#" comments):
//                             windows = C:\WINDOWS      the Windows directory
//                             program = C:\Sweepit      the program's folder
//                             current = C:\Sweepit      the current directory
//                             not-ready = A             drives that are not ready
//   <root>/registry.txt     the registry (platform/registry_file.h)
//   <root>/attributes.txt   file attributes (platform/rooted_files.h)
//   <root>/c/...            drive C: (one folder per drive letter, lower case)
//   <root>/restart-requested  written when a program asks for a restart
//
// Windows paths ("C:\WINDOWS\inf\oem1.inf") map to host paths below the
// root, each name matched without regard to ASCII case.
class MachineRoot {
public:
    // Null when the root is no directory or machine.ini has a line that is
    // not "name = value" (error says which).
    static std::optional<MachineRoot> Open(const std::filesystem::path& root, std::string& error);

    const std::filesystem::path& Root() const { return m_root; }
    // A setting of machine.ini, blanks around it dropped; empty when not set.
    std::string Setting(const std::string& name) const;
    // Whether the drive of an absolute Windows path ("A:\...", "a:") can be read.
    bool DriveReady(std::string_view windowsPath) const;

    // The host path of an existing file or folder, or nothing (also on a
    // drive that is not ready). Where several names differ only in case, the
    // one spelt exactly as asked wins, else the first in byte order.
    std::optional<std::filesystem::path> Resolve(std::string_view windowsPath) const;
    // The form attributes are kept under: drive letter and names folded to
    // lower case, "\" between them, no closing "\".
    static std::string Canonical(std::string_view windowsPath);

private:
    MachineRoot(std::filesystem::path root, std::map<std::string, std::string> settings)
        : m_root(std::move(root)), m_settings(std::move(settings)) {}

    std::filesystem::path m_root;
    std::map<std::string, std::string> m_settings;
};

}  // namespace platform
