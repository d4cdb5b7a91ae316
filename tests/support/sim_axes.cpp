/*
 * Builds the bytes of a map axis set from a start value, a step and a shift per set.
 */
#include "tests/support/sim_axes.h"

namespace unitsim {

namespace {

// The position here is the factor for kSetShift, so reordering the commands would swap the sets'
// values.
constexpr std::uint8_t kAxisCommands[] = {0x8A, 0x60, 0x61};
constexpr int kAxisValues = 20;
constexpr int kRpmFirst = 400;
constexpr int kRpmStep = 400;
constexpr int kLoadFirst = 500;
constexpr int kLoadStep = 500;
constexpr int kSetShift = 100;

void PutWord(std::vector<std::uint8_t>& bytes, int value) {
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

}  // namespace

std::vector<std::uint8_t> UnitAxes(std::uint8_t command) {
    std::vector<std::uint8_t> bytes;
    for (int set = 0; set < static_cast<int>(std::size(kAxisCommands)); ++set) {
        if (kAxisCommands[set] != command)
            continue;
        // For 0x61, set is 2: load starts at 500 - 200 = 300 and rpm at 400 + 200 = 600.
        for (int k = 0; k < kAxisValues; ++k)
            PutWord(bytes, kLoadFirst - kSetShift * set + kLoadStep * k);
        for (int k = 0; k < kAxisValues; ++k)
            PutWord(bytes, kRpmFirst + kSetShift * set + kRpmStep * k);
    }
    return bytes;
}

}  // namespace unitsim
