#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The type of the tty driver that owns a character device number ("serial",
// "pty:slave", "system:console", ...) by the kernel's table of tty drivers
// (/proc/tty/drivers: name, node, major, minor or minor range, type); nullopt
// when no tty driver owns it. Lets a device be known as a tty before it is
// opened: opening some other character devices has effects of its own.
std::optional<std::string> FindTtyDriverType(std::string_view driverTable, unsigned major,
                                             unsigned minor);

}  // namespace platform
