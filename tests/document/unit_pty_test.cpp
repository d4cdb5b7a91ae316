#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "document/QVCOMDoc.h"
#include "platform/serial_port.h"
#include "tests/support/pty_unit_server.h"
#include "tests/support/unit_frame.h"
#include "tests/support/unit_simulator.h"

namespace {

// The simulator on a real pseudo-terminal, reached through the program's own
// serial port, in real time.
TEST(UnitPtyTest, AnswersTheIdentificationOverARealTerminal) {
    unitsim::UnitConfig config;
    config.unitId = "Q7.02";
    unitsim::UnitSimulator unit(config);
    unitsim::PtyUnitServer server(unit);
    std::string error;
    ASSERT_TRUE(server.Open(error)) << error;

    std::atomic<bool> stop{false};
    std::thread serving([&] {
        while (!stop && server.ServeFor(20)) {
        }
    });

    CQVCOMDoc doc;
    doc.m_hPort = platform::OpenSerialPort(server.DevicePath(), error);
    int result = -1;
    if (doc.m_hPort) {
        const auto request = unitsim::MakeRequest(0xF5);
        std::copy(request.begin(), request.end(), doc.m_abRequest);
        result = doc.Request(6, 7);
    }
    stop = true;
    serving.join();

    ASSERT_NE(doc.m_hPort, nullptr) << error;
    ASSERT_EQ(result, 1);
    EXPECT_EQ(std::string(doc.m_abFrame, doc.m_abFrame + 5), "Q7.02");
}

}  // namespace
