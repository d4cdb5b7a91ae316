#include "platform/serial_port.h"

#include <cstdlib>
#include <optional>

#include "platform/posix_serial_port.h"

namespace platform {

namespace {

SerialOpener& CustomOpener() {
    static SerialOpener opener;
    return opener;
}

// 1 to 6 for "COM1".."COM6", the names the program stores.
std::optional<int> ComNumber(const std::string& name) {
    if (name.size() == 4 && name.starts_with("COM") && name[3] >= '1' && name[3] <= '6') {
        return name[3] - '0';
    }
    return std::nullopt;
}

}  // namespace

std::string ResolvePortName(const std::string& name) {
    const std::optional<int> number = ComNumber(name);
    if (!number) {
        return name;
    }
    const char* assigned = std::getenv(("QV_" + name).c_str());
    if (assigned != nullptr && *assigned != '\0') {
        return assigned;
    }
    const std::vector<std::string> devices = SystemSerialDevices();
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
    if (!port && path != name) {
        error = name + ": " + error;
    }
    return port;
}

void SetSerialOpener(SerialOpener opener) {
    CustomOpener() = std::move(opener);
}

}  // namespace platform
