/*
 * Checks the monitor request and the input flush of the document against the fake port. The
 * request's command byte depends on an entry of the variant table; the flush is judged by what is
 * left in the port's queue and by how far the virtual clock moved.
 */
#include "tests/document/link/link_fixture.h"

namespace {

class MonitorLinkTest : public LinkTest {};

struct MonitorCase {
    int shiftMapVariant;  // m_aVariant index 30
    std::vector<std::uint8_t> request;
};

class MonitorRequestTest : public LinkTest, public ::testing::WithParamInterface<MonitorCase> {};

TEST_P(MonitorRequestTest, WritesTheRequestOfTheUnitsMonitorCommand) {
    doc.m_aVariant[30] = GetParam().shiftMapVariant;
    EXPECT_EQ(doc.GetMonitorCommand(), GetParam().request[0]);
    EXPECT_EQ(doc.SendMonitorRequest(), 1);
    ASSERT_EQ(port->Writes().size(), 1u);
    EXPECT_EQ(port->Writes()[0].bytes, GetParam().request);
}

// The second request sums to 0xFB + 0x02 = 0xFD, which leaves a checksum of 0x02.
INSTANTIATE_TEST_SUITE_P(Commands, MonitorRequestTest,
                         ::testing::Values(MonitorCase{-1, {0xF0, 0x02, 0x0D}},
                                           MonitorCase{100, {0xFB, 0x02, 0x02}}));

TEST_F(MonitorLinkTest, AFailedWriteReportsZero) {
    port->FailWrites(true);
    EXPECT_EQ(doc.SendMonitorRequest(), 0);
}

TEST_F(MonitorLinkTest, NothingHappensWithoutAPort) {
    doc.m_hPort.reset();
    EXPECT_EQ(doc.SendMonitorRequest(), 0);
    doc.FlushInput();
}

TEST_F(MonitorLinkTest, FlushDropsWaitingBytesAtOnce) {
    port->DeliverAfter(0, std::vector<std::uint8_t>(40, 0x11));
    const std::uint64_t start = clock.NowMs();
    doc.FlushInput();
    // Starts at a value the queue cannot have, so a zero must come from the port.
    std::uint32_t queued = 99;
    ASSERT_TRUE(port->QueuedInput(queued));
    EXPECT_EQ(queued, 0u);
    EXPECT_EQ(clock.NowMs() - start, 0u);
}

TEST_F(MonitorLinkTest, FlushWaitsAtMost200MsForBytes) {
    const std::uint64_t start = clock.NowMs();
    // Nothing is queued or scheduled, so the whole wait passes on the virtual clock, and the purge
    // must still follow.
    doc.FlushInput();
    EXPECT_EQ(clock.NowMs() - start, 200u);
    EXPECT_GE(port->PurgeCount(), 1);
}

TEST_F(MonitorLinkTest, FlushStillPurgesWhenTheTimeoutsCannotBeRead) {
    port->DeliverAfter(0, {1, 2, 3});
    port->FailTimeouts(true);
    doc.FlushInput();
    std::uint32_t queued = 99;
    ASSERT_TRUE(port->QueuedInput(queued));
    EXPECT_EQ(queued, 0u);
}

}  // namespace
