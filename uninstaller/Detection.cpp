/*
 * Decides whether the adapter's driver is present, trying the registry first and the disk only
 * when that finds nothing. DetectDevice settles the registry layout and runs the tests of that
 * layout; check_one keeps its result and then walks the list lines, searching a folder for each or
 * calling FindW2kDevice. The first hit ends the search. Nothing is changed on the machine, and the
 * layout is reported whether or not a device was found.
 */
#include "uninstaller/Detection.h"

#include <array>
#include <string_view>

#include "uninstaller/OemInf.h"
#include "uninstaller/RegistryScan.h"
#include "uninstaller/Sections.h"
#include "uninstaller/WindowsKeys.h"

namespace sweepit {

namespace {

bool Contains(std::string_view name, std::string_view text) {
    return name.find(text) != std::string_view::npos;
}

// FindSubkey's answer is a name, and an empty one means that no subkey passed the test.
bool AnySubkey(const platform::Registry& registry, std::string_view key, int last,
               const auto& test) {
    return !FindSubkey(registry, key, last, test).empty();
}

bool UsbKeyFound(const platform::Registry& registry, std::string_view root,
                 const std::vector<std::string_view>& identifiers) {
    return AnySubkey(registry, root, 20, [&](const std::string& name) {
        return ContainsIdentifier(name, identifiers);
    });
}

bool Windows98DeviceFound(const platform::Registry& registry,
                          const std::vector<std::string_view>& identifiers) {
    return UsbKeyFound(registry, "Enum\\USB\\", identifiers) ||
           AnySubkey(registry, kW98EnumKey, 30, IsW98DeviceKey) ||
           AnySubkey(registry, kW98ClassKey, 50,
                     [](const std::string& name) { return Contains(name, "USBKVP"); }) ||
           AnySubkey(registry, kW98MonitorsKey, 20, IsPrintPortKey) ||
           AnySubkey(registry, kW98PortsKey, 20, IsPrintPortKey);
}

bool Windows2000DeviceFound(const platform::Registry& registry,
                            const std::vector<std::string_view>& identifiers) {
    // The enumerator is looked for in every control set before the USB keys of the first one are
    // read. The name must match in full here, whereas FindW2kDevice accepts it as part of a longer
    // name.
    for (const ControlSetKeys& set : AdapterKeyPaths) {
        if (AnySubkey(registry, set.enumeratorRoot, 50,
                      [](const std::string& name) { return name == kAdapterEnumerator; }))
            return true;
    }
    for (const ControlSetKeys& set : AdapterKeyPaths) {
        if (UsbKeyFound(registry, set.usbRoot, identifiers))
            return true;
    }
    return false;
}

bool HoldsPathSeparator(std::string_view line) {
    return line.find_first_of("\\/:") != std::string_view::npos;
}

}  // namespace

Detection DetectDevice(const Machine& machine, const ListLinesArray& ListLines) {
    Detection detection;
    detection.RegistryLayout = DecideRegistryLayout(machine.registry);
    const auto identifiers = DeviceIdentifiers(ListLines);
    detection.deviceFound = detection.RegistryLayout == kWindows98
                                ? Windows98DeviceFound(machine.registry, identifiers)
                                : Windows2000DeviceFound(machine.registry, identifiers);
    return detection;
}

bool FindW2kDevice(const Machine& machine, const ListLinesArray& ListLines,
                   const std::string& WindowsDir) {
    // Only the first control set is consulted here, unlike in Windows2000DeviceFound.
    const ControlSetKeys& current = AdapterKeyPaths[0];
    if (UsbKeyFound(machine.registry, current.usbRoot, DeviceIdentifiers(ListLines, 1)) ||
        AnySubkey(machine.registry, current.enumeratorRoot, 50,
                  [](const std::string& name) { return Contains(name, kAdapterEnumerator); }))
        return true;
    const std::string inf = WindowsDir + std::string(kInfFolder);
    for (int n = 0; n <= kLastOemNumber; ++n) {
        // The name found is appended directly to the folder, so kInfFolder has to end in a
        // separator. A number without a file is passed over, since the numbering may have gaps.
        const auto name = machine.files.FindFirst(inf, OemInfName(n));
        if (name && OemFileNamesAdapter(machine.files, inf + *name))
            return true;
    }
    return false;
}

Detection check_one(const Machine& machine, const ListLinesArray& ListLines,
                    const std::string& WindowsDir) {
    Detection detection = DetectDevice(machine, ListLines);
    if (detection.deviceFound)
        return detection;
    // The registry header is not recognised here: the lines before the
    // first file section are looked for in the system folder.
    Section section = Section::System;
    // The walk has no other bound than an empty entry, so one must follow the last line.
    for (int entry = 1; !ListLines[entry].empty(); ++entry) {
        const std::string& line = ListLines[entry];
        const auto header = SectionOfHeader(line);
        // The section carries over from line to line until another header replaces it. A header
        // line is itself put through the test below, so the W2kinf header already triggers
        // FindW2kDevice.
        if (header && *header != Section::Registry)
            section = *header;
        if (section == Section::W2kinf) {
            detection.deviceFound = FindW2kDevice(machine, ListLines, WindowsDir);
        } else {
            const std::string folder = WindowsDir + std::string(RowOf(section).folder);
            // A line with a separator is ruled out before the disk is asked, so the search cannot
            // leave the section's folder.
            detection.deviceFound =
                !HoldsPathSeparator(line) && machine.files.FindFirst(folder, line).has_value();
        }
        if (detection.deviceFound)
            return detection;
    }
    return detection;
}

}  // namespace sweepit
