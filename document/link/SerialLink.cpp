// The link primitives every block read and send is built on. A call that
// fails without one byte from the unit says so in m_bUnitSilent, so that a
// transfer of many blocks can stop at a unit that has stopped answering.

#include <cstddef>

#include "document/QVCOMDoc.h"
#include "document/link/LinkIo.h"
#include "platform/clock.h"

namespace {

constexpr int kAttempts = 3;
constexpr int kTransactEchoReads = 2;
constexpr int kBlockEchoReads = 20;
constexpr int kAckSearchReads = 20;
constexpr std::uint8_t kBlockLength = 0x66;  // 100 data bytes + 2
constexpr int kBlockBytes = 101;             // data and checksum

enum TransactResult { kFailed = 0, kDone = 1, kBadLength = 2, kReadError = 3, kIncomplete = 4 };

void UseTransactTimeouts(platform::SerialTimeouts& timeouts) {
    timeouts.readInterval = platform::SerialTimeouts::kNoInterval;
    timeouts.readTotalMultiplier = 0;
    timeouts.readTotalConstant = 1000;
    timeouts.writeTotalMultiplier = 0;
    timeouts.writeTotalConstant = 1000;
}

void UseSendFrameTimeouts(platform::SerialTimeouts& timeouts) {
    timeouts.readTotalMultiplier = 16;
    timeouts.readTotalConstant = 16;
}

}  // namespace

int CQVCOMDoc::Request(int count, int lengthByte) {
    return Transact(count, lengthByte);
}

int CQVCOMDoc::Transact(int count, int lengthByte) {
    m_bUnitSilent = false;
    if (!m_hPort || count < 1 || count > static_cast<int>(sizeof m_abFrame))
        return kFailed;
    unitlink::LinkLock lock(m_bLinkBusy);
    if (!lock.Acquired())
        return kFailed;
    platform::SerialPort& port = *m_hPort;
    UseTransactTimeouts(m_timeouts);
    // Without our time-outs a read could block for good.
    if (!port.SetTimeouts(m_timeouts))
        return kFailed;

    platform::Clock& clock = platform::AppClock();
    const std::uint8_t command = m_abRequest[0];
    std::uint32_t reference = clock.TickCount();
    int result = kFailed;
    bool heard = false;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        unitlink::WaitPast(reference, unitlink::kPacingMs);
        reference = clock.TickCount();
        port.Purge();
        if (!unitlink::WriteAll(port, m_abRequest, sizeof m_abRequest)) {
            result = kFailed;
            continue;
        }
        const unitlink::Awaited echo =
            unitlink::AwaitByte(port, command, kTransactEchoReads, heard);
        if (echo != unitlink::Awaited::Found) {
            result = echo == unitlink::Awaited::ReadFailed ? kReadError : kFailed;
            continue;
        }
        std::uint8_t length = 0;
        if (!unitlink::ReadByte(port, length) || length != lengthByte) {
            result = kBadLength;
            continue;
        }
        if (unitlink::GatherReply(port, m_abFrame, count) < count) {
            result = kIncomplete;
            continue;
        }
        unsigned sum = command + length;
        for (int i = 0; i < count - 1; ++i)
            sum += m_abFrame[i];
        // A corrupted reply is not asked for again.
        return m_abFrame[count - 1] == unitlink::ChecksumOf(sum) ? kDone : kFailed;
    }
    m_bUnitSilent = !heard;
    return result;
}

int CQVCOMDoc::ReadBlock(const std::uint8_t* request) {
    m_bUnitSilent = false;
    if (!m_hPort || request == nullptr)
        return 0;
    unitlink::LinkLock lock(m_bLinkBusy);
    if (!lock.Acquired())
        return 0;
    platform::SerialPort& port = *m_hPort;
    UseTransactTimeouts(m_timeouts);
    if (!port.SetTimeouts(m_timeouts))
        return 0;

    const std::uint8_t command = request[0];
    bool heard = false;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        port.Purge();
        if (!unitlink::WriteAll(port, request, 3))
            continue;
        if (unitlink::AwaitByte(port, command, kBlockEchoReads, heard) != unitlink::Awaited::Found)
            continue;
        std::uint8_t length = 0;
        if (!unitlink::ReadByte(port, length) || length != kBlockLength)
            continue;
        if (unitlink::GatherReply(port, m_abBlock, kBlockBytes) < kBlockBytes)
            continue;
        unsigned sum = command + length;
        for (int i = 0; i < kBlockBytes - 1; ++i)
            sum += m_abBlock[i];
        if (m_abBlock[kBlockBytes - 1] == unitlink::ChecksumOf(sum))
            return 1;
    }
    m_bUnitSilent = !heard;
    return 0;
}

int CQVCOMDoc::SendFrame(int count, int flag) {
    m_bUnitSilent = false;
    if (!m_hPort || count < 1 || count > static_cast<int>(sizeof m_abFrame))
        return 0;
    unitlink::LinkLock lock(m_bLinkBusy);
    if (!lock.Acquired())
        return 0;
    platform::SerialPort& port = *m_hPort;
    UseSendFrameTimeouts(m_timeouts);
    if (!port.SetTimeouts(m_timeouts))
        return 0;

    platform::Clock& clock = platform::AppClock();
    std::uint32_t reference = clock.TickCount();
    bool heard = false;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // The flag lets the blocks of one map follow each other without a pause.
        if (attempt > 0 || flag == 0)
            unitlink::WaitPast(reference, unitlink::kPacingMs);
        reference = clock.TickCount();
        port.Purge();
        if (!unitlink::WriteAll(port, m_abFrame, static_cast<std::size_t>(count)))
            continue;
        if (unitlink::AwaitByte(port, unitlink::kAckCommand, kAckSearchReads, heard) !=
            unitlink::Awaited::Found) {
            continue;
        }
        std::uint8_t rest[2] = {};
        std::size_t got = 0;
        // Anything but 02 0B after the F2 is not an acknowledge: send again.
        if (port.Read(rest, sizeof rest, got) && got == sizeof rest &&
            rest[0] == unitlink::kAckLength && rest[1] == unitlink::kAckChecksum) {
            return 1;
        }
    }
    m_bUnitSilent = !heard;
    return 0;
}
