#include "uninstaller/RegistryRemoval.h"

#include "uninstaller/FileRemoval.h"
#include "uninstaller/RegistryScan.h"
#include "uninstaller/WindowsKeys.h"

namespace sweepit {

namespace {

using platform::Registry;

// Windows 98, step 2: the subkeys of the line's key that name the device;
// the scan starts again after each deletion.
void DeleteDeviceSubkeys(Registry& registry, const std::string& key,
                         const std::vector<std::string_view>& identifiers, RemovalLog& log) {
    std::string name;
    int deletions = 0;
    for (int index = 0; index <= 20 && deletions < kMaxDeletionsPerScan &&
                        GetSubkeyByIndex(registry, key, index, name);) {
        if (ContainsIdentifier(name, identifiers)) {
            DeleteCheckedKey(registry, JoinKey(key, name), log);
            ++deletions;
            index = 0;
        } else {
            ++index;
        }
    }
}

// Windows 98, steps 4 and 5: the line's key below a parent, when it has a subkey.
void DeleteLineKeyWithSubkeys(Registry& registry, std::string_view parent, const std::string& line,
                              RemovalLog& log) {
    std::string first;
    const std::string key = JoinKey(parent, line);
    if (GetSubkeyByIndex(registry, key, 0, first))
        DeleteCheckedKey(registry, key, log);
}

void DeleteWindows98Entries(const Machine& machine, const std::string& line,
                            const std::vector<std::string_view>& identifiers,
                            const std::string& WindowsDir, RemovalLog& log) {
    Registry& registry = machine.registry;
    Bin(machine.files, WindowsDir);
    // Nothing more is changed once a change was not kept.
    if (machine.files.WriteFailure())
        return;
    DeleteDeviceSubkeys(registry, line, identifiers, log);
    for (int pass = 0; pass < 2; ++pass) {
        const std::string device = FindSubkey(registry, kW98EnumKey, 30, IsW98DeviceKey);
        if (!device.empty())
            DeleteCheckedKey(registry, JoinKey(kW98EnumKey, device), log);
    }
    DeleteLineKeyWithSubkeys(registry, kW98ClassKey, line, log);
    DeleteLineKeyWithSubkeys(registry, kW98MonitorsKey, line, log);
    // The port key found is the one deleted.
    const std::string port = FindSubkey(registry, kW98PortsKey, 20, IsPrintPortKey);
    if (!port.empty())
        DeleteCheckedKey(registry, JoinKey(kW98PortsKey, port), log);
}

enum class Family { Pid0230, Pid02XX };

// The family of the installed adapter: the first driver key whose first
// subkey's name ends in "30" or "XX".
std::optional<Family> AdapterFamily(const Registry& registry) {
    for (const ControlSetKeys& set : AdapterKeyPaths) {
        std::string first;
        GetSubkeyByIndex(registry, set.driver, 0, first);
        if (first.ends_with("30"))
            return Family::Pid0230;
        if (first.ends_with("XX"))
            return Family::Pid02XX;
    }
    return std::nullopt;
}

// The first subkey's path of a key, or empty when it has none.
std::string FirstSubkey(const Registry& registry, const std::string& key) {
    std::string name;
    return GetSubkeyByIndex(registry, key, 0, name) ? JoinKey(key, name) : std::string();
}

// Step 2: the device key's instances, bottom-up, one key a step. The
// instance a cycle starts with is kept by name, also once it is gone.
void DeleteDeviceKeyBottomUp(Registry& registry, const std::string& device) {
    for (int cycle = 0; cycle < 6; ++cycle) {
        const std::string instance = FirstSubkey(registry, device);
        if (instance.empty())
            return;
        for (int step = 0; step < 20; ++step) {
            const std::string child = FirstSubkey(registry, instance);
            if (!child.empty()) {
                const std::string grandchild = FirstSubkey(registry, child);
                registry.DeleteKey(grandchild.empty() ? child : grandchild);
                continue;
            }
            const std::string first = FirstSubkey(registry, device);
            if (first.empty())
                break;
            registry.DeleteKey(first);
        }
    }
}

// Step 3: the driver key's subkeys, counted at indexes 0 to 10, deleted from
// the highest down.
void DeleteDriverSubkeys(Registry& registry, const std::string& driver) {
    std::string name;
    int count = 0;
    while (count <= 10 && GetSubkeyByIndex(registry, driver, count, name))
        ++count;
    for (int index = count - 1; index >= 0 && GetSubkeyByIndex(registry, driver, index, name);
         --index)
        registry.DeleteKey(JoinKey(driver, name));
}

bool IsAdapterEnumerator(const std::string& name) {
    return name == kAdapterEnumerator;
}

std::optional<RemovalStop> DeleteAdapterKeys(Registry& registry, Family family) {
    for (const ControlSetKeys& set : AdapterKeyPaths) {
        DeleteDeviceKeyBottomUp(
            registry, std::string(family == Family::Pid0230 ? set.device0230 : set.device02XX));
        DeleteDriverSubkeys(registry, std::string(set.driver));
        const std::string enumerator =
            FindSubkey(registry, set.enumeratorRoot, 50, IsAdapterEnumerator);
        if (!enumerator.empty())
            registry.DeleteKey(JoinKey(set.enumeratorRoot, enumerator));
        // Checked for both families: a surviving enumerator key is reported.
        if (!FindSubkey(registry, set.enumeratorRoot, 40, IsAdapterEnumerator).empty())
            return RemovalStop{RemovalStop::Kind::AdapterKey, std::string(set.pathLine)};
    }
    return std::nullopt;
}

// Step 6: the USB device keys, bottom-up: a key with children loses its
// deepest first child and the scan starts again; a bare key goes.
void DeleteUsbDeviceKeys(Registry& registry, std::string_view root,
                         const std::vector<std::string_view>& identifiers, RemovalLog& log) {
    std::string name;
    int deletions = 0;
    for (int index = 0; index <= 20 && deletions < kMaxDeletionsPerScan &&
                        GetSubkeyByIndex(registry, root, index, name);) {
        if (!ContainsIdentifier(name, identifiers)) {
            ++index;
            continue;
        }
        ++deletions;
        const std::string device = JoinKey(root, name);
        const std::string child = FirstSubkey(registry, device);
        if (child.empty()) {
            DeleteCheckedKey(registry, device, log);
            ++index;
        } else {
            const std::string grandchild = FirstSubkey(registry, child);
            DeleteCheckedKey(registry, grandchild.empty() ? child : grandchild, log);
            index = 0;
        }
    }
}

// Step 7: the first network description whose name holds "KN470".
void DeleteNetworkDescription(Registry& registry, RemovalLog& log) {
    const std::string key(kNetworkDescriptions);
    platform::RegistryValue value;
    for (int index = 0; index <= 20 && GetValueByIndex(registry, key, index, value); ++index) {
        if (value.name.find("KN470") != std::string::npos) {
            if (!registry.DeleteValue(key, value.name))
                log.ValueFailed(key, value.name);
            return;
        }
    }
}

std::optional<RemovalStop> DeleteWindows2000Entries(
    Registry& registry, const std::vector<std::string_view>& identifiers, RemovalLog& log) {
    if (const auto family = AdapterFamily(registry)) {
        if (auto stop = DeleteAdapterKeys(registry, *family))
            return stop;
    }
    for (const ControlSetKeys& set : AdapterKeyPaths)
        DeleteUsbDeviceKeys(registry, set.usbRoot, identifiers, log);
    DeleteNetworkDescription(registry, log);
    return std::nullopt;
}

}  // namespace

std::optional<RemovalStop> DeleteRegistryEntries(const Machine& machine,
                                                 const ListLinesArray& ListLines,
                                                 const std::string& line,
                                                 const std::string& WindowsDir, RemovalLog& log,
                                                 int& RegistryLayout) {
    RegistryLayout = DecideRegistryLayout(machine.registry);
    const auto identifiers = DeviceIdentifiers(ListLines);
    if (RegistryLayout == kWindows98) {
        DeleteWindows98Entries(machine, line, identifiers, WindowsDir, log);
        return std::nullopt;
    }
    return DeleteWindows2000Entries(machine.registry, identifiers, log);
}

}  // namespace sweepit
