#pragma once

#include <cstdint>

#include "platform/headless/fake_serial_port.h"
#include "tests/support/unit_simulator.h"

namespace unitsim {

// Puts the unit on the far end of the fake port over a line that takes time:
// the unit starts answering responseMs after the request (plus the delay of
// a Slow fault), and each byte of the answer arrives when it has crossed the
// line at 19200 baud with 11 bits a character (about 0.57 ms a byte). So a
// request written now is never answered before the next port operation, as
// on a real line. The unit must outlive the port.
void AttachUnitOverLine(platform::headless::FakeSerialPort& port, UnitSimulator& unit,
                        std::uint64_t responseMs = 2);

// Milliseconds (rounded up) after which the first count bytes of an answer
// have crossed the line.
std::uint64_t LineTimeMs(std::size_t count);

}  // namespace unitsim
