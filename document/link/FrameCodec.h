#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The one place that knows how a frame to or from the unit is made:
// [command][length L][L - 2 data bytes][checksum], L counting itself, the data
// and the checksum; checksum = 0xFF - ((command + L + data) mod 256).
namespace unitlink {

inline constexpr std::uint8_t kRequestLength = 0x02;  // a frame without data

// A request: the frame without data that asks the unit for a block.
using Request = std::array<std::uint8_t, 3>;

// The checksum byte that follows these bytes (command, length and data).
std::uint8_t ChecksumOf(std::span<const std::uint8_t> bytes);

// Writes the checksum into the last byte of the frame, from the bytes before it.
void Seal(std::span<std::uint8_t> frame);

// [command][02][checksum]
Request RequestFor(std::uint8_t command);

// A whole frame to send, built as a value.
using Frame = std::vector<std::uint8_t>;

// [command][data size + 2][data][checksum]
Frame FrameOf(std::uint8_t command, std::span<const std::uint8_t> data);

// Whether the last byte of a received frame is the checksum of the frame's
// command, length byte and the data before it.
bool ChecksumHolds(std::uint8_t command, std::uint8_t length,
                   std::span<const std::uint8_t> dataAndChecksum);

}  // namespace unitlink
