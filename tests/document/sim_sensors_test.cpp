/*
 * Checks the simulated unit's sensor polls by decoding whole replies by hand and comparing them
 * with what SensorReplies computes for the same poll number. The tests that poll set the label
 * kind in the shared ConnectReplies, then attach a SensorReplies to a UnitSimulator; the labels
 * decide which command is answered and in what size. Polls are counted from 0, so the loop index
 * must match the number of polls already made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/support/sim_connect.h"
#include "tests/support/sim_sensors.h"
#include "tests/support/unit_frame.h"
#include "tests/support/unit_simulator.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using unitsim::LabelReplies;

Bytes Poll(unitsim::UnitSimulator& unit, std::uint8_t command) {
    Bytes out;
    for (const auto& timed : unit.Feed(0, unitsim::MakeRequest(command)))
        out.insert(out.end(), timed.bytes.begin(), timed.bytes.end());
    return out;
}

// replyBytes counts the whole frame: command, length, two bytes per sensor, the switch bytes and
// the checksum. With 8 sensors and 16 switches that is 2 + 16 + 2 + 1 = 21; with 12 and 24 it is 2
// + 24 + 4 + 1 = 31.
struct SensorForm {
    LabelReplies labels;
    std::uint8_t command;
    std::size_t replyBytes;
    int sensors;
    int switches;
};

class SensorRepliesTest : public ::testing::TestWithParam<SensorForm> {};

// The reply is read back with the sensor display's layout: little-endian words,
// then b16 + 256·b17, or b24 + 256·b25 + 4096·b26 + 1048576·b27.
TEST_P(SensorRepliesTest, RepliesInTheDisplaysLayoutWithValuesThatChange) {
    const SensorForm form = GetParam();
    auto replies = std::make_shared<unitsim::ConnectReplies>();
    replies->labels = form.labels;
    unitsim::UnitSimulator unit;
    unitsim::SensorReplies sensors(replies);
    sensors.Attach(unit);

    Bytes previous;
    for (int n = 0; n < 12; ++n) {
        const Bytes reply = Poll(unit, form.command);
        ASSERT_EQ(reply.size(), form.replyBytes);
        EXPECT_EQ(reply[0], form.command);
        EXPECT_EQ(reply[1], form.replyBytes - 1);
        EXPECT_TRUE(unitsim::ChecksumMatches(reply));
        const std::uint8_t* data = reply.data() + 2;
        for (int k = 0; k < form.sensors; ++k) {
            const int word = data[2 * k] | data[2 * k + 1] << 8;
            EXPECT_EQ(word, unitsim::SensorReplies::Word(n, k));
            EXPECT_LE(word & 0x7FFF, 511);
        }
        const std::uint8_t* b = data + 2 * form.sensors;
        // The wide weights put b[1] at bit 8, b[2] at bit 12 and b[3] at bit 20, so 24 switches
        // split 8 + 4 + 8 + 4; 16 in b[1] would add the same 4096 as 1 in b[2].
        const std::uint32_t bits = form.switches == 16
                                       ? b[0] + 256u * b[1]
                                       : b[0] + 256u * b[1] + 4096u * b[2] + 1048576u * b[3];
        EXPECT_EQ(bits, unitsim::SensorReplies::Switches(n, form.switches));
        // Holds by itself on the first poll, when previous is still empty.
        EXPECT_NE(reply, previous);
        previous = reply;
    }
    EXPECT_EQ(sensors.Count(), 12);
}

INSTANTIATE_TEST_SUITE_P(Labels, SensorRepliesTest,
                         ::testing::Values(SensorForm{LabelReplies::Standard, 0xDE, 21, 8, 16},
                                           SensorForm{LabelReplies::Fallback, 0x6A, 21, 8, 16},
                                           SensorForm{LabelReplies::Wide, 0xDE, 31, 12, 24}));

TEST(SensorRepliesTest, SwitchesAndRedValuesBothTurnOnAndOff) {
    std::uint32_t everOn = 0;
    std::uint32_t everOff = 0;
    bool red = false;
    bool plain = false;
    for (int n = 0; n < 80; ++n) {
        everOn |= unitsim::SensorReplies::Switches(n, 24);
        // The complement also sets bits 24 to 31, which are no switches, so the check below masks
        // them off.
        everOff |= ~unitsim::SensorReplies::Switches(n, 24);
        const bool isRed = (unitsim::SensorReplies::Word(n, 0) & 0x8000) != 0;
        red = red || isRed;
        plain = plain || !isRed;
    }
    EXPECT_EQ(everOn, 0xFFFFFFu);
    EXPECT_EQ(everOff & 0xFFFFFFu, 0xFFFFFFu);
    EXPECT_TRUE(red);
    EXPECT_TRUE(plain);
}

TEST(SensorRepliesTest, AUnitWithoutLabelsHasNoSensorPoll) {
    auto replies = std::make_shared<unitsim::ConnectReplies>();
    replies->labels = LabelReplies::None;
    unitsim::UnitSimulator unit;
    unitsim::SensorReplies sensors(replies);
    sensors.Attach(unit);
    EXPECT_TRUE(Poll(unit, 0xDE).empty());
    EXPECT_TRUE(Poll(unit, 0x6A).empty());
}

}  // namespace
