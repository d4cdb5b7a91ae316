/*
 * Finds the serial devices of the host and puts them in the order in which ports are offered.
 * SystemSerialDevices gathers character devices from /dev, drops empty UART slots, and passes the
 * bare names to OrderSerialDeviceNames, which parses, filters and sorts them. The "/dev/" prefix
 * is added back only at the end, because parsing expects bare names.
 */
#include "platform/serial_devices.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <tuple>

#include "platform/serial_port.h"

namespace platform {

namespace {

// The position in this array is the sort rank of the kind. No entry is a prefix of another, so the
// first match settles the kind.
constexpr std::array<std::string_view, 3> kDeviceKinds{"ttyUSB", "ttyACM", "ttyS"};

struct DeviceName {
    std::size_t kind;
    unsigned number;
    std::string name;
};

std::optional<DeviceName> ParseDeviceName(const std::string& name) {
    for (std::size_t kind = 0; kind < kDeviceKinds.size(); ++kind) {
        if (!name.starts_with(kDeviceKinds[kind])) {
            continue;
        }
        const char* first = name.data() + kDeviceKinds[kind].size();
        const char* last = name.data() + name.size();
        unsigned number = 0;
        const auto result = std::from_chars(first, last, number);
        // The rest of the name must be digits only and fit an unsigned: "ttyS", "ttySAC0" and
        // "ttyUSB1x" are all refused.
        if (first == last || result.ec != std::errc() || result.ptr != last) {
            return std::nullopt;
        }
        return DeviceName{kind, number, name};
    }
    return std::nullopt;
}

// The kernel names a ttyS for every UART slot it reserves; a slot without a
// UART behind it reports port type 0.
bool IsEmptyUartSlot(const std::string& name) {
    std::ifstream type("/sys/class/tty/" + name + "/type");
    int portType = -1;
    // Where the type cannot be read the answer is false, so a device without that entry stays in
    // the list.
    return type >> portType && portType == 0;
}

}  // namespace

std::vector<std::string> OrderSerialDeviceNames(const std::vector<std::string>& names) {
    std::vector<DeviceName> devices;
    for (const std::string& name : names) {
        if (auto device = ParseDeviceName(name)) {
            devices.push_back(std::move(*device));
        }
    }
    std::sort(devices.begin(), devices.end(), [](const DeviceName& a, const DeviceName& b) {
        // Comparing numbers rather than text puts 2 before 10.
        return std::tie(a.kind, a.number) < std::tie(b.kind, b.number);
    });
    std::vector<std::string> ordered;
    for (DeviceName& device : devices) {
        ordered.push_back(std::move(device.name));
    }
    return ordered;
}

std::vector<std::string> SystemSerialDevices() {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a /dev that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator("/dev", error)) {
        const std::string name = entry.path().filename().string();
        std::error_code statError;
        if (entry.is_character_file(statError) && !IsEmptyUartSlot(name)) {
            names.push_back(name);
        }
    }
    std::vector<std::string> paths;
    for (const std::string& name : OrderSerialDeviceNames(names)) {
        paths.push_back("/dev/" + name);
    }
    return paths;
}

}  // namespace platform
