#pragma once

#include <cstdint>
#include <optional>
#include <span>

// Raw values of the setting pages and the rules that change them: a step
// held within limits (never wrapping around the byte or word range), the
// strict order of a page's breakpoint series, and the cells of a selection
// range a step or fill reaches.

// A raw value of a byte image: one byte, or a word stored low byte first.
// A word member of the document (value16) stands for itself.
struct RawRef {
    std::uint8_t* at = nullptr;
    bool word = false;
    std::uint16_t* value16 = nullptr;

    int Get() const {
        if (value16)
            return *value16;
        return word ? at[0] | (at[1] << 8) : at[0];
    }
    void Set(int value) const {
        if (value16) {
            *value16 = static_cast<std::uint16_t>(value);
            return;
        }
        at[0] = static_cast<std::uint8_t>(value & 0xFF);
        if (word)
            at[1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
    }
};

struct RawLimits {
    int lo = 0;
    int hi = 0;
    std::int64_t Clamp(std::int64_t value) const {
        return value < lo ? lo : value > hi ? hi : value;
    }
};

// value + delta held within the limits.
int SteppedValue(int value, int delta, RawLimits limits);

// How the values of a breakpoint series must run from its first cell on.
enum class Order { None, Rising, Falling };

// Whether value, standing at index of the series, reaches or passes one of
// its neighbours (the other values as stored).
bool BreaksOrder(std::span<const int> series, int index, int value, Order order);

// The cells of the selection range (its two ends in either order) within a
// group, provided the cursor stands at one of the ends; none otherwise.
struct CellSpan {
    int first = 0;
    int last = 0;
};
std::optional<CellSpan> RangeAtCursor(int cursor, int selFirst, int selLast, int groupFirst,
                                      int groupLast);
