#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/serial_port.h"

namespace platform {

// A serial line on a tty character device, held exclusively and set raw.
// Reads and writes never block in the kernel: poll() does every wait, so each
// one ends by its time-out.
class PosixSerialPort : public SerialPort {
public:
    // Opens the device at path; on failure returns null and sets error to a
    // reason the user can act on (busy, not allowed, no such device).
    static std::unique_ptr<PosixSerialPort> Open(const std::string& path, std::string& error);

    PosixSerialPort(const PosixSerialPort&) = delete;
    PosixSerialPort& operator=(const PosixSerialPort&) = delete;
    ~PosixSerialPort() override;

    bool GetLineSettings(LineSettings& settings) override;
    bool SetLineSettings(const LineSettings& settings) override;
    bool GetTimeouts(SerialTimeouts& timeouts) override;
    bool SetTimeouts(const SerialTimeouts& timeouts) override;
    bool Purge() override;
    bool QueuedInput(std::uint32_t& count) override;
    bool Read(std::uint8_t* buffer, std::size_t count, std::size_t& got) override;
    bool Write(const std::uint8_t* data, std::size_t count, std::size_t& written) override;
    std::string LastError() const override { return m_lastError; }

private:
    using TimePoint = std::chrono::steady_clock::time_point;

    PosixSerialPort(int fd, std::string path, bool pseudoTerminal);
    // Waits until the fd is ready for events or the deadline passes; false on
    // a poll failure or a hang-up, with m_lastError set.
    bool WaitFor(short events, std::optional<TimePoint> deadline, const char* what);
    bool WaitUntilSent(std::optional<TimePoint> deadline);
    bool SystemError(const char* what);  // what failed, and errno's reason
    bool Fail(const std::string& reason);

    int m_fd;
    std::string m_path;
    bool m_pseudoTerminal;
    SerialTimeouts m_timeouts;
    std::string m_lastError;
};

}  // namespace platform
