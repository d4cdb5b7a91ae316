/*
 * Plays the sensor part of a simulated unit: constructing a SensorUnit registers a responder that
 * turns matching requests into frames of numbered words and fixed switch bytes. Its running count
 * gives successive replies different words, so a test can tell through Word which reply a stored
 * value came from.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "tests/support/unit_frame.h"
#include "tests/support/unit_simulator.h"

namespace sensortest {

inline constexpr std::uint8_t kPollId = 0xDE;

// The unit's sensor replies: reply n (counting the requests answered)
// carries sensor word k = 100 · n + k and the switch bytes given.
class SensorUnit {
public:
    SensorUnit(unitsim::UnitSimulator& unit, int sensorWords, std::vector<std::uint8_t> switches)
        : m_words(sensorWords), m_switches(std::move(switches)) {
        // The responder keeps this pointer, so the object must stay where it is for as long as the
        // unit may receive requests.
        unit.AddResponder([this](unitsim::UnitSimulator&, const std::vector<std::uint8_t>& frame)
                              -> std::optional<std::vector<std::uint8_t>> {
            if (frame.size() != 3 || frame[0] != kPollId)
                return std::nullopt;
            std::vector<std::uint8_t> data;
            for (int k = 0; k < m_words; ++k) {
                const int word = Word(m_count, k);
                // The low byte goes first: word 300, which is 0x012C, is sent as 2C 01.
                data.push_back(static_cast<std::uint8_t>(word & 0xFF));
                data.push_back(static_cast<std::uint8_t>(word >> 8));
            }
            data.insert(data.end(), m_switches.begin(), m_switches.end());
            ++m_count;
            return unitsim::MakeFrame(kPollId, data);
        });
    }
    static std::uint16_t Word(int reply, int k) {
        return static_cast<std::uint16_t>(100 * reply + k);
    }

private:
    int m_words;
    std::vector<std::uint8_t> m_switches;
    int m_count = 0;
};

}  // namespace sensortest
