/*
 * Keeps three throttle openings and three duty words in the bytes of m_abSltDuty and changes them
 * cell by cell. Cell / 2 is the row; an odd cell leads to the duty word, an even one to the
 * opening. Steps are clamped to the range, whereas a typed duty outside it is refused.
 */
#include "settings/engine/SltRules.h"

#include <algorithm>
#include <cstdint>

#include "document/SetupImages.h"
#include "platform/text.h"

namespace {

constexpr int kDutyPosition = 3;  // words at 3, 5, 7
constexpr double kRawPerPercent = 17.5;
constexpr int kLastRow = 2;

void SetThrottle(SetupImages& images, int row, int value) {
    images.m_abSltDuty[static_cast<std::size_t>(row)] = static_cast<std::uint8_t>(value);
}

}  // namespace

int SltThrottle(const SetupImages& images, int row) {
    return images.m_abSltDuty[static_cast<std::size_t>(row)];
}

int SltDuty(const SetupImages& images, int row) {
    const auto at = static_cast<std::size_t>(kDutyPosition + 2 * row);
    // The low byte comes first: raw 1750 is stored as 0xD6, 0x06.
    return images.m_abSltDuty[at] | (images.m_abSltDuty[at + 1] << 8);
}

void SetSltDuty(SetupImages& images, int row, int raw) {
    const auto at = static_cast<std::size_t>(kDutyPosition + 2 * row);
    images.m_abSltDuty[at] = static_cast<std::uint8_t>(raw & 0xFF);
    images.m_abSltDuty[at + 1] = static_cast<std::uint8_t>((raw >> 8) & 0xFF);
}

void StepSltCell(SetupImages& images, int cell, bool up, bool shift) {
    if (cell < 0 || cell >= kSltCells)
        return;
    const int row = cell / 2;
    const int step = (shift ? 2 : 1) * (up ? 1 : -1);
    if (cell % 2 == 1) {
        SetSltDuty(images, row, std::clamp(SltDuty(images, row) + step, 0, kSltDutyMax));
        return;
    }
    if (row == kLastRow) {
        SetThrottle(images, row, 0);
        return;
    }
    // Row 0 stays within 2-100 and row 1 within 1-99, which leaves room for falling openings. With
    // 50 above 49, a step up on row 1 reaches 50 and is dropped.
    const int value = std::clamp(SltThrottle(images, row) + step, 2 - row, 100 - row);
    const bool keepsOrder = up ? row == 0 || value < SltThrottle(images, row - 1)
                               : value > SltThrottle(images, row + 1);
    if (keepsOrder)
        SetThrottle(images, row, value);
}

bool EnterSltCell(SetupImages& images, int cell, float typed) {
    if (cell < 0 || cell >= kSltCells)
        return false;
    const int row = cell / 2;
    const double x = typed;
    if (cell % 2 == 1) {
        // The cast cuts off fractions: 50.05 % gives 875.875 and stores 875.
        const auto raw = static_cast<std::int64_t>(x * kRawPerPercent);
        if (raw < 0 || raw > kSltDutyMax)
            return false;
        SetSltDuty(images, row, static_cast<int>(raw));
        return true;
    }
    if (row == kLastRow) {
        SetThrottle(images, row, 0);
        return true;
    }
    // The cap comes before the order test, so 150 typed in row 0 is taken as 100.
    const int value = static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(x), 100));
    const bool between =
        value > SltThrottle(images, row + 1) && (row == 0 || value < SltThrottle(images, row - 1));
    if (!between)
        return false;
    SetThrottle(images, row, value);
    return true;
}
