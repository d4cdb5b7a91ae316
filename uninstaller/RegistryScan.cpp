/*
 * Reads the registry by index and matches key names for the detection and removal scans. A lookup
 * gives false both when the index has no entry and when its name is too long, so a loop that runs
 * until false also ends at an overlong name. The layout decision is such a scan, and the
 * identifiers taken from the list are what key names are later searched for.
 */
#include "uninstaller/RegistryScan.h"

#include "uninstaller/Sections.h"

namespace sweepit {

namespace {

constexpr std::size_t kNameBuffer = 256;

}  // namespace

std::string JoinKey(std::string_view path, std::string_view name) {
    std::string joined(path);
    // A path that already ends in a backslash gets no second one, and an empty path gives the bare
    // name.
    if (!joined.empty() && joined.back() != '\\')
        joined += '\\';
    return joined + std::string(name);
}

bool GetSubkeyByIndex(const platform::Registry& registry, std::string_view key, int index,
                      std::string& KeyName) {
    const auto name = registry.SubkeyName(key, index);
    // The longest name accepted has 255 characters, which leaves one place for the NUL.
    if (!name || name->size() >= kNameBuffer) {
        KeyName.clear();
        return false;
    }
    KeyName = *name;
    return true;
}

bool GetValueByIndex(const platform::Registry& registry, std::string_view key, int index,
                     platform::RegistryValue& value) {
    const auto found = registry.ValueAt(key, index);
    // Unlike the subkey lookup, a failure leaves the caller's value as it was.
    if (!found || found->name.size() >= kNameBuffer)
        return false;
    value = *found;
    return true;
}

int DecideRegistryLayout(const platform::Registry& registry) {
    const std::string arbiter =
        FindSubkey(registry, "SYSTEM\\CurrentControlSet\\Control\\", 50,
                   [](const std::string& name) { return name == "COM Name Arbiter"; });
    return arbiter.empty() ? kWindows98 : kWindows2000;
}

std::vector<std::string_view> DeviceIdentifiers(const ListLinesArray& ListLines, int first) {
    std::vector<std::string_view> identifiers;
    // The views point into ListLines, so the array must outlive the result.
    for (int entry = first; entry <= 50 && ListLines[entry] != kSeparator; ++entry)
        identifiers.push_back(ListLines[entry]);
    return identifiers;
}

bool ContainsIdentifier(std::string_view name, const std::vector<std::string_view>& identifiers) {
    for (const std::string_view identifier : identifiers) {
        // Searching for an empty text succeeds at position 0, so without this test an empty
        // identifier would match every key.
        if (!identifier.empty() && name.find(identifier) != std::string_view::npos)
            return true;
    }
    return false;
}

}  // namespace sweepit
