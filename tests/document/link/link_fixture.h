#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "document/QVCOMDoc.h"
#include "platform/clock.h"
#include "platform/headless/fake_serial_port.h"
#include "tests/support/fake_port_unit.h"
#include "tests/support/unit_frame.h"
#include "tests/support/unit_simulator.h"

// A document whose port is a fake one with a simulated unit at its far end,
// on a virtual application clock.
class LinkTest : public ::testing::Test {
protected:
    LinkTest() {
        platform::SetAppClock(&clock);
        auto fake = std::make_unique<platform::headless::FakeSerialPort>(clock);
        port = fake.get();
        unitsim::AttachUnit(*port, unit);
        doc.m_hPort = std::move(fake);
    }
    ~LinkTest() override { platform::SetAppClock(nullptr); }

    // What a caller of Request does first.
    void PlaceRequest(std::uint8_t command) {
        const std::vector<std::uint8_t> request = unitsim::MakeRequest(command);
        std::copy(request.begin(), request.end(), doc.m_abRequest);
    }
    void PlaceFrame(const std::vector<std::uint8_t>& frame) {
        std::copy(frame.begin(), frame.end(), doc.m_abFrame);
    }
    // Virtual times of the writes, relative to start.
    std::vector<std::int64_t> WriteTimes(std::uint64_t start) const {
        std::vector<std::int64_t> times;
        for (const auto& write : port->Writes())
            times.push_back(static_cast<std::int64_t>(write.atMs - start));
        return times;
    }

    platform::VirtualClock clock;
    unitsim::UnitSimulator unit;
    CQVCOMDoc doc;
    platform::headless::FakeSerialPort* port = nullptr;  // owned by doc
};
