/*
 * Looks up the rev items of a layout and reads, writes, steps and parses the rev values, held low
 * byte first as 16-bit words in two byte images. The word accessors check neither index nor value,
 * so a caller must pass a valid row or word and store a result of SteppedRev or TypedRev, which
 * keep a value within 0..max and on a multiple of 10.
 */
#include "settings/engine/RevItems.h"

#include <algorithm>
#include <cstdint>

#include "document/SetupImages.h"

namespace {

int Word(const std::uint8_t* at) {
    return at[0] | (at[1] << 8);
}

void SetWord(std::uint8_t* at, int value) {
    at[0] = static_cast<std::uint8_t>(value & 0xFF);
    at[1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

}  // namespace

const enginetext::RevItemRow* FindRevItems(int revVariant) {
    for (const enginetext::RevItemRow& row : enginetext::kRevItems) {
        if (row.variant == revVariant)
            return &row;
    }
    return nullptr;
}

int RevItemCount(int revVariant) {
    const enginetext::RevItemRow* row = FindRevItems(revVariant);
    return row ? row->count : 0;
}

int RevWord(const SetupImages& images, int word) {
    return Word(&images.m_abRevSetting[static_cast<std::size_t>(2 * word)]);
}

void SetRevWord(SetupImages& images, int word, int value) {
    SetWord(&images.m_abRevSetting[static_cast<std::size_t>(2 * word)], value);
}

int WaterTempRev(const SetupImages& images, int row) {
    return Word(&images.m_abWaterTempRev[static_cast<std::size_t>(2 * row)]);
}

void SetWaterTempRev(SetupImages& images, int row, int value) {
    SetWord(&images.m_abWaterTempRev[static_cast<std::size_t>(2 * row)], value);
}

bool IsFixedWaterRow(int row) {
    return row == 1 || row == 2;
}

void ClearFixedWaterRows(SetupImages& images) {
    SetWaterTempRev(images, 1, 0);
    SetWaterTempRev(images, 2, 0);
}

// Clamped first, then cut down: 37 stepped up by 10 gives 47, returned as 40.
int SteppedRev(int value, bool up, bool shift, int max) {
    const int delta = (shift ? 50 : 10) * (up ? 1 : -1);
    return std::clamp(value + delta, 0, max) / 10 * 10;
}

// The fraction is dropped before the last digit: 1239.9 gives 1230.
std::optional<int> TypedRev(float typed, int max) {
    if (typed < 0 || typed > static_cast<float>(max))
        return std::nullopt;
    return static_cast<int>(typed) / 10 * 10;
}
