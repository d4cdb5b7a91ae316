#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Time-outs with the semantics the unit's link was designed for:
// a read of n bytes returns when n bytes arrived, when the gap between two
// bytes exceeds readInterval (0 or kNoInterval: no gap limit), or when
// readTotalMultiplier * n + readTotalConstant ms have passed (both 0: no total
// limit); a write fails when it has not left within
// writeTotalMultiplier * n + writeTotalConstant ms (both 0: no limit).
struct SerialTimeouts {
    static constexpr std::uint32_t kNoInterval = 0xFFFFFFFFu;
    std::uint32_t readInterval = kNoInterval;
    std::uint32_t readTotalMultiplier = 0;
    std::uint32_t readTotalConstant = 0;
    std::uint32_t writeTotalMultiplier = 0;
    std::uint32_t writeTotalConstant = 0;

    bool HasIntervalLimit() const { return readInterval != 0 && readInterval != kNoInterval; }
};

enum class Parity { None, Odd, Even };

struct LineSettings {
    std::uint32_t baudRate = 19200;
    std::uint8_t dataBits = 8;
    Parity parity = Parity::Even;
    std::uint8_t stopBits = 1;
};

// One open serial line. Every call returns false on failure; LastError()
// then tells why in words a user can act on.
class SerialPort {
public:
    virtual ~SerialPort() = default;
    virtual bool GetLineSettings(LineSettings& settings) = 0;
    virtual bool SetLineSettings(const LineSettings& settings) = 0;
    virtual bool GetTimeouts(SerialTimeouts& timeouts) = 0;
    virtual bool SetTimeouts(const SerialTimeouts& timeouts) = 0;
    // Drops whatever waits in the input and output queues.
    virtual bool Purge() = 0;
    // Bytes received and not yet read.
    virtual bool QueuedInput(std::uint32_t& count) = 0;
    // Reads up to count bytes within the time-outs; got may be less than count.
    virtual bool Read(std::uint8_t* buffer, std::size_t count, std::size_t& got) = 0;
    // Returns only once the bytes have left (or the write time-out passed).
    virtual bool Write(const std::uint8_t* data, std::size_t count, std::size_t& written) = 0;
    virtual std::string LastError() const = 0;
};

// Opens a port by the name the program stores ("COM1".."COM6") or by a
// device path. On failure returns null and sets error to the reason.
using SerialOpener =
    std::function<std::unique_ptr<SerialPort>(const std::string& name, std::string& error)>;

std::unique_ptr<SerialPort> OpenSerialPort(const std::string& name, std::string& error);
// Tests and backends replace the opener; an empty function restores the real one.
void SetSerialOpener(SerialOpener opener);

// The port names the program stores and offers, "COM1" to "COM6", spelled
// exactly so; each stands for a device (ResolvePortName).
inline constexpr std::array<const char*, 6> kComPortNames = {"COM1", "COM2", "COM3",
                                                             "COM4", "COM5", "COM6"};
// Whether a name read back from the program's settings is taken as a port:
// one of kComPortNames, or a device under /dev/ named plainly (no way out of
// /dev/, no empty or "." component, no trailing "/"). Whether it is a serial
// line shows when it is opened.
bool IsAcceptedPortName(std::string_view name);
// The device path a port name stands for ("COM1" → QV_COM1 or the n-th system
// serial device, USB adapters first); any other name is returned unchanged.
std::string ResolvePortName(const std::string& name);
// The system's serial devices, USB adapters first.
std::vector<std::string> SystemSerialDevices();

}  // namespace platform
