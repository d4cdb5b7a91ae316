/*
 * Connects a simulated unit to a fake serial port and spreads its answers over the port's clock,
 * byte by byte.
 */
#include "tests/support/serial_line.h"

namespace unitsim {

namespace {
constexpr std::uint64_t kBitsPerCharacter = 11;  // start, 8 data, parity, stop
constexpr std::uint64_t kBaud = 19200;
}  // namespace

std::uint64_t LineTimeMs(std::size_t count) {
    const std::uint64_t bits = count * kBitsPerCharacter * 1000;
    // Adding kBaud - 1 rounds up: 1 byte is 11000 / 19200 and gives 1 ms, 8 bytes are 88000 /
    // 19200 and give 5 ms.
    return (bits + kBaud - 1) / kBaud;
}

void AttachUnitOverLine(platform::headless::FakeSerialPort& port, UnitSimulator& unit,
                        std::uint64_t responseMs) {
    port.SetPeer([&unit, responseMs](platform::headless::FakeSerialPort& p,
                                     const std::vector<std::uint8_t>& written) {
        for (const TimedBytes& answer : unit.Feed(p.Clock().NowMs(), written)) {
            for (std::size_t i = 0; i < answer.bytes.size(); ++i)
                p.DeliverAfter(responseMs + answer.delayMs + LineTimeMs(i + 1), {answer.bytes[i]});
        }
    });
}

}  // namespace unitsim
