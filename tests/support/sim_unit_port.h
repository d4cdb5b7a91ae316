#pragma once

#include <memory>
#include <string>

#include "platform/headless/fake_serial_port.h"
#include "platform/headless/headless_toolkit.h"
#include "tests/support/sim_connect.h"
#include "tests/support/unit_simulator.h"

namespace unitsim {

// A simulated unit behind every port the program opens while this lives
// (fake ports on the toolkit's virtual clock), answering the whole connect
// sequence, and the user's answers to the port dialog.
class SimulatedUnitPort {
public:
    explicit SimulatedUnitPort(platform::headless::HeadlessToolkit& toolkit,
                               UnitConfig config = {});
    SimulatedUnitPort(const SimulatedUnitPort&) = delete;
    SimulatedUnitPort& operator=(const SimulatedUnitPort&) = delete;

    UnitSimulator& Unit() { return m_unit; }
    ConnectReplies& Replies() { return *m_replies; }
    platform::headless::FakeSerialOpener& Opener() { return m_opener; }

    // The next port dialog is confirmed with OK as preset.
    void ExpectPortDialog();
    // The next port dialog is cancelled.
    void ExpectPortDialogCancelled();

    static constexpr int kPortDialog = 151;

private:
    platform::headless::HeadlessToolkit& m_toolkit;
    UnitSimulator m_unit;
    std::shared_ptr<ConnectReplies> m_replies = std::make_shared<ConnectReplies>();
    platform::headless::FakeSerialOpener m_opener;
};

}  // namespace unitsim
