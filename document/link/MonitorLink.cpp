// The monitor request and the input flush that the views use around the
// live poll.

#include "document/QVCOMDoc.h"
#include "document/link/FrameCodec.h"
#include "document/link/LinkIo.h"

namespace {

constexpr std::uint8_t kMonitorCommand = 0xF0;
constexpr std::uint8_t kShiftMonitorCommand = 0xFB;  // units with the shift map block
constexpr int kShiftMapVariant = 30;
constexpr std::size_t kFlushBytes = 32;

}  // namespace

std::uint8_t CQVCOMDoc::GetMonitorCommand() const {
    return m_aVariant[kShiftMapVariant] != -1 ? kShiftMonitorCommand : kMonitorCommand;
}

int CQVCOMDoc::SendMonitorRequest() {
    // Offline no port is open: the views call this after every key anyway.
    if (!m_hPort)
        return 0;
    unitlink::LinkLock lock(m_bLinkBusy);
    if (!lock.Acquired())
        return 0;
    const unitlink::Request request = unitlink::RequestFor(GetMonitorCommand());
    return unitlink::WriteAll(*m_hPort, request.data(), request.size()) ? 1 : 0;
}

void CQVCOMDoc::FlushInput() {
    if (!m_hPort)
        return;
    unitlink::LinkLock lock(m_bLinkBusy);
    if (!lock.Acquired())
        return;
    platform::SerialPort& port = *m_hPort;
    if (port.GetTimeouts(m_timeouts)) {
        m_timeouts.readInterval = platform::SerialTimeouts::kNoInterval;
        m_timeouts.readTotalMultiplier = 0;
        m_timeouts.readTotalConstant = 200;
        m_timeouts.writeTotalMultiplier = 0;
        m_timeouts.writeTotalConstant = 200;
        // Read only within our own time-outs: unknown ones might never return.
        if (port.SetTimeouts(m_timeouts)) {
            std::uint8_t dropped[kFlushBytes];
            std::size_t got = 0;
            port.Read(dropped, sizeof dropped, got);
        }
    }
    port.Purge();
}
