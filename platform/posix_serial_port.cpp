#include "platform/posix_serial_port.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

#include "platform/tty_drivers.h"

namespace platform {

namespace {

using SteadyClock = std::chrono::steady_clock;
using std::chrono::milliseconds;

struct BaudRate {
    std::uint32_t rate;
    speed_t code;
};

constexpr std::array<BaudRate, 10> kBaudRates{{
    {300, B300},
    {600, B600},
    {1200, B1200},
    {2400, B2400},
    {4800, B4800},
    {9600, B9600},
    {19200, B19200},
    {38400, B38400},
    {57600, B57600},
    {115200, B115200},
}};

constexpr std::array<tcflag_t, 4> kCharacterSizes{CS5, CS6, CS7, CS8};  // 5 to 8 data bits
constexpr tcflag_t kFormatFlags = CSIZE | PARENB | PARODD | CSTOPB;

// Written without streams, which would group the digits by the user's locale.
std::string Describe(const LineSettings& settings) {
    static constexpr const char* kParityNames[] = {"no", "odd", "even"};
    return std::to_string(settings.baudRate) + " baud, " + std::to_string(settings.dataBits) +
           " data bits, " + kParityNames[static_cast<int>(settings.parity)] + " parity, " +
           std::to_string(settings.stopBits) +
           (settings.stopBits == 1 ? " stop bit" : " stop bits");
}

// Raw bytes both ways (no echo, no line editing, no control characters, no CR
// or NL translation) and no flow control: the unit's frames are binary and
// 0x11/0x13 are ordinary data. Reads return at once; poll() does the waiting.
void MakeRaw(termios& state) {
    const tcflag_t format = state.c_cflag & kFormatFlags;
    cfmakeraw(&state);
    state.c_cflag = (state.c_cflag & ~(kFormatFlags | CRTSCTS)) | format | CLOCAL | CREAD;
    state.c_iflag &= ~(IXON | IXOFF | IXANY);
    state.c_cc[VMIN] = 0;
    state.c_cc[VTIME] = 0;
}

bool Encode(const LineSettings& settings, termios& state) {
    const auto baud = std::find_if(kBaudRates.begin(), kBaudRates.end(),
                                   [&](const BaudRate& b) { return b.rate == settings.baudRate; });
    if (baud == kBaudRates.end() || settings.dataBits < 5 || settings.dataBits > 8 ||
        (settings.stopBits != 1 && settings.stopBits != 2)) {
        return false;
    }
    MakeRaw(state);
    state.c_cflag &= ~kFormatFlags;
    state.c_cflag |= kCharacterSizes[settings.dataBits - 5];
    if (settings.parity != Parity::None) {
        state.c_cflag |= PARENB | (settings.parity == Parity::Odd ? PARODD : 0);
    }
    if (settings.stopBits == 2) {
        state.c_cflag |= CSTOPB;
    }
    return cfsetispeed(&state, baud->code) == 0 && cfsetospeed(&state, baud->code) == 0;
}

bool Decode(const termios& state, LineSettings& settings) {
    const auto baud = std::find_if(kBaudRates.begin(), kBaudRates.end(), [&](const BaudRate& b) {
        return b.code == cfgetospeed(&state);
    });
    const auto size =
        std::find(kCharacterSizes.begin(), kCharacterSizes.end(), state.c_cflag & CSIZE);
    if (baud == kBaudRates.end() || size == kCharacterSizes.end()) {
        return false;
    }
    settings.baudRate = baud->rate;
    settings.dataBits = static_cast<std::uint8_t>(5 + (size - kCharacterSizes.begin()));
    settings.parity = (state.c_cflag & PARENB) == 0   ? Parity::None
                      : (state.c_cflag & PARODD) != 0 ? Parity::Odd
                                                      : Parity::Even;
    settings.stopBits = (state.c_cflag & CSTOPB) != 0 ? 2 : 1;
    return true;
}

// The line format as the device took it; a driver that cannot do a setting
// quietly keeps another one.
bool SameLine(const termios& wanted, const termios& actual) {
    return (wanted.c_cflag & (kFormatFlags | CRTSCTS)) ==
               (actual.c_cflag & (kFormatFlags | CRTSCTS)) &&
           cfgetospeed(&wanted) == cfgetospeed(&actual) &&
           cfgetispeed(&wanted) == cfgetispeed(&actual);
}

std::optional<SteadyClock::time_point> Deadline(SteadyClock::time_point start,
                                                std::uint32_t multiplier, std::uint32_t constant,
                                                std::size_t count) {
    if (multiplier == 0 && constant == 0) {
        return std::nullopt;
    }
    // Capped so that the time point stays in range; 49 days is no limit in practice.
    const std::uint64_t bytes = std::min<std::uint64_t>(count, UINT32_MAX);
    const auto limit = std::min<std::uint64_t>(bytes * multiplier + constant, UINT32_MAX);
    return start + milliseconds(limit);
}

std::optional<SteadyClock::time_point> Earliest(std::optional<SteadyClock::time_point> a,
                                                std::optional<SteadyClock::time_point> b) {
    if (a && b) {
        return std::min(*a, *b);
    }
    return a ? a : b;
}

// The driver type of the device, from the kernel's table of tty drivers;
// "unknown" when the table cannot be read (the isatty test after the open
// still holds then).
std::optional<std::string> TtyDriverType(const struct stat& device) {
    std::ifstream file("/proc/tty/drivers");
    if (!file) {
        return "unknown";
    }
    std::ostringstream table;
    table << file.rdbuf();
    return FindTtyDriverType(table.str(), major(device.st_rdev), minor(device.st_rdev));
}

// By the driver type, or where the table could not be read, by the majors
// 136 to 143 of Unix 98 pseudo-terminal slaves.
bool IsPseudoTerminal(const std::string& driverType, const struct stat& device) {
    const unsigned deviceMajor = major(device.st_rdev);
    return driverType.starts_with("pty") || (deviceMajor >= 136 && deviceMajor <= 143);
}

std::string GroupName(gid_t gid) {
    group entry{};
    group* found = nullptr;
    std::array<char, 4096> buffer{};
    if (gid != 0 && getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr) {
        return found->gr_name;
    }
    return "dialout";
}

std::string NotSerialError(const std::string& path) {
    return path + " is not a serial device";
}

std::string OpenError(const std::string& path, int error, const struct stat* device) {
    switch (error) {
        case ENOENT:
        case ENODEV:
        case ENXIO:
            return path + ": no such device";
        case EBUSY:
        case EWOULDBLOCK:
            return path + " is in use by another program";
        case EACCES:
        case EPERM:
            return "You are not allowed to use " + path + "; members of the group \"" +
                   GroupName(device != nullptr ? device->st_gid : 0) +
                   "\" usually are (join it, then log in again)";
        default:
            return path + ": " + std::strerror(error);
    }
}

}  // namespace

std::unique_ptr<PosixSerialPort> PosixSerialPort::Open(const std::string& path,
                                                       std::string& error) {
    struct stat device {};
    if (::stat(path.c_str(), &device) != 0) {
        error = OpenError(path, errno, nullptr);
        return nullptr;
    }
    const std::optional<std::string> driverType =
        S_ISCHR(device.st_mode) ? TtyDriverType(device) : std::nullopt;
    if (!driverType) {
        error = NotSerialError(path);
        return nullptr;
    }
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = OpenError(path, errno, &device);
        return nullptr;
    }
    std::unique_ptr<PosixSerialPort> port(
        new PosixSerialPort(fd, path, IsPseudoTerminal(*driverType, device)));
    struct stat opened {};
    if (fstat(fd, &opened) != 0 || !S_ISCHR(opened.st_mode) || opened.st_rdev != device.st_rdev ||
        isatty(fd) == 0) {
        error = NotSerialError(path);
        return nullptr;
    }
    // flock() keeps out every other program that locks the device, TIOCEXCL
    // every other open at all (root excepted).
    if (flock(fd, LOCK_EX | LOCK_NB) != 0 || ioctl(fd, TIOCEXCL) != 0) {
        error = OpenError(path, errno, &device);
        return nullptr;
    }
    termios state{};
    if (tcgetattr(fd, &state) != 0) {
        error = OpenError(path, errno, &device);
        return nullptr;
    }
    MakeRaw(state);
    if (tcsetattr(fd, TCSANOW, &state) != 0) {
        error = OpenError(path, errno, &device);
        return nullptr;
    }
    return port;
}

PosixSerialPort::PosixSerialPort(int fd, std::string path, bool pseudoTerminal)
    : m_fd(fd), m_path(std::move(path)), m_pseudoTerminal(pseudoTerminal) {}

PosixSerialPort::~PosixSerialPort() {
    // Bytes a timed-out write left behind would hold close() for up to the
    // driver's closing wait (30 s); a pseudo-terminal's would be the peer's.
    if (!m_pseudoTerminal) {
        tcflush(m_fd, TCOFLUSH);
    }
    // Exclusive mode outlives this descriptor on a pseudo-terminal while its
    // other end stays open; left set, every later open would fail as busy.
    ioctl(m_fd, TIOCNXCL);
    ::close(m_fd);
}

bool PosixSerialPort::GetLineSettings(LineSettings& settings) {
    termios state{};
    if (tcgetattr(m_fd, &state) != 0) {
        return SystemError("cannot read the line settings");
    }
    if (!Decode(state, settings)) {
        return Fail("the line is set to a speed or character size this program does not use");
    }
    return true;
}

bool PosixSerialPort::SetLineSettings(const LineSettings& settings) {
    termios wanted{};
    if (tcgetattr(m_fd, &wanted) != 0) {
        return SystemError("cannot read the line settings");
    }
    if (!Encode(settings, wanted)) {
        return Fail(Describe(settings) + " is not supported");
    }
    if (tcsetattr(m_fd, TCSANOW, &wanted) == 0) {
        termios actual{};
        if (tcgetattr(m_fd, &actual) != 0) {
            return SystemError("cannot read the line settings");
        }
        // A pseudo-terminal has no line: it drops the parity it is given, so
        // what does not stick there is taken as applied.
        if (m_pseudoTerminal || SameLine(wanted, actual)) {
            return true;
        }
        return Fail("the device does not take " + Describe(settings));
    }
    // The system refuses (EINVAL) a change of a pseudo-terminal that alters only
    // the parity it drops; the rest is applied without it.
    if (m_pseudoTerminal && errno == EINVAL) {
        wanted.c_cflag &= ~(PARENB | PARODD);
        if (tcsetattr(m_fd, TCSANOW, &wanted) == 0) {
            return true;
        }
    }
    return SystemError("cannot set the line settings");
}

bool PosixSerialPort::GetTimeouts(SerialTimeouts& timeouts) {
    timeouts = m_timeouts;
    return true;
}

bool PosixSerialPort::SetTimeouts(const SerialTimeouts& timeouts) {
    m_timeouts = timeouts;
    return true;
}

bool PosixSerialPort::Purge() {
    // What a pseudo-terminal has written already sits in its peer's input, and
    // flushing its "output" would reach over and drop it there.
    if (tcflush(m_fd, m_pseudoTerminal ? TCIFLUSH : TCIOFLUSH) != 0) {
        return SystemError("cannot purge the queues");
    }
    return true;
}

bool PosixSerialPort::QueuedInput(std::uint32_t& count) {
    int queued = 0;
    if (ioctl(m_fd, FIONREAD, &queued) != 0) {
        return SystemError("cannot count the received bytes");
    }
    count = static_cast<std::uint32_t>(std::max(queued, 0));
    return true;
}

bool PosixSerialPort::Read(std::uint8_t* buffer, std::size_t count, std::size_t& got) {
    got = 0;
    const auto total = Deadline(SteadyClock::now(), m_timeouts.readTotalMultiplier,
                                m_timeouts.readTotalConstant, count);
    std::optional<SteadyClock::time_point> gap;
    while (got < count) {
        const ssize_t n = ::read(m_fd, buffer + got, count - got);
        if (n > 0) {
            got += static_cast<std::size_t>(n);
            if (m_timeouts.HasIntervalLimit()) {
                gap = SteadyClock::now() + milliseconds(m_timeouts.readInterval);
            }
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR) {
            return SystemError("read failed");
        }
        const auto deadline = Earliest(total, gap);
        if (deadline && SteadyClock::now() >= *deadline) {
            break;
        }
        if (!WaitFor(POLLIN, deadline, "read failed")) {
            return false;
        }
    }
    return true;
}

bool PosixSerialPort::Write(const std::uint8_t* data, std::size_t count, std::size_t& written) {
    written = 0;
    const auto deadline = Deadline(SteadyClock::now(), m_timeouts.writeTotalMultiplier,
                                   m_timeouts.writeTotalConstant, count);
    while (written < count) {
        const ssize_t n = ::write(m_fd, data + written, count - written);
        if (n > 0) {
            written += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR) {
            return SystemError("write failed");
        }
        if (deadline && SteadyClock::now() >= *deadline) {
            return Fail("the write did not finish in time");
        }
        if (!WaitFor(POLLOUT, deadline, "write failed")) {
            return false;
        }
    }
    return WaitUntilSent(deadline);
}

bool PosixSerialPort::WaitFor(short events, std::optional<TimePoint> deadline, const char* what) {
    int timeout = -1;
    if (deadline) {
        const auto left = std::chrono::ceil<milliseconds>(*deadline - SteadyClock::now()).count();
        timeout = static_cast<int>(std::clamp<decltype(left)>(left, 0, INT_MAX));
    }
    pollfd watched{m_fd, events, 0};
    if (poll(&watched, 1, timeout) < 0) {
        return errno == EINTR || SystemError(what);
    }
    // A hung-up line polls ready for ever and reads nothing: stop rather than spin.
    const bool ready = (watched.revents & events) != 0;
    if ((watched.revents & (POLLERR | POLLNVAL)) != 0 ||
        ((watched.revents & POLLHUP) != 0 && !ready)) {
        return Fail(std::string(what) + ": the device is no longer connected");
    }
    return true;
}

bool PosixSerialPort::WaitUntilSent(std::optional<TimePoint> deadline) {
    // tcdrain() knows no time limit; with one set, the output queue is waited
    // out here first, so tcdrain() is left only the last character on the wire.
    while (deadline) {
        int queued = 0;
        if (ioctl(m_fd, TIOCOUTQ, &queued) != 0) {
            return SystemError("write failed");
        }
        if (queued <= 0) {
            break;
        }
        if (SteadyClock::now() >= *deadline) {
            return Fail("the write did not finish in time");
        }
        std::this_thread::sleep_for(milliseconds(1));
    }
    while (tcdrain(m_fd) != 0) {
        if (errno != EINTR) {
            return SystemError("write failed");
        }
    }
    return true;
}

bool PosixSerialPort::SystemError(const char* what) {
    return Fail(std::string(what) + ": " + std::strerror(errno));
}

bool PosixSerialPort::Fail(const std::string& reason) {
    m_lastError = m_path + ": " + reason;
    return false;
}

}  // namespace platform
