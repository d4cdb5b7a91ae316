#pragma once

#include <cstdint>

// What the length byte of the unit's reply to the monitor request says: the
// data bytes of one live sample (MonitorLength = length byte - 2) and with
// them whether the unit has the two extra monitor items and the four
// external analog inputs.
struct MonitorLayout {
    std::uint8_t command;     // 0xF0, or 0xFB for units with the shift map block
    std::uint8_t lengthByte;  // MonitorLength + 2
    std::uint16_t extraItems;
    std::uint16_t extInput;
};

inline constexpr MonitorLayout kMonitorLayouts[] = {
    {0xF0, 0x20, 0, 0}, {0xF0, 0x24, 1, 0}, {0xF0, 0x28, 0, 1}, {0xF0, 0x2C, 1, 1},
    {0xFB, 0x26, 0, 0}, {0xFB, 0x2A, 1, 0}, {0xFB, 0x2E, 0, 1}, {0xFB, 0x32, 1, 1},
};

// The row of the command and length byte; null when the unit sent another one.
inline const MonitorLayout* FindMonitorLayout(std::uint8_t command, int lengthByte) {
    for (const MonitorLayout& layout : kMonitorLayouts) {
        if (layout.command == command && layout.lengthByte == lengthByte)
            return &layout;
    }
    return nullptr;
}
