/*
 * Turns a port name into an open port. A COM name resolves to the value of its QV_ variable, or
 * else to the device at its position in SystemSerialDevices; other names pass through unchanged as
 * paths. An opener installed with SetSerialOpener takes over the whole call before any name is
 * resolved. IsAcceptedPortName checks spelling only and opens nothing.
 */
#include "platform/serial_port.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "platform/posix_serial_port.h"

namespace platform {

namespace {

SerialOpener& CustomOpener() {
    // A function-local static is built on first use, so an opener can be set even during static
    // initialisation.
    static SerialOpener opener;
    return opener;
}

constexpr std::string_view kDevicePrefix = "/dev/";

// 1 to 6 for "COM1".."COM6".
std::optional<int> ComNumber(std::string_view name) {
    const auto found = std::find(kComPortNames.begin(), kComPortNames.end(), name);
    if (found == kComPortNames.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - kComPortNames.begin()) + 1;
}

bool IsPathCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
           c == '_' || c == '-' || c == '.';
}

bool IsPlainDevicePath(std::string_view name) {
    if (!name.starts_with(kDevicePrefix) || name.size() == kDevicePrefix.size() ||
        !std::all_of(name.begin(), name.end(), IsPathCharacter)) {
        return false;
    }
    // Checks each part between slashes: "/dev/serial/by-id/x" passes, while "/dev/../x" and
    // "/dev//x" do not.
    std::string_view rest = name.substr(kDevicePrefix.size());
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        if (slash == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(slash + 1);
        if (rest.empty()) {
            return false;  // a trailing "/" names a directory
        }
    }
    return true;
}

}  // namespace

bool IsAcceptedPortName(std::string_view name) {
    return ComNumber(name).has_value() || IsPlainDevicePath(name);
}

std::string ResolvePortName(const std::string& name) {
    const std::optional<int> number = ComNumber(name);
    if (!number) {
        return name;
    }
    const char* assigned = std::getenv(("QV_" + name).c_str());
    // An empty variable counts as unset.
    if (assigned != nullptr && *assigned != '\0') {
        return assigned;
    }
    const std::vector<std::string> devices = SystemSerialDevices();
    // COM numbers start at 1: with two devices COM2 is devices[1], and COM3 gives an empty string,
    // which OpenSerialPort reports as an error.
    return static_cast<std::size_t>(*number) <= devices.size() ? devices[*number - 1] : "";
}

std::unique_ptr<SerialPort> OpenSerialPort(const std::string& name, std::string& error) {
    if (CustomOpener()) {
        return CustomOpener()(name, error);
    }
    const std::string path = ResolvePortName(name);
    if (path.empty() && !name.empty()) {
        error = name + ": no serial device stands for this port (QV_" + name +
                " can name one, e.g. /dev/ttyUSB0)";
        return nullptr;
    }
    std::unique_ptr<SerialPort> port = PosixSerialPort::Open(path, error);
    // When the name was resolved to another path, the error is prefixed with the name the caller
    // asked for.
    if (!port && path != name) {
        error = name + ": " + error;
    }
    return port;
}

void SetSerialOpener(SerialOpener opener) {
    CustomOpener() = std::move(opener);
}

}  // namespace platform
