/*
 * Runs four link routines with a known profile already set and checks which of the five timeout
 * values the port holds afterwards. The document and the port start from the same profile, so a
 * value the routine leaves alone reads back unchanged. What the call returns is dropped; only the
 * port's current timeouts count.
 */
#include <functional>
#include <string>

#include "tests/document/link/link_fixture.h"

namespace {

using platform::SerialTimeouts;
constexpr std::uint32_t kNone = SerialTimeouts::kNoInterval;

struct TimeoutCase {
    const char* name;
    std::function<void(CQVCOMDoc&)> run;
    SerialTimeouts expected;  // interval, read ×, read +, write ×, write +
    friend void PrintTo(const TimeoutCase& c, std::ostream* os) { *os << c.name; }
};

class LinkTimeoutsTest : public LinkTest, public ::testing::WithParamInterface<TimeoutCase> {};

// Each routine sets the members it names and leaves the others as they were.
TEST_P(LinkTimeoutsTest, SetsItsProfile) {
    // Five different values, none equal to an expected new one, so a kept member can't be mistaken
    // for a set or swapped one.
    const SerialTimeouts earlier{7, 1, 2, 3, 4};
    doc.m_timeouts = earlier;
    port->SetTimeouts(earlier);
    GetParam().run(doc);
    const SerialTimeouts& now = port->CurrentTimeouts();
    const SerialTimeouts& want = GetParam().expected;
    EXPECT_EQ(now.readInterval, want.readInterval);
    EXPECT_EQ(now.readTotalMultiplier, want.readTotalMultiplier);
    EXPECT_EQ(now.readTotalConstant, want.readTotalConstant);
    EXPECT_EQ(now.writeTotalMultiplier, want.writeTotalMultiplier);
    EXPECT_EQ(now.writeTotalConstant, want.writeTotalConstant);
}

const std::uint8_t kRequest[3] = {0x70, 0x02, 0x8D};

// SendFrame's row mixes both kinds: 7, 3 and 4 are kept from the earlier profile, 16 and 16 are
// new.
INSTANTIATE_TEST_SUITE_P(
    Routines, LinkTimeoutsTest,
    ::testing::Values(
        TimeoutCase{"Transact", [](CQVCOMDoc& d) { d.Transact(6, 7); }, {kNone, 0, 1000, 0, 1000}},
        TimeoutCase{
            "ReadBlock", [](CQVCOMDoc& d) { d.ReadBlock(kRequest); }, {kNone, 0, 1000, 0, 1000}},
        TimeoutCase{"SendFrame", [](CQVCOMDoc& d) { d.SendFrame(4, 1); }, {7, 16, 16, 3, 4}},
        TimeoutCase{"FlushInput", [](CQVCOMDoc& d) { d.FlushInput(); }, {kNone, 0, 200, 0, 200}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
