#pragma once

#include "platform/headless/fake_serial_port.h"
#include "tests/support/unit_simulator.h"

namespace unitsim {

// Puts the unit on the far end of the fake port: what the program writes is
// fed to the unit at the current virtual time, and its answers arrive at
// their virtual times. The unit must outlive the port.
void AttachUnit(platform::headless::FakeSerialPort& port, UnitSimulator& unit);

}  // namespace unitsim
