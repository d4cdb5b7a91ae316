// The link primitives every block read and send is built on. An attempt waits
// for the unit through its whole window (a late answer is still an answer);
// a call that fails says why in m_linkFault, so that a transfer of many blocks
// can end at it and name the cause. Once the user has cancelled the transfer
// run, a call makes no attempt more.

#include <cstddef>
#include <span>

#include "document/QVCOMDoc.h"
#include "document/link/FrameCodec.h"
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

// Why a search for the answer's first byte failed: a failed read is the
// port's fault; a window without one byte from the unit is no answer; bytes
// that were not the answer are a wrong reply.
LinkFault FaultOfSearch(unitlink::Awaited awaited, bool heardThisAttempt) {
    if (awaited == unitlink::Awaited::ReadFailed)
        return LinkFault::PortFailed;
    return heardThisAttempt ? LinkFault::BadReply : LinkFault::NoAnswer;
}

// The echo of the command, its length byte and count more bytes into dest,
// checked against the expected length byte and the checksum.
struct ReplyOutcome {
    int result;
    LinkFault fault;
};

ReplyOutcome ReceiveReply(platform::SerialPort& port, const platform::SerialTimeouts& timeouts,
                          std::uint8_t command, int echoReads, int lengthByte, std::uint8_t* dest,
                          int count) {
    bool heard = false;
    const unitlink::Awaited echo = unitlink::AwaitByte(port, timeouts, command, echoReads, heard);
    if (echo != unitlink::Awaited::Found)
        return {echo == unitlink::Awaited::ReadFailed ? kReadError : kFailed,
                FaultOfSearch(echo, heard)};
    std::uint8_t length = 0;
    if (!unitlink::ReadByte(port, length) || length != lengthByte)
        return {kBadLength, LinkFault::BadReply};
    if (unitlink::GatherReply(port, dest, count) < count)
        return {kIncomplete, LinkFault::BadReply};
    if (!unitlink::ChecksumHolds(
            command, length, std::span<const std::uint8_t>(dest, static_cast<std::size_t>(count))))
        return {kFailed, LinkFault::BadChecksum};
    return {kDone, LinkFault::None};
}

}  // namespace

int CQVCOMDoc::Request(int count, int lengthByte) {
    return Transact(count, lengthByte);
}

int CQVCOMDoc::Transact(int count, int lengthByte) {
    m_linkFault = LinkFault::PortFailed;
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
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        unitlink::WaitPast(reference, unitlink::kPacingMs);
        // Cancelled while it waited: the run asks nothing more.
        if (RunCancelled())
            return result;
        reference = clock.TickCount();
        // Drops what came late for an earlier attempt, so that it is not taken for this one's.
        port.Purge();
        if (!unitlink::WriteAll(port, m_abRequest, sizeof m_abRequest)) {
            result = kFailed;
            m_linkFault = LinkFault::PortFailed;
            continue;
        }
        const ReplyOutcome outcome = ReceiveReply(port, m_timeouts, command, kTransactEchoReads,
                                                  lengthByte, m_abFrame, count);
        result = outcome.result;
        m_linkFault = outcome.fault;
        // A whole reply is not asked for again, even a corrupted one.
        if (outcome.result == kDone || outcome.fault == LinkFault::BadChecksum)
            return result;
    }
    return result;
}

int CQVCOMDoc::ReadBlock(const std::uint8_t* request) {
    m_linkFault = LinkFault::PortFailed;
    if (!m_hPort || request == nullptr)
        return 0;
    unitlink::LinkLock lock(m_bLinkBusy);
    if (!lock.Acquired())
        return 0;
    platform::SerialPort& port = *m_hPort;
    UseTransactTimeouts(m_timeouts);
    if (!port.SetTimeouts(m_timeouts))
        return 0;

    platform::Clock& clock = platform::AppClock();
    std::uint32_t reference = clock.TickCount();
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // A retry waits as the other exchanges' do: what made the attempt
        // before it fail (the reply to a live poll still coming in, say) has
        // ended by then, and the purge drops all of it.
        if (attempt > 0)
            unitlink::WaitPast(reference, unitlink::kPacingMs);
        if (RunCancelled())
            return 0;
        reference = clock.TickCount();
        port.Purge();
        if (!unitlink::WriteAll(port, request, 3)) {
            m_linkFault = LinkFault::PortFailed;
            continue;
        }
        const ReplyOutcome outcome = ReceiveReply(port, m_timeouts, request[0], kBlockEchoReads,
                                                  kBlockLength, m_abBlock, kBlockBytes);
        m_linkFault = outcome.fault;
        if (outcome.result == kDone)
            return 1;
    }
    return 0;
}

int CQVCOMDoc::SendFrame(int count, int flag) {
    if (count < 1 || count > static_cast<int>(sizeof m_abFrame)) {
        m_linkFault = LinkFault::PortFailed;
        return 0;
    }
    return SendFrame(std::span<const std::uint8_t>(m_abFrame, static_cast<std::size_t>(count)),
                     flag);
}

int CQVCOMDoc::SendFrame(std::span<const std::uint8_t> frame, int flag) {
    m_linkFault = LinkFault::PortFailed;
    if (!m_hPort || frame.empty() || frame.size() > sizeof m_abFrame)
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
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // The flag lets the blocks of one map follow each other without a pause.
        if (attempt > 0 || flag == 0)
            unitlink::WaitPast(reference, unitlink::kPacingMs);
        if (RunCancelled())
            return 0;
        reference = clock.TickCount();
        // Drops a late acknowledge of an earlier attempt, so that it is not taken for this one's.
        port.Purge();
        if (!unitlink::WriteAll(port, frame.data(), frame.size())) {
            m_linkFault = LinkFault::PortFailed;
            continue;
        }
        m_linkFault = unitlink::AwaitAck(port, m_timeouts, kAckSearchReads);
        if (m_linkFault == LinkFault::None)
            return 1;
    }
    return 0;
}
