/*
 * Reads, steps and overwrites single bytes of a nine-byte block without breaking its order. A step
 * or a typed entry first becomes a candidate byte, which KeepsOrder compares with its neighbours,
 * and it is stored once range and order have both passed. The text of a cell goes through
 * SequentialShown, so text and number share one conversion.
 */
#include "settings/engine/SequentialRules.h"

#include <cmath>

#include "platform/text.h"

namespace {

constexpr double kBytesPerMillivolt = 0.0512;  // 256 / 5000
constexpr double kBytesPerRpm = 0.025;
constexpr int kByteMax = 255;

int Column(int cell) {
    return cell / 3;
}

int Row(int cell) {
    return cell % 3;
}

// Whether value at cell keeps V0 > V1 > V2 and Lo k < Hi k.
bool KeepsOrder(const SequentialBlock& block, int cell, int value) {
    // The comparisons are strict, so a value equal to its neighbour is refused; rows 0 and 2 skip
    // the neighbour they lack.
    const int row = Row(cell);
    switch (Column(cell)) {
        case 0:
            return (row == 0 || value < block[static_cast<std::size_t>(row - 1)]) &&
                   (row == 2 || value > block[static_cast<std::size_t>(row + 1)]);
        case 1:
            return value < block[static_cast<std::size_t>(6 + row)];
        default:
            return value > block[static_cast<std::size_t>(3 + row)];
    }
}

}  // namespace

int SequentialShown(const SequentialBlock& block, int cell) {
    const int value = block[static_cast<std::size_t>(cell)];
    return Column(cell) == 0 ? value * 5000 / 256 : value * 40;
}

std::string SequentialText(const SequentialBlock& block, int cell) {
    return platform::Format(Column(cell) == 0 ? "%4d" : "%5d", SequentialShown(block, cell));
}

void StepSequentialCell(SequentialBlock& block, int cell, bool up) {
    if (cell < 0 || cell >= kSequentialCells)
        return;
    const int next = block[static_cast<std::size_t>(cell)] + (up ? 1 : -1);
    // V0 and the high revs have no upper neighbour, so without the range test 256 would be stored
    // as 0.
    if (next < 0 || next > kByteMax || !KeepsOrder(block, cell, next))
        return;
    block[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(next);
}

bool EnterSequentialCell(SequentialBlock& block, int cell, float typed) {
    if (cell < 0 || cell >= kSequentialCells)
        return false;
    const double factor = Column(cell) == 0 ? kBytesPerMillivolt : kBytesPerRpm;
    // Rounding to float absorbs a double product just short of a whole number before the cast
    // truncates: 2500 mV gives 128, while 5000 mV gives 256 and is refused.
    const auto converted = static_cast<float>(static_cast<double>(typed) * factor);
    if (converted < 0 || converted >= kByteMax + 1)
        return false;
    const int value = static_cast<int>(converted);
    if (!KeepsOrder(block, cell, value))
        return false;
    block[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(value);
    return true;
}
