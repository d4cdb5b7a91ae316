// The live poll: one timer tick reads the monitor record the previous tick
// asked for, stores it and asks for the next one, so one request is always
// outstanding and no tick waits for the unit.

#include <algorithm>
#include <array>
#include <span>

#include "document/AppState.h"
#include "document/QVCOMDoc.h"
#include "document/link/LinkIo.h"
#include "document/link/QueuedReply.h"
#include "document/live/MonitorRecord.h"
#include "document/live/NoAnswerNotice.h"

namespace {

constexpr std::uint32_t kPollReadMs = 256;
constexpr std::size_t kReplyBufferSize = 100;  // record bytes and checksum
constexpr int kGatherReads = 10;

enum class Reply {
    NotQueued,    // the reply has not arrived yet
    Short,        // part of a reply waits: too little for the record
    Garbled,      // no echo of the command, or a failed read
    WrongLength,  // a reply of another layout: nothing to store
    ReadFailed,   // a read of the record failed
    Incomplete,   // the record did not arrive in ten reads
    Complete,
};

struct MonitorReply {
    std::array<std::uint8_t, kReplyBufferSize> bytes{};  // the record, then its checksum
    bool checksumOk = false;
};

// Reads a reply whose bytes are already queued: echo, length byte, record
// and checksum. Reads only what waits, so the tick never blocks on the unit.
Reply ReceiveReply(platform::SerialPort& port, std::uint8_t command, int length,
                   MonitorReply& reply) {
    std::uint32_t queued = 0;
    if (!port.QueuedInput(queued) || queued == 0)
        return Reply::NotQueued;
    if (queued < static_cast<std::uint32_t>(length) + 2)
        return Reply::Short;
    switch (unitlink::ReadQueuedReply(port, command, static_cast<std::uint8_t>(length + 2),
                                      reply.bytes, kGatherReads)) {
        case unitlink::QueuedReply::Garbled:
            return Reply::Garbled;
        case unitlink::QueuedReply::WrongLength:
            return Reply::WrongLength;
        case unitlink::QueuedReply::ReadFailed:
            return Reply::ReadFailed;
        case unitlink::QueuedReply::Incomplete:
            return Reply::Incomplete;
        case unitlink::QueuedReply::BadChecksum:
            reply.checksumOk = false;
            return Reply::Complete;
        case unitlink::QueuedReply::Complete:
            break;
    }
    reply.checksumOk = true;
    return Reply::Complete;
}

// Only a record that passed every check is an answer the user sees; bytes
// that failed one tell that the unit answers with replies we cannot use.
PollAnswer AnswerOf(Reply outcome, const MonitorReply& reply) {
    switch (outcome) {
        case Reply::NotQueued:
        case Reply::ReadFailed:
            return PollAnswer::Nothing;
        case Reply::Complete:
            return reply.checksumOk ? PollAnswer::Valid : PollAnswer::Rejected;
        case Reply::Short:
        case Reply::Garbled:
        case Reply::WrongLength:
        case Reply::Incomplete:
            break;
    }
    return PollAnswer::Rejected;
}

std::uint16_t WordAt(const MonitorReply& reply, int offset) {
    return static_cast<std::uint16_t>(reply.bytes[offset] | reply.bytes[offset + 1] << 8);
}

}  // namespace

void CQVCOMDoc::PollMonitor() {
    const int length = m_wRecordLen;
    if (length == 0)
        return;
    if (OperatingMode() != ModeOnline) {
        m_bLiveDataSeen = 1;
        return;
    }
    // While another exchange holds the link this tick passes; the next one reads.
    // The sensor display's poll has the link while it is open.
    if (!m_hPort || m_bSensorPolling == 1)
        return;
    if (LinkInUse()) {
        NotePollHeldOff(*this);
        return;
    }
    platform::SerialPort& port = *m_hPort;
    if (port.GetTimeouts(m_timeouts)) {
        m_timeouts.readTotalMultiplier = kPollReadMs;
        m_timeouts.readTotalConstant = kPollReadMs;
        port.SetTimeouts(m_timeouts);
    }
    if (m_nPollPhase == 0) {
        if (SendMonitorRequest())
            m_nPollPhase = 1;
        return;
    }

    MonitorReply reply;
    Reply outcome;
    {
        unitlink::LinkLock lock(m_bLinkBusy);
        outcome = ReceiveReply(port, GetMonitorCommand(), length, reply);
    }
    NotePollAnswer(*this, AnswerOf(outcome, reply));
    switch (outcome) {
        case Reply::NotQueued:
        case Reply::Short:
            // The first tick without the reply waits, the second asks again.
            if (m_bPollResend == 0) {
                m_bPollResend = 1;
            } else {
                m_bPollResend = 0;
                SendMonitorRequest();
            }
            port.Purge();
            return;
        case Reply::Garbled:
        case Reply::Incomplete:
            m_bPollResend = 1;
            port.Purge();
            return;
        case Reply::ReadFailed:
            m_bPollResend = 1;
            return;
        case Reply::WrongLength:
            break;
        case Reply::Complete: {
            port.Purge();
            // A full store takes nothing more until Start empties it.
            if (m_nSampleIndex < 0 || m_nSampleIndex >= kMaxSamples)
                return;
            if (!reply.checksumOk) {
                m_bPollResend = 1;
                return;
            }
            const int index = m_nSampleIndex;
            const MonitorRecordLayout layout = LayoutOfRecord(length, m_wExtInput == 1);
            for (int k = 0; k < layout.channelWords; ++k)
                m_awSample[k][index] = WordAt(reply, 2 * k);
            if (layout.analogOffset >= 0) {
                for (int k = 0; k < kAnalogInputs; ++k)
                    m_awAnalogSample[k][index] = WordAt(reply, layout.analogOffset + 2 * k);
            }
            const AppState* app = App();
            if (app && app->m_bFmapViewOpen == 1)
                RefreshLiveViews();
            if (m_bSampling == 1) {
                ++m_nSampleIndex;
                if (m_nSampleIndex == kMaxSamples) {
                    m_bSampling = 0;
                    OnMonitorStop();
                    return;
                }
                m_bPollResend = 0;
            }
            break;
        }
    }

    if (!SendMonitorRequest()) {
        m_bPollResend = 1;
        // The views had their turn: the port is looked up again.
        if (m_hPort)
            m_hPort->Purge();
        return;
    }
    if (m_nSampleIndex > m_nLiveCount && m_nSampleIndex > 0) {
        ShowSample(m_nLiveCount);
        ++m_nLiveCount;
    }
    m_bLiveDataSeen = 1;
}
