#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A value of a registry key: its name as stored, its type and its data
// (which may be empty).
struct RegistryValue {
    std::string name;
    std::uint32_t type = 0;
    std::vector<std::uint8_t> data;
};

// The registry below HKEY_LOCAL_MACHINE, reached by key paths whose names
// are separated by "\" ("SYSTEM\CurrentControlSet\Enum\"). A path is opened
// without regard to case; names come back in their stored spelling. A key
// that does not exist has no subkeys and no values. Subkeys and values are
// numbered from 0 in their stored order; after a deletion the later ones
// move down by one.
class Registry {
public:
    virtual ~Registry() = default;
    virtual bool KeyExists(std::string_view path) const = 0;
    // The name of the key's subkey at the index, or nothing.
    virtual std::optional<std::string> SubkeyName(std::string_view path, int index) const = 0;
    // Deletes the key (the last name of the path from its parent). False when
    // it is not there or refuses: see the implementation for keys that still
    // have subkeys.
    virtual bool DeleteKey(std::string_view path) = 0;
    virtual std::optional<RegistryValue> ValueAt(std::string_view path, int index) const = 0;
    // Deletes the value of that name (without regard to case) from the key.
    virtual bool DeleteValue(std::string_view path, std::string_view name) = 0;
    // Why a change could not be kept where the registry is stored, naming
    // that place; nothing while every change was kept. A deletion counts
    // only once stored: one that could not be is undone (DeleteKey and
    // DeleteValue say false), and the registry takes no change after it.
    virtual std::optional<std::string> WriteFailure() const = 0;
};

}  // namespace platform
