#pragma once

#include <string>
#include <vector>

namespace platform {

// The serial device names among the names of a device directory ("ttyUSB0",
// "ttyS1", ...), in the order ports are offered: USB adapters (ttyUSB, then
// ttyACM) first, built-in UARTs (ttyS) last, each kind by number, so that
// ttyUSB2 comes before ttyUSB10. Other names are left out.
std::vector<std::string> OrderSerialDeviceNames(const std::vector<std::string>& names);

}  // namespace platform
