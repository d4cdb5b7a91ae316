/*
 * Builds and checks frames around one checksum rule, so sent and received frames cannot disagree
 * about it. The builders fill in command, length and data first and seal last, because the
 * checksum covers all of them.
 */
#include "document/link/FrameCodec.h"

#include <algorithm>
#include <numeric>

namespace unitlink {

namespace {

// Only the sum's low byte counts: F2 + 02 = F4 gives 0B, and so would 1F4.
std::uint8_t ChecksumOfSum(unsigned sum) {
    return static_cast<std::uint8_t>(0xFF - (sum & 0xFF));
}

unsigned SumOf(std::span<const std::uint8_t> bytes) {
    return std::accumulate(bytes.begin(), bytes.end(), 0u);
}

}  // namespace

std::uint8_t ChecksumOf(std::span<const std::uint8_t> bytes) {
    return ChecksumOfSum(SumOf(bytes));
}

void Seal(std::span<std::uint8_t> frame) {
    if (frame.empty())
        return;
    frame.back() = ChecksumOf(frame.first(frame.size() - 1));
}

Request RequestFor(std::uint8_t command) {
    Request request{command, kRequestLength, 0};
    Seal(request);
    return request;
}

Frame FrameOf(std::uint8_t command, std::span<const std::uint8_t> data) {
    Frame frame(data.size() + 3);
    frame[0] = command;
    // One byte holds the length, so data must not exceed 253 bytes.
    frame[1] = static_cast<std::uint8_t>(data.size() + 2);
    std::copy(data.begin(), data.end(), frame.begin() + 2);
    Seal(frame);
    return frame;
}

bool ChecksumHolds(std::uint8_t command, std::uint8_t length,
                   std::span<const std::uint8_t> dataAndChecksum) {
    // With no bytes, size() - 1 would wrap around and back() would have nothing to read.
    if (dataAndChecksum.empty())
        return false;
    const unsigned sum =
        command + length + SumOf(dataAndChecksum.first(dataAndChecksum.size() - 1));
    return dataAndChecksum.back() == ChecksumOfSum(sum);
}

}  // namespace unitlink
