/*
 * Plays a serial device through a pseudo-terminal: bytes a program writes to the slave side are
 * read at the master and fed to the unit, and the answers wait in a queue until they are due. Open
 * has to succeed first, then ServeFor is called again and again. It reads before it lets WriteDue
 * send, so an answer without delay can leave in the same call. When the unit dies, a hang-up entry
 * takes its place in the same queue and ends the service.
 */
#include "tests/support/pty_unit_server.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace unitsim {

PtyUnitServer::PtyUnitServer(UnitSimulator& unit) : m_unit(unit) {}

namespace {

constexpr std::chrono::milliseconds kHangUpAfter{100};

}  // namespace

PtyUnitServer::~PtyUnitServer() {
    HangUp();
}

// Can run more than once: the descriptors go back to -1, so the destructor closes nothing twice
// after a scheduled hang-up.
void PtyUnitServer::HangUp() {
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
    m_slave = m_master = -1;
    m_gone = true;
}

// The slave can be opened only after grantpt and unlockpt. On failure, descriptors opened so far
// stay in the members until the destructor closes them.
bool PtyUnitServer::Open(std::string& error) {
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    char name[128] = {};
    if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0 ||
        ::ptsname_r(m_master, name, sizeof name) != 0) {
        error = std::string("cannot create a pseudo-terminal: ") + std::strerror(errno);
        return false;
    }
    m_devicePath = name;
    m_slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_slave < 0) {
        error = "cannot open " + m_devicePath + ": " + std::strerror(errno);
        return false;
    }
    // Raw from the start: an echoing terminal would hand our answers back to us.
    termios mode{};
    if (::tcgetattr(m_slave, &mode) != 0) {
        error = std::string("cannot read the terminal mode: ") + std::strerror(errno);
        return false;
    }
    ::cfmakeraw(&mode);
    if (::tcsetattr(m_slave, TCSANOW, &mode) != 0) {
        error = std::string("cannot set the terminal mode: ") + std::strerror(errno);
        return false;
    }
    return true;
}

std::uint64_t PtyUnitServer::NowMs() const {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now() - m_start)
                                          .count());
}

// After a hang-up the master is -1, which poll ignores, so the call just waits out its time and
// returns true.
bool PtyUnitServer::ServeFor(int timeoutMs) {
    int wait = timeoutMs;
    if (!m_pending.empty()) {
        const auto untilDue = std::chrono::duration_cast<std::chrono::milliseconds>(
            m_pending.front().due - std::chrono::steady_clock::now());
        // Sleeps no longer than the first pending entry allows. With a timeout of 50, an entry due
        // in 12 ms gives 12, one overdue by 5 gives 0 and one due in 300 gives 50. The timeout
        // must not be negative, since clamp needs ordered bounds.
        wait = std::clamp(static_cast<int>(untilDue.count()), 0, timeoutMs);
    }
    pollfd fd{m_master, POLLIN, 0};
    const int ready = ::poll(&fd, 1, wait);
    if (ready < 0)
        return errno == EINTR;
    if (ready > 0 && (fd.revents & POLLIN) != 0) {
        std::uint8_t buffer[256];
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n < 0 && errno != EINTR && errno != EAGAIN)
            return false;
        if (n > 0) {
            // The count before Feed marks where the new frames begin, so onFrame gets just those
            // this read completed.
            const std::size_t seen = m_unit.FramesReceived().size();
            const auto now = std::chrono::steady_clock::now();
            for (TimedBytes& answer : m_unit.Feed(NowMs(), {buffer, static_cast<std::size_t>(n)})) {
                Schedule(
                    {now + std::chrono::milliseconds(answer.delayMs), std::move(answer.bytes)});
            }
            if (m_unit.Dead() && !m_hangUpScheduled) {
                // A moment after the last bytes, so the program can still read them.
                const TimePoint last = m_pending.empty() ? now : m_pending.back().due;
                Schedule({last + kHangUpAfter, {}, true});
                // The unit stays dead, so without this flag each later read would queue another
                // hang-up.
                m_hangUpScheduled = true;
            }
            const auto& frames = m_unit.FramesReceived();
            for (std::size_t i = seen; i < frames.size(); ++i) {
                if (onFrame)
                    onFrame(frames[i]);
            }
        }
    }
    return WriteDue();
}

void PtyUnitServer::Schedule(Pending pending) {
    // upper_bound puts an entry behind those with the same due time, so answers due together leave
    // in the order they were scheduled.
    auto pos = std::upper_bound(m_pending.begin(), m_pending.end(), pending.due,
                                [](TimePoint t, const Pending& p) { return t < p.due; });
    m_pending.insert(pos, std::move(pending));
}

bool PtyUnitServer::WriteDue() {
    const auto now = std::chrono::steady_clock::now();
    while (!m_pending.empty() && m_pending.front().due <= now) {
        if (m_pending.front().hangUp) {
            HangUp();
            // Whatever was due after the hang-up is dropped, as there is no terminal left to write
            // it to.
            m_pending.clear();
            return true;
        }
        const std::vector<std::uint8_t>& bytes = m_pending.front().bytes;
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(m_master, bytes.data() + done, bytes.size() - done);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            // write may take fewer bytes than offered, so the loop goes on from where it stopped.
            done += static_cast<std::size_t>(n);
        }
        m_pending.pop_front();
    }
    return true;
}

}  // namespace unitsim
