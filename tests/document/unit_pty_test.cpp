#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/QVCOMDoc.h"
#include "platform/serial_port.h"
#include "tests/support/pty_serving_thread.h"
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

    unitsim::PtyServingThread serving(server);

    CQVCOMDoc doc;
    doc.m_hPort = platform::OpenSerialPort(server.DevicePath(), error);
    int result = -1;
    if (doc.m_hPort) {
        const auto request = unitsim::MakeRequest(0xF5);
        std::copy(request.begin(), request.end(), doc.m_abRequest);
        result = doc.Request(6, 7);
    }
    serving.Stop();

    ASSERT_NE(doc.m_hPort, nullptr) << error;
    ASSERT_EQ(result, 1);
    EXPECT_EQ(std::string(doc.m_abFrame, doc.m_abFrame + 5), "Q7.02");
}

// A unit that dies in the middle of an answer: the program reads the half it
// sent, then the port fails as a pulled adapter does.
TEST(UnitPtyTest, AUnitThatDiesSendsHalfItsAnswerAndTakesThePortWithIt) {
    unitsim::UnitConfig config;
    config.unitId = "Q7.02";
    unitsim::UnitSimulator unit(config);
    unit.AddCommandFault({unitsim::CommandFault::Kind::DieAt, 0xF5});
    unitsim::PtyUnitServer server(unit);
    std::string error;
    ASSERT_TRUE(server.Open(error)) << error;
    unitsim::PtyServingThread serving(server);

    std::unique_ptr<platform::SerialPort> port =
        platform::OpenSerialPort(server.DevicePath(), error);
    std::vector<std::uint8_t> received;
    bool portFailed = false;
    if (port) {
        platform::SerialTimeouts timeouts;
        timeouts.readInterval = 0;
        timeouts.readTotalConstant = 100;
        port->SetTimeouts(timeouts);
        const auto request = unitsim::MakeRequest(0xF5);
        std::size_t written = 0;
        port->Write(request.data(), request.size(), written);
        // Up to 3 s for the half answer and the hang-up after it.
        for (int read = 0; read < 30 && !portFailed; ++read) {
            std::uint8_t buffer[16];
            std::size_t got = 0;
            portFailed = !port->Read(buffer, sizeof buffer, got);
            received.insert(received.end(), buffer, buffer + got);
        }
        portFailed = portFailed || !port->Write(request.data(), request.size(), written);
    }
    serving.Stop();

    ASSERT_NE(port, nullptr) << error;
    EXPECT_EQ(received, (std::vector<std::uint8_t>{0xF5, 0x07, 'Q', '7'}));
    EXPECT_TRUE(portFailed);
    EXPECT_TRUE(server.Gone());
}

}  // namespace