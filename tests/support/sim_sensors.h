#pragma once

#include <cstdint>
#include <memory>

#include "tests/support/sim_connect.h"
#include "tests/support/unit_simulator.h"

namespace unitsim {

// The unit's answers to the sensor display's poll. The poll command is the
// one the unit's labels announce (DE after Standard or Wide labels, 6A after
// Fallback ones; none without labels); reply n (counting the polls answered,
// from 0) carries the sensor words Word(n, k) low byte first, then the switch
// bits Switches(n, count) in the unit's layout: with Wide labels 12 words
// and 24 switches in 4 bytes (switches 8-11 and 20-23 in the low nibbles of
// bytes 1 and 3), otherwise 8 words and 16 switches in 2 bytes.
class SensorReplies {
public:
    explicit SensorReplies(std::shared_ptr<const ConnectReplies> replies)
        : m_replies(std::move(replies)) {}

    // Makes the unit answer sensor polls; this object must outlive the unit.
    void Attach(UnitSimulator& unit);

    // Bits 0-8 a voltage in hundredths that rises through the whole range
    // (0 to 5.11 V), each sensor in its own phase; bit 15 (shown in red) set
    // above 4.50 V.
    static std::uint16_t Word(int reply, int sensor);
    // Bit j: switch j; every switch changes every few replies.
    static std::uint32_t Switches(int reply, int count);

    // Polls answered so far.
    int Count() const { return m_count; }

private:
    std::shared_ptr<const ConnectReplies> m_replies;
    int m_count = 0;
};

}  // namespace unitsim
