/*
 * Builds and checks the frames that the simulator and its responders exchange; building and
 * checking share one checksum routine, so they cannot disagree.
 */
#include "tests/support/unit_frame.h"

#include <cstdio>

namespace unitsim {

std::uint8_t Checksum(std::span<const std::uint8_t> bytes) {
    unsigned sum = 0;
    for (std::uint8_t b : bytes)
        sum += b;
    // For F3 02 the sum is 0xF5, so the checksum is 0x0A.
    return static_cast<std::uint8_t>(0xFF - (sum % 256));
}

std::vector<std::uint8_t> MakeFrame(std::uint8_t command, std::span<const std::uint8_t> data) {
    std::vector<std::uint8_t> frame;
    frame.reserve(data.size() + 3);
    frame.push_back(command);
    // The length counts the data plus two, one less than the whole frame. It is a single byte, so
    // data must not exceed 253 bytes.
    frame.push_back(static_cast<std::uint8_t>(data.size() + 2));
    frame.insert(frame.end(), data.begin(), data.end());
    frame.push_back(Checksum(frame));
    return frame;
}

std::vector<std::uint8_t> MakeRequest(std::uint8_t command) {
    return MakeFrame(command, {});
}

bool ChecksumMatches(std::span<const std::uint8_t> frame) {
    // The empty test must come first, since back() needs at least one byte.
    return !frame.empty() && frame.back() == Checksum(frame.first(frame.size() - 1));
}

std::string HexLine(std::span<const std::uint8_t> bytes) {
    std::string line;
    for (std::uint8_t b : bytes) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X", b);
        if (!line.empty())
            line += ' ';
        line += hex;
    }
    return line;
}

}  // namespace unitsim
