/*
 * Registers a responder that turns a running count into predictable monitor records, so a test can
 * recompute the bytes of an answer from its number.
 */
#include "tests/support/sim_monitor.h"

#include "tests/support/unit_frame.h"

namespace unitsim {

std::uint16_t MonitorRecords::Word(int record, int word) {
    // Low and high byte are reduced separately: Word(1, 2) has low 64 (0x40) and high 62 (0x3E),
    // giving 0x3E40.
    const int low = (record * 37 + word * 11 + 5) % 0xE0;
    const int high = (record * 3 + word * 29 + 1) % 0xE0;
    return static_cast<std::uint16_t>(low | high << 8);
}

void MonitorRecords::Attach(UnitSimulator& unit) {
    unit.AddResponder(
        [this](UnitSimulator&,
               const std::vector<std::uint8_t>& frame) -> std::optional<std::vector<std::uint8_t>> {
            if (frame.size() != 3 || frame[0] != m_command)
                return std::nullopt;
            std::vector<std::uint8_t> record;
            for (int k = 0; 2 * k < m_length; ++k) {
                const std::uint16_t word = Word(m_count, k);
                record.push_back(static_cast<std::uint8_t>(word & 0xFF));
                // An odd length ends on a low byte: length 5 takes three words and drops the third
                // one's high byte.
                if (2 * k + 1 < m_length)
                    record.push_back(static_cast<std::uint8_t>(word >> 8));
            }
            ++m_count;
            return MakeFrame(m_command, record);
        });
}

}  // namespace unitsim
