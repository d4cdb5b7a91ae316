/*
 * Reads, steps and types the five rev and angle points of the pressure reading timing block. Even
 * cells are revs and odd cells angles, with cell / 2 giving the point. Revs must fall strictly
 * from point 0 to the last, so both ways of changing one compare it with its neighbours, while
 * angles are held only to their own range.
 */
#include "settings/engine/PressureTimingRules.h"

#include <algorithm>
#include <cstdint>

#include "document/SetupImages.h"
#include "settings/kit/CurvePanel.h"

namespace {

constexpr int kAnglePosition = 5;  // words at 5, 7, 9, 11, 13
constexpr int kRevMax = 255;
constexpr int kLastPoint = kTimingPoints - 1;

void SetRev(SetupImages& images, int point, int raw) {
    images.m_abPressureReadTiming[static_cast<std::size_t>(point)] = static_cast<std::uint8_t>(raw);
}

// Stores the low byte first, as TimingAngle reads it: 300 becomes 0x2C, then 0x01.
void SetAngle(SetupImages& images, int point, int value) {
    const auto at = static_cast<std::size_t>(kAnglePosition + 2 * point);
    images.m_abPressureReadTiming[at] = static_cast<std::uint8_t>(value & 0xFF);
    images.m_abPressureReadTiming[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

// Whether a rev stays strictly between the neighbouring points.
bool BetweenNeighbours(const SetupImages& images, int point, int raw) {
    return (point == 0 || raw < TimingRev(images, point - 1)) &&
           (point == kLastPoint || raw > TimingRev(images, point + 1));
}

}  // namespace

int TimingRev(const SetupImages& images, int point) {
    return images.m_abPressureReadTiming[static_cast<std::size_t>(point)];
}

int TimingAngle(const SetupImages& images, int point) {
    const auto at = static_cast<std::size_t>(kAnglePosition + 2 * point);
    return images.m_abPressureReadTiming[at] | (images.m_abPressureReadTiming[at + 1] << 8);
}

void StepTimingCell(SetupImages& images, int cell, bool up, bool shift) {
    if (cell < 0 || cell >= kTimingCells)
        return;
    const int point = cell / 2;
    const int step = (shift ? 2 : 1) * (up ? 1 : -1);
    if (cell % 2 == 1) {
        SetAngle(images, point, std::clamp(TimingAngle(images, point) + step, 0, kTimingAngleMax));
        return;
    }
    // The bounds leave each slower or faster point a value of its own: point 1 stays within 3 to
    // 254.
    const int raw =
        std::clamp(TimingRev(images, point) + step, kLastPoint - point, kRevMax - point);
    // A step up is checked against the faster neighbour, a step down against the slower.
    const bool keepsOrder = up ? point == 0 || raw < TimingRev(images, point - 1)
                               : point == kLastPoint || raw > TimingRev(images, point + 1);
    // A step that would reach the neighbour is dropped, not shortened: from 98 a Shift step
    // towards 100 stores nothing.
    if (keepsOrder)
        SetRev(images, point, raw);
}

bool EnterTimingCell(SetupImages& images, int cell, float typed) {
    if (cell < 0 || cell >= kTimingCells || typed < 0)
        return false;
    const int point = cell / 2;
    const auto whole = static_cast<std::int64_t>(typed);
    if (cell % 2 == 1) {
        if (whole > kTimingAngleMax)
            return false;
        SetAngle(images, point, static_cast<int>(whole));
        return true;
    }
    // Rounds down to a raw step, so 4039 gives 100, and caps larger input at 255, which only point
    // 0 can hold.
    const int raw = static_cast<int>(std::min<std::int64_t>(whole / 40, kRevMax));
    if (!BetweenNeighbours(images, point, raw))
        return false;
    SetRev(images, point, raw);
    return true;
}

int TimingAngleScale(int largestAngle) {
    // Asks for a fifth more than the largest angle, so 50 is scaled as 60 and the curve keeps
    // clear of the top.
    return GraphScale(std::int64_t{largestAngle} * 12 / 10);
}
