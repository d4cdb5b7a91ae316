#pragma once

#include <cstdint>

#include "platform/serial_port.h"

// Waits for the unit's answer by watching the port's input queue, for at most
// boundMs on the application clock (within a transfer run the windows repaint
// meanwhile). A unit at 19200 baud sends a byte in about 0.6 ms, so the bounds
// of the callers leave it ample time.
namespace unitlink {

enum class QueueTarget { AtLeast, Exactly };

// True once the queue holds count bytes (at least, or exactly: a queue that
// has grown past count never holds exactly count again). False when the
// bound passes first or the queue cannot be asked.
bool WaitForQueuedInput(platform::SerialPort& port, std::uint32_t count, QueueTarget target,
                        std::uint32_t boundMs);

}  // namespace unitlink
