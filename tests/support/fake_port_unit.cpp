#include "tests/support/fake_port_unit.h"

namespace unitsim {

void AttachUnit(platform::headless::FakeSerialPort& port, UnitSimulator& unit) {
    port.SetPeer(
        [&unit](platform::headless::FakeSerialPort& p, const std::vector<std::uint8_t>& written) {
            for (const TimedBytes& answer : unit.Feed(p.Clock().NowMs(), written)) {
                p.DeliverAfter(answer.delayMs, answer.bytes);
            }
            // A unit that died took the port with it: what it sent can still
            // be read, nothing more goes out.
            if (unit.Dead())
                p.FailWrites(true);
        });
}

}  // namespace unitsim
