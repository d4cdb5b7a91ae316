#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/unit_simulator.h"

namespace unitsim {

// Serves a simulated unit on a pseudo-terminal in real time, so a program
// can open the terminal's device as if it were the unit's serial port.
class PtyUnitServer {
public:
    explicit PtyUnitServer(UnitSimulator& unit);
    ~PtyUnitServer();
    PtyUnitServer(const PtyUnitServer&) = delete;
    PtyUnitServer& operator=(const PtyUnitServer&) = delete;

    // Creates the terminal; false with the reason in error.
    bool Open(std::string& error);
    // The device path programs open ("/dev/pts/N").
    const std::string& DevicePath() const { return m_devicePath; }

    // Waits at most timeoutMs for bytes from the program, feeds them to the
    // unit and writes the answers that are due. False on a terminal error.
    bool ServeFor(int timeoutMs);

    // True once the unit died (UnitSimulator::Dead) and the terminal was hung
    // up after its last bytes: the program's port is gone.
    bool Gone() const { return m_gone; }

    // Called for every frame the unit receives.
    std::function<void(const ReceivedFrame&)> onFrame;

private:
    using TimePoint = std::chrono::steady_clock::time_point;
    struct Pending {
        TimePoint due;
        std::vector<std::uint8_t> bytes;
        bool hangUp = false;  // close the terminal instead of writing
    };

    std::uint64_t NowMs() const;
    bool WriteDue();
    void Schedule(Pending pending);
    // Closes the terminal: the program's reads and writes on it fail from now on.
    void HangUp();

    UnitSimulator& m_unit;
    int m_master = -1;
    int m_slave = -1;  // held open so the terminal survives the program closing it
    std::string m_devicePath;
    TimePoint m_start = std::chrono::steady_clock::now();
    std::deque<Pending> m_pending;  // in due order
    bool m_hangUpScheduled = false;
    bool m_gone = false;
};

}  // namespace unitsim
