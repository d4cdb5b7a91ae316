/*
 * Wires one simulated unit to the ports the program opens and scripts the port dialog. The
 * opener's callback attaches the same unit to each port, so blocks, recorded frames and faults
 * carry over when a port is reopened.
 */
#include "tests/support/sim_unit_port.h"

#include "platform/message_box.h"
#include "tests/support/fake_port_unit.h"

namespace unitsim {

SimulatedUnitPort::SimulatedUnitPort(platform::headless::HeadlessToolkit& toolkit,
                                     UnitConfig config)
    : m_toolkit(toolkit), m_unit(std::move(config)), m_opener(toolkit.Clock()) {
    AddConnectResponders(m_unit, m_replies);
    SetMapAxes(m_unit);
    m_opener.onOpen = [this](platform::headless::FakeSerialPort& port) {
        AttachUnit(port, m_unit);
    };
}

void SimulatedUnitPort::ExpectPortDialog() {
    m_toolkit.ExpectDialog(kPortDialog, [](platform::Dialog& dialog) {
        // The click runs the dialog's own OK handling before the result is returned; cancelling
        // skips the controls.
        dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
        return platform::kIdOk;
    });
}

void SimulatedUnitPort::ExpectPortDialogCancelled() {
    m_toolkit.ExpectDialog(kPortDialog, [](platform::Dialog&) { return platform::kIdCancel; });
}

}  // namespace unitsim
