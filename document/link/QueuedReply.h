#pragma once

#include <cstdint>
#include <span>

#include "platform/serial_port.h"

namespace unitlink {

// How reading a reply that is already arriving ended.
enum class QueuedReply { Garbled, WrongLength, ReadFailed, Incomplete, BadChecksum, Complete };

// Reads the reply of a live poll whose bytes are queued: the echo of the
// command, the length byte (it must be lengthByte), then the data and checksum
// into dest with at most maxReads reads of what waits. It never waits for
// bytes that have not arrived, so a timer tick does not block on the unit.
QueuedReply ReadQueuedReply(platform::SerialPort& port, std::uint8_t command,
                            std::uint8_t lengthByte, std::span<std::uint8_t> dest, int maxReads);

}  // namespace unitlink
