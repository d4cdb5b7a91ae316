/*
 * Holds the arithmetic for stepping a value within limits, checking it against its neighbours and
 * cutting a selection to a group.
 */
#include "settings/kit/ValueStepping.h"

#include <algorithm>

// The sum is formed in 64 bits, so a large delta cannot overflow before the clamp.
int SteppedValue(int value, int delta, RawLimits limits) {
    return static_cast<int>(limits.Clamp(static_cast<std::int64_t>(value) + delta));
}

bool BreaksOrder(std::span<const int> series, int index, int value, Order order) {
    if (order == Order::None)
        return false;
    const auto size = static_cast<int>(series.size());
    // Rising: the value before must stay below, the value after above.
    const bool rising = order == Order::Rising;
    // The first and last cells have one neighbour each; equality also breaks the order.
    if (index > 0) {
        const int before = series[static_cast<std::size_t>(index - 1)];
        if (rising ? value <= before : value >= before)
            return true;
    }
    if (index + 1 < size) {
        const int after = series[static_cast<std::size_t>(index + 1)];
        if (rising ? value >= after : value <= after)
            return true;
    }
    return false;
}

std::optional<CellSpan> RangeAtCursor(int cursor, int selFirst, int selLast, int groupFirst,
                                      int groupLast) {
    const int lo = std::min(selFirst, selLast);
    const int hi = std::max(selFirst, selLast);
    if (cursor != lo && cursor != hi)
        return std::nullopt;
    // A selection outside the group gives first above last: 2 to 4 in group 6 to 11 yields 6 to 4.
    return CellSpan{std::max(lo, groupFirst), std::min(hi, groupLast)};
}
