/*
 * Answers sensor polls with values computed from the number of polls answered so far. The
 * responder looks up the poll command for the current label kind, leaves other frames to the next
 * responder, and builds the sensor words and switch bits from the same count before advancing it.
 * Word and Switches are pure functions, so a test can work out what a given reply holds.
 */
#include "tests/support/sim_sensors.h"

#include <optional>
#include <vector>

#include "tests/support/unit_frame.h"

namespace unitsim {

namespace {

constexpr std::uint8_t kPollCommand = 0xDE;
constexpr std::uint8_t kFallbackPollCommand = 0x6A;
constexpr int kRedAbove = 450;

std::optional<std::uint8_t> PollCommand(LabelReplies labels) {
    switch (labels) {
        case LabelReplies::Standard:
        case LabelReplies::Wide:
            return kPollCommand;
        case LabelReplies::Fallback:
            return kFallbackPollCommand;
        case LabelReplies::None:
            break;
    }
    return std::nullopt;
}

}  // namespace

std::uint16_t SensorReplies::Word(int reply, int sensor) {
    // The modulo keeps the voltage in bits 0-8, clear of the red flag. Reply 60, sensor 1 gives
    // 420 + 43 = 463, which is above 450, so the word is 0x1CF | 0x8000 = 0x81CF.
    const int volts = (reply * 7 + sensor * 43) % 512;
    return static_cast<std::uint16_t>(volts | (volts > kRedAbove ? 0x8000 : 0));
}

std::uint32_t SensorReplies::Switches(int reply, int count) {
    std::uint32_t bits = 0;
    for (int j = 0; j < count; ++j) {
        // The integer division holds a pattern for four replies: 0 to 3 set switches 0, 3, 6 and
        // so on, 4 to 7 set 2, 5, 8 and so on.
        if ((reply / 4 + j) % 3 == 0)
            bits |= 1u << j;
    }
    return bits;
}

void SensorReplies::Attach(UnitSimulator& unit) {
    unit.AddResponder(
        [this](UnitSimulator&,
               const std::vector<std::uint8_t>& frame) -> std::optional<std::vector<std::uint8_t>> {
            // The labels are read again for each frame, so a test may change them after Attach.
            const std::optional<std::uint8_t> command = PollCommand(m_replies->labels);
            if (frame.size() != 3 || !command || frame[0] != *command)
                return std::nullopt;
            const bool wide = m_replies->labels == LabelReplies::Wide;
            const int sensors = wide ? 12 : 8;
            std::vector<std::uint8_t> data;
            for (int k = 0; k < sensors; ++k) {
                const std::uint16_t word = Word(m_count, k);
                data.push_back(static_cast<std::uint8_t>(word & 0xFF));
                data.push_back(static_cast<std::uint8_t>(word >> 8));
            }
            const std::uint32_t bits = Switches(m_count, wide ? 24 : 16);
            if (wide) {
                data.push_back(static_cast<std::uint8_t>(bits & 0xFF));
                data.push_back(static_cast<std::uint8_t>(bits >> 8 & 0x0F));
                data.push_back(static_cast<std::uint8_t>(bits >> 12 & 0xFF));
                data.push_back(static_cast<std::uint8_t>(bits >> 20 & 0x0F));
            } else {
                data.push_back(static_cast<std::uint8_t>(bits & 0xFF));
                data.push_back(static_cast<std::uint8_t>(bits >> 8));
            }
            ++m_count;
            return MakeFrame(*command, data);
        });
}

}  // namespace unitsim
