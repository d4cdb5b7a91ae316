#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The unit's frame format, stated once for the simulator and the tests:
// [command][L][data: L - 2 bytes][checksum], checksum = 0xFF - (sum of the
// bytes before it mod 256).
namespace unitsim {

inline constexpr std::uint8_t kAck[] = {0xF2, 0x02, 0x0B};

std::uint8_t Checksum(std::span<const std::uint8_t> bytes);
// [command][data.size() + 2][data][checksum]
std::vector<std::uint8_t> MakeFrame(std::uint8_t command, std::span<const std::uint8_t> data);
// [command][0x02][checksum]: a request for a block, or a frame without data.
std::vector<std::uint8_t> MakeRequest(std::uint8_t command);
bool ChecksumMatches(std::span<const std::uint8_t> frame);
// "F3 02 0A"
std::string HexLine(std::span<const std::uint8_t> bytes);

}  // namespace unitsim
