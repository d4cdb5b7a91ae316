#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host_dir.h"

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
// root, each name matched without regard to ASCII case. Every name is opened
// relative to its folder and no symbolic link is followed, so nothing of the
// machine lies outside the root: a link on the way is refused and noted, so
// that the program can say which paths it left alone.
class MachineRoot {
public:
    // Null when the root is no directory, machine.ini is there but cannot be
    // read (a link, a folder, a FIFO, no permission), or it has a line that
    // is not "name = value" (error says which). Without machine.ini nothing
    // is set.
    static std::optional<MachineRoot> Open(const std::filesystem::path& root, std::string& error);

    const std::filesystem::path& Root() const { return m_root; }
    // The root, held open: the machine's own files are reached beneath it.
    const HostDir& RootDir() const { return m_rootDir; }
    // A setting of machine.ini, blanks around it dropped; empty when not set.
    std::string Setting(const std::string& name) const;
    // Whether the drive of an absolute Windows path ("A:\...", "a:") can be read.
    bool DriveReady(std::string_view windowsPath) const;

    // Where a path lies: the folder that holds its last name, held open, and
    // that name as stored (as asked when there is no such entry).
    struct Location {
        HostDir folder;
        std::string name;
        HostDir::Kind kind = HostDir::Kind::Missing;  // of the entry, a link not followed
        std::filesystem::path host;                   // for loaders that take host paths
        std::string windowsPath;                      // with the names as stored
    };
    // Nothing when the drive is not ready or has no folder, or a folder on the
    // way is missing, no folder or a link (noted). A last name that is a link
    // is noted too. Where several names differ only in case, the one spelt
    // exactly as asked wins, else the first in byte order.
    std::optional<Location> Resolve(std::string_view windowsPath) const;
    // The form attributes are kept under: drive letter and names folded to
    // lower case, "\" between them, no closing "\".
    static std::string Canonical(std::string_view windowsPath);

    // Notes a symbolic link met at a Windows path, once per path.
    void NoteLink(const std::string& windowsPath) const;
    // The links noted since the last call, each only ever once, in the order met.
    std::vector<std::string> TakeLinksMet();

private:
    MachineRoot(std::filesystem::path root, HostDir rootDir,
                std::map<std::string, std::string> settings)
        : m_root(std::move(root)), m_rootDir(std::move(rootDir)), m_settings(std::move(settings)) {}

    std::filesystem::path m_root;
    HostDir m_rootDir;
    std::map<std::string, std::string> m_settings;
    // Noted by the lookups, which change nothing else.
    mutable std::set<std::string> m_linksSeen;  // by Canonical
    mutable std::vector<std::string> m_linksNew;
};

}  // namespace platform
