/*
 * Holds a registry as a tree of keys in memory, read once from a text file and written back whole
 * after each deletion. Opening parses the file line by line, and lookups walk down from the root
 * one name at a time. A deletion takes the entry out, saves, and puts it back in its old place if
 * the save fails. That failure is remembered, and every later deletion is refused.
 */
#include "platform/registry_file.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <utility>

#include "platform/host_dir.h"
#include "platform/state_file_write.h"
#include "platform/win_names.h"

namespace platform {

// A key owns its subkeys, so destroying it destroys the whole subtree. The root has no name and
// stands above the first name of a path.
struct RegistryFile::Key {
    std::string name;
    bool locked = false;
    std::vector<RegistryValue> values;
    std::vector<std::unique_ptr<Key>> subkeys;

    // Gives a changeable key even from a const one, since constness does not pass through
    // unique_ptr; the walks in Open and DeleteKey rely on this. The pointer stays valid while the
    // vector grows, because the keys live on the heap.
    Key* Child(std::string_view childName) const {
        for (const auto& subkey : subkeys) {
            if (EqualsNoCase(subkey->name, childName))
                return subkey.get();
        }
        return nullptr;
    }
    // Looks through the whole subtree, this key included, because one locked key deep down is
    // enough to refuse a tree deletion.
    bool HoldsLockedKey() const {
        return locked || std::any_of(subkeys.begin(), subkeys.end(),
                                     [](const auto& subkey) { return subkey->HoldsLockedKey(); });
    }
};

namespace {

// Empty data and malformed text are kept apart: "-" gives an empty vector, an odd length or a
// character that is no hex digit gives nothing.
std::optional<std::vector<std::uint8_t>> ParseHex(std::string_view hex) {
    std::vector<std::uint8_t> data;
    if (hex == "-")
        return data;
    if (hex.size() % 2 != 0)
        return std::nullopt;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned byte = 0;
        for (const char c : hex.substr(i, 2)) {
            // The place of the folded character in the digit string is its value: "3f" gives 3,
            // then 3 * 16 + 15 = 63.
            const auto digit = std::string_view("0123456789abcdef").find(FoldCase({&c, 1})[0]);
            if (digit == std::string_view::npos)
                return std::nullopt;
            byte = byte * 16 + static_cast<unsigned>(digit);
        }
        data.push_back(static_cast<std::uint8_t>(byte));
    }
    return data;
}

// The inverse of ParseHex. Empty data becomes "-" so that the field is never blank and the name
// still follows the second blank.
std::string ToHex(const std::vector<std::uint8_t>& data) {
    if (data.empty())
        return "-";
    std::string hex;
    for (const std::uint8_t byte : data) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", byte);
        hex += pair;
    }
    return hex;
}

// "value <type> <hex> <name>": the name is everything after the blank that
// follows the data, so that it may hold blanks or be empty.
std::optional<RegistryValue> ParseValue(std::string_view rest) {
    // For "1 4100 Start Type" the type is 1, the data are the bytes 41 and 00 in hex, and the name
    // is "Start Type".
    const std::size_t typeEnd = rest.find(' ');
    if (typeEnd == std::string_view::npos)
        return std::nullopt;
    const std::string_view typeText = rest.substr(0, typeEnd);
    rest.remove_prefix(typeEnd + 1);
    // Without a second blank find gives npos, and the minimum makes the whole remainder data, with
    // an empty name.
    const std::size_t dataEnd = std::min(rest.find(' '), rest.size());
    const auto data = ParseHex(rest.substr(0, dataEnd));
    // Nine digits give at most 999999999, which fits 32 bits, so stoul below cannot throw and the
    // cast loses nothing.
    if (typeText.empty() || typeText.find_first_not_of("0123456789") != std::string_view::npos ||
        typeText.size() > 9 || !data)
        return std::nullopt;
    RegistryValue value;
    value.type = static_cast<std::uint32_t>(std::stoul(std::string(typeText)));
    value.data = *data;
    value.name = dataEnd < rest.size() ? std::string(rest.substr(dataEnd + 1)) : std::string();
    return value;
}

}  // namespace

RegistryFile::RegistryFile(std::string path)
    : m_path(std::move(path)), m_root(std::make_unique<Key>()) {}

// Defined here because unique_ptr needs the complete Key to destroy it, and Key is complete only
// in this file.
RegistryFile::~RegistryFile() = default;

// Returns null with the reason in error, as "path:line: reason" for a bad line. One bad line
// rejects the whole file, so no half-read registry gets out.
std::unique_ptr<RegistryFile> RegistryFile::Open(const std::string& path, std::string& error) {
    std::unique_ptr<RegistryFile> registry(new RegistryFile(path));
    const std::filesystem::path file(path);
    const std::optional<HostDir> folder =
        HostDir::Open(file.parent_path().empty() ? std::string(".") : file.parent_path().string());
    // Stands as the reason when the folder does not open, since ReadStateFile is then not called.
    std::string why = "its folder cannot be opened";
    const std::optional<std::string> text =
        folder ? folder->ReadStateFile(file.filename().string(), why) : std::nullopt;
    if (!text) {
        error = path + ": " + why;
        return nullptr;
    }
    std::istringstream in(*text);
    Key* current = nullptr;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // getline removes only the line feed. A carriage return left behind would spoil the
        // comparisons below and end up in names.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Its null result converts to the return type of Open, so "return fail(...)" both sets the
        // message and ends the parse.
        const auto fail = [&](const char* reason) {
            error = path + ":" + std::to_string(number) + ": " + reason;
            return nullptr;
        };
        if (line.empty() || line[0] == '#')
            continue;
        if (line == "deletion tree" || line == "deletion leaf") {
            // One setting for the whole registry; if several such lines occur, the last one
            // counts.
            registry->m_deleteSubtrees = line == "deletion tree";
        } else if (line.starts_with("key ")) {
            const std::vector<std::string> names = SplitWindowsPath(line.substr(4));
            if (names.empty())
                return fail("a key line names no key");
            // Starts again from the root on each key line and creates what is missing, so "key
            // A\B" alone makes both A and B. A key already there is reused and keeps its first
            // spelling. The lines that follow belong to the last key of the path.
            current = registry->m_root.get();
            for (const std::string& name : names) {
                Key* child = current->Child(name);
                if (!child) {
                    current->subkeys.push_back(std::make_unique<Key>());
                    child = current->subkeys.back().get();
                    child->name = name;
                }
                current = child;
            }
        } else if (line == "locked") {
            if (!current)
                return fail("\"locked\" stands before any key");
            current->locked = true;
        } else if (line.starts_with("value ")) {
            const auto value = ParseValue(std::string_view(line).substr(6));
            if (!current)
                return fail("a value stands before any key");
            if (!value)
                return fail("a value line reads \"value <type> <hex data or -> <name>\"");
            current->values.push_back(*value);
        } else {
            return fail("not a registry line");
        }
    }
    return registry;
}

// A path without names gives the root itself.
const RegistryFile::Key* RegistryFile::Find(std::string_view path) const {
    const Key* key = m_root.get();
    for (const std::string& name : SplitWindowsPath(path)) {
        key = key->Child(name);
        if (!key)
            return nullptr;
    }
    return key;
}

RegistryFile::Key* RegistryFile::Find(std::string_view path) {
    // as_const picks the const overload; without it this function would call itself forever.
    // Casting const away is allowed because this object is not const.
    return const_cast<Key*>(std::as_const(*this).Find(path));
}

bool RegistryFile::KeyExists(std::string_view path) const {
    return Find(path) != nullptr;
}

std::optional<std::string> RegistryFile::SubkeyName(std::string_view path, int index) const {
    const Key* key = Find(path);
    if (!key || index < 0 || index >= static_cast<int>(key->subkeys.size()))
        return std::nullopt;
    return key->subkeys[static_cast<std::size_t>(index)]->name;
}

bool RegistryFile::DeleteKey(std::string_view path) {
    std::vector<std::string> names = SplitWindowsPath(path);
    // No names means the root, which has no parent to be taken out of.
    if (names.empty() || m_writeFailure)
        return false;
    const std::string name = names.back();
    names.pop_back();
    Key* parent = m_root.get();
    // The walk stops at the parent, because the key has to be erased from the parent's list.
    for (const std::string& part : names) {
        parent = parent->Child(part);
        if (!parent)
            return false;
    }
    auto& subkeys = parent->subkeys;
    const auto found = std::find_if(subkeys.begin(), subkeys.end(), [&](const auto& subkey) {
        return EqualsNoCase(subkey->name, name);
    });
    if (found == subkeys.end())
        return false;
    const Key& key = **found;
    // With A holding an unlocked B, tree mode deletes both at once, while leaf mode refuses A
    // until B is gone. A locked A is refused in both modes.
    if (m_deleteSubtrees ? key.HoldsLockedKey() : key.locked || !key.subkeys.empty())
        return false;
    // Moved out before the erase so that it can come back. erase gives the position after the gap,
    // and inserting there restores the order: with b taken from a, b, c, next is c and b returns
    // before it. Save leaves the list alone, so next stays valid.
    std::unique_ptr<Key> deleted = std::move(*found);
    const auto next = subkeys.erase(found);
    if (!Save()) {
        subkeys.insert(next, std::move(deleted));
        return false;
    }
    return true;
}

std::optional<RegistryValue> RegistryFile::ValueAt(std::string_view path, int index) const {
    const Key* key = Find(path);
    if (!key || index < 0 || index >= static_cast<int>(key->values.size()))
        return std::nullopt;
    return key->values[static_cast<std::size_t>(index)];
}

bool RegistryFile::DeleteValue(std::string_view path, std::string_view name) {
    // After a failed write the key counts as not found, so nothing is changed in memory either.
    Key* key = m_writeFailure ? nullptr : Find(path);
    if (!key)
        return false;
    // Only the first value of that name is deleted.
    const auto found = std::find_if(key->values.begin(), key->values.end(), [&](const auto& value) {
        return EqualsNoCase(value.name, name);
    });
    if (found == key->values.end())
        return false;
    RegistryValue deleted = std::move(*found);
    const auto next = key->values.erase(found);
    if (!Save()) {
        key->values.insert(next, std::move(deleted));
        return false;
    }
    return true;
}

// Every key gets its own line, parents before children, so that empty keys
// and the order of subkeys survive the round trip.
bool RegistryFile::Save() {
    // The text is built from the tree alone, so comment lines and blank lines of the file read are
    // not carried over.
    std::ostringstream text;
    text << "deletion " << (m_deleteSubtrees ? "tree" : "leaf") << "\n";
    // The lambda is handed itself as an argument because it cannot name itself while its type is
    // still being deduced. Paths are written whole from the root, as Open expects them, and the
    // root gets no line.
    const auto write = [&](const auto& self, const Key& key, const std::string& path) -> void {
        for (const auto& subkey : key.subkeys) {
            const std::string subPath = path.empty() ? subkey->name : path + "\\" + subkey->name;
            text << "key " << subPath << "\n";
            if (subkey->locked)
                text << "locked\n";
            // Values must come before the subkeys: Open gives a value to the key line last read,
            // so after the recursion they would land in a subkey.
            for (const RegistryValue& value : subkey->values)
                text << "value " << value.type << " " << ToHex(value.data) << " " << value.name
                     << "\n";
            self(self, *subkey, subPath);
        }
    };
    write(write, *m_root, "");
    std::string why;
    if (WriteStateFile(m_path, text.str(), why))
        return true;
    // Nothing here clears this again, so the first failed write is the last one tried.
    m_writeFailure = m_path + ": " + why;
    return false;
}

}  // namespace platform
