#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/registry.h"

namespace platform {

// A registry kept in a text file, written back after every change. The
// file, in UTF-8, holds one item a line ("#" starts a comment line):
//
//   deletion tree                   deleting a key takes its whole subtree
//   deletion leaf                   deleting a key that has subkeys fails (the default)
//   key SYSTEM\CurrentControlSet\Enum\USB\VID_0711&PID_0230
//   locked                          the key above refuses to be deleted
//   value 1 4b4e3437 KN470 Adapter  a value of the key above: type, data in
//                                   hex ("-" for none), then its name
//
// A key's parents exist without lines of their own; subkeys keep the order
// in which the file first names them. In tree mode a key whose subtree holds
// a locked key is not deleted at all. The file is never read or written
// through a symbolic link. A change that cannot be written is undone and
// ends all changes (WriteFailure).
class RegistryFile : public Registry {
public:
    // Reads the file; a missing file is an empty registry that is created on
    // the first change. Null when the file is there but cannot be read (a
    // symbolic link, a folder, a FIFO, no permission) or a line cannot be
    // read, with the reason (and the line's number) in error.
    static std::unique_ptr<RegistryFile> Open(const std::string& path, std::string& error);
    ~RegistryFile() override;

    bool KeyExists(std::string_view path) const override;
    std::optional<std::string> SubkeyName(std::string_view path, int index) const override;
    bool DeleteKey(std::string_view path) override;
    std::optional<RegistryValue> ValueAt(std::string_view path, int index) const override;
    bool DeleteValue(std::string_view path, std::string_view name) override;
    std::optional<std::string> WriteFailure() const override { return m_writeFailure; }

private:
    struct Key;

    explicit RegistryFile(std::string path);
    const Key* Find(std::string_view path) const;
    Key* Find(std::string_view path);
    // Writes the registry as it is now; false (and WriteFailure set) when
    // the file could not be written.
    bool Save();

    std::string m_path;
    bool m_deleteSubtrees = false;
    std::unique_ptr<Key> m_root;
    std::optional<std::string> m_writeFailure;
};

}  // namespace platform
