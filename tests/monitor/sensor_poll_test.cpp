// The sensor display's poll tick by tick against the simulated unit: what
// each tick writes, reads and stores.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/QVCOMApp.h"
#include "document/QVCOMDoc.h"
#include "platform/headless/fake_serial_port.h"
#include "platform/headless/headless_toolkit.h"
#include "tests/monitor/sensor_unit.h"
#include "tests/support/serial_line.h"
#include "tests/support/unit_frame.h"
#include "tests/support/unit_simulator.h"

namespace {

using sensortest::kPollId;
using sensortest::SensorUnit;
using unitsim::Fault;

// One step of virtual time between two polls, long enough for an undisturbed reply to arrive
// before the next tick reads it.
constexpr std::uint64_t kTickMs = 100;

// Calls the document's poll functions directly, with no view or timer between, so a test decides
// exactly what happens before and after a tick.
class SensorPollTest : public ::testing::Test {
protected:
    SensorPollTest() {
        auto fake = std::make_unique<platform::headless::FakeSerialPort>(toolkit.Clock());
        port = fake.get();
        unitsim::AttachUnitOverLine(*port, unit);
        doc.m_hPort = std::move(fake);
        doc.m_nAuxPollId = kPollId;
    }

    // One timer tick of the 20- or 30-byte poll; returns the requests it wrote.
    int Tick(bool wide) {
        // Time moves before the poll, so the answer to the previous tick's request is already
        // waiting when this tick reads.
        toolkit.Clock().Advance(kTickMs);
        // Writes from earlier ticks remain in the port's record, so only those added after this
        // mark are checked and counted.
        const std::size_t writes = port->Writes().size();
        if (wide)
            doc.PollSensors30();
        else
            doc.PollSensors20();
        int requests = 0;
        for (std::size_t i = writes; i < port->Writes().size(); ++i) {
            EXPECT_EQ(port->Writes()[i].bytes, unitsim::MakeRequest(kPollId));
            ++requests;
        }
        return requests;
    }

    platform::headless::HeadlessToolkit toolkit;
    CQVCOMApp app;  // online
    unitsim::UnitSimulator unit;
    CQVCOMDoc doc;
    platform::headless::FakeSerialPort* port = nullptr;  // owned by doc
};

// One reply layout: how many sensor words and which switch bytes the unit sends, and the bits the
// document should hold afterwards. In the short layout both switch bytes count in full: 0x05 |
// 0x80 << 8 = 0x8005.
struct PollLayoutCase {
    const char* name;
    bool wide;
    int words;
    std::vector<std::uint8_t> switches;
    std::uint32_t bits;
};

// The 24 switches: bits 0-7 from the first byte, 8-11 from the low nibble of
// the second, 12-19 from the third, 20-23 from the low nibble of the fourth.
// 0xA5 | 0x3 << 8 | 0x5A << 12 | 0xC << 20 = 0xC5A3A5.
const PollLayoutCase kLayouts[] = {
    {"TwentyBytes", false, 8, {0x05, 0x80}, 0x8005},
    {"ThirtyBytes", true, 12, {0xA5, 0xF3, 0x5A, 0xFC}, 0xC5A3A5},
};

class SensorLayoutTest : public SensorPollTest,
                         public ::testing::WithParamInterface<PollLayoutCase> {};

TEST_P(SensorLayoutTest, EachReplyIsStoredAndTheNextOneAskedFor) {
    const PollLayoutCase& c = GetParam();
    SensorUnit sensors(unit, c.words, c.switches);
    // The first tick has nothing to read and only asks. From then on a tick stores the reply to
    // the previous request and sends the next one, so the loop's counter matches the unit's reply
    // number.
    EXPECT_EQ(Tick(c.wide), 1);
    EXPECT_EQ(doc.m_nAuxPollPhase, 1);
    EXPECT_EQ(doc.m_wSensorNew, 0);
    for (int reply = 0; reply < 3; ++reply) {
        // Cleared by hand so that the check after the tick sees this reply raise it, not the one
        // before.
        doc.m_wSensorNew = 0;
        EXPECT_EQ(Tick(c.wide), 1);
        EXPECT_EQ(doc.m_wSensorNew, 1);
        for (int k = 0; k < c.words; ++k)
            EXPECT_EQ(doc.m_awSensor[static_cast<std::size_t>(k)], SensorUnit::Word(reply, k));
        EXPECT_EQ(doc.m_dwSwitchBits, c.bits);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, SensorLayoutTest, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SensorPollTest, AFullSampleStoreDropsTheRepliesAndAsksNoMore) {
    SensorUnit sensors(unit, 8, {0xFF, 0xFF});
    Tick(false);
    // Set after the first request, so a good reply is already on its way when the store counts as
    // full. That reply must leave no trace, and no further request goes out.
    doc.m_nSampleIndex = 60000;
    EXPECT_EQ(Tick(false), 0);
    EXPECT_EQ(doc.m_awSensor, (std::array<std::uint16_t, 12>{}));
    EXPECT_EQ(doc.m_dwSwitchBits, 0u);
    EXPECT_EQ(doc.m_wSensorNew, 0);
}

// Replies are numbered by the unit even when they are spoiled. Reply 0 is stored, reply 1 arrives
// damaged and costs a tick without a request, and the repeated request brings reply 2, whose word
// 0 is 200.
TEST_F(SensorPollTest, ABadChecksumKeepsTheValuesAndTheRequestIsRepeatedNextTick) {
    SensorUnit sensors(unit, 8, {0x01, 0x00});
    Tick(false);
    unit.InjectOnce(Fault::BadChecksum());
    Tick(false);  // stores reply 0; the answer to its new request is spoiled
    EXPECT_EQ(Tick(false), 0);
    EXPECT_EQ(doc.m_bPollResend, 1);
    EXPECT_EQ(doc.m_awSensor[0], SensorUnit::Word(0, 0));
    EXPECT_EQ(Tick(false), 1);
    EXPECT_EQ(doc.m_bPollResend, 0);
    EXPECT_EQ(Tick(false), 1);
    EXPECT_EQ(doc.m_awSensor[0], SensorUnit::Word(2, 0));
}

// The second tick finds nothing and only notes that the request must be repeated. The third sends
// it and the fourth stores the answer.
TEST_F(SensorPollTest, AMissingReplyIsWaitedForOneTickThenAskedForAgain) {
    SensorUnit sensors(unit, 8, {0x01, 0x00});
    unit.InjectOnce(Fault::Silence());
    Tick(false);
    EXPECT_EQ(Tick(false), 0);
    EXPECT_EQ(doc.m_bPollResend, 1);
    EXPECT_EQ(Tick(false), 1);
    EXPECT_EQ(Tick(false), 1);
    // The silenced answer was reply 0.
    EXPECT_EQ(doc.m_awSensor[0], SensorUnit::Word(1, 0));
}

// The frame itself is sound, so polling goes on at once. Its words 1 to 11 are not zero, so the
// all-zero array shows that none of them was stored.
TEST_F(SensorPollTest, AReplyOfAnotherLengthIsAnsweredWithANewRequestButStoresNothing) {
    SensorUnit sensors(unit, 12, {0, 0, 0, 0});  // a 30-byte reply to the 20-byte poll
    Tick(false);
    EXPECT_EQ(Tick(false), 1);
    EXPECT_EQ(doc.m_awSensor, (std::array<std::uint16_t, 12>{}));
}

TEST_F(SensorPollTest, StrayBytesAreDroppedAndTheRequestRepeatedLater) {
    SensorUnit sensors(unit, 8, {0, 0});
    Tick(false);
    // Injected after the first request, so the stray bytes come with the answer to the second and
    // are found by the third tick.
    unit.InjectOnce(Fault::Stray(3));
    Tick(false);
    // Only the rise during the next tick matters, as earlier ticks may have purged too.
    const int purges = port->PurgeCount();
    EXPECT_EQ(Tick(false), 0);
    EXPECT_EQ(doc.m_bPollResend, 1);
    EXPECT_GT(port->PurgeCount(), purges);
}

// Either condition alone stops the poll: first the command is missing while online, then it is
// restored but the program works from a log file.
TEST_F(SensorPollTest, WithoutAPollCommandOrOfflineNothingIsWritten) {
    SensorUnit sensors(unit, 8, {0, 0});
    doc.m_nAuxPollId = 0;
    EXPECT_EQ(Tick(false), 0);
    EXPECT_EQ(Tick(false), 0);
    doc.m_nAuxPollId = kPollId;
    app.m_nOperatingMode = ModeLogFile;
    EXPECT_EQ(Tick(false), 0);
    EXPECT_TRUE(port->Writes().empty());
}

TEST_F(SensorPollTest, TheMonitorPollWaitsWhileTheSensorDisplayPolls) {
    doc.m_wRecordLen = 30;
    // Set by hand here; the display raises it when it opens. Both polls share one port, so the
    // monitor must not write while the other's replies are due.
    doc.m_bSensorPolling = 1;
    doc.PollMonitor();
    EXPECT_TRUE(port->Writes().empty());
}

}  // namespace
