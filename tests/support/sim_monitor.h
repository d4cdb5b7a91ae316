#pragma once

#include <cstdint>
#include <vector>

#include "tests/support/unit_simulator.h"

namespace unitsim {

// The unit's live monitor: every monitor request [command][02][chk] is
// answered [command][length + 2][record][chk], record n (counting the
// requests answered, from 0) made of the words Word(n, 0), Word(n, 1), ...
// low byte first. A test predicts every stored sample from Word alone; the
// unit's faults (InjectOnce, InjectAlways) spoil these answers like any other.
class MonitorRecords {
public:
    MonitorRecords(std::uint8_t command, int length) : m_command(command), m_length(length) {}

    // Makes the unit answer monitor requests; this object must outlive the unit.
    void Attach(UnitSimulator& unit);

    // Every byte below 0xE0, so no record byte is ever taken for the echo of a
    // monitor command (0xF0, 0xFB); it changes from record to record and from
    // word to word.
    static std::uint16_t Word(int record, int word);

    void SetCommand(std::uint8_t command) { m_command = command; }
    void SetLength(int length) { m_length = length; }
    // Records answered so far (spoiled ones included).
    int Count() const { return m_count; }

private:
    std::uint8_t m_command;
    int m_length;
    int m_count = 0;
};

}  // namespace unitsim
