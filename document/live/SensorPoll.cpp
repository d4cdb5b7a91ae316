// The sensor display's poll: one timer tick reads the sensor words and
// switch bits the previous tick asked for and asks for the next ones, so one
// request is always outstanding and no tick waits for the unit. It replaces
// the monitor poll while the sensor display is open.

#include <array>
#include <cstdint>
#include <span>

#include "document/QVCOMDoc.h"
#include "document/link/FrameCodec.h"
#include "document/link/LinkIo.h"
#include "document/link/QueuedReply.h"
#include "document/live/NoAnswerNotice.h"

namespace {

constexpr std::uint32_t kPollReadMs = 256;
constexpr int kGatherReads = 10;

// One reply form: [id][length byte][data][checksum], length byte = data + 2.
struct SensorReply {
    std::uint8_t lengthByte;
    int sensorWords;                                        // first in the data, low byte first
    std::uint32_t (*switchBits)(const std::uint8_t* bits);  // the data after the sensor words
};

std::uint32_t SixteenSwitches(const std::uint8_t* b) {
    return static_cast<std::uint32_t>(b[0] | b[1] << 8);
}

// Switches 0-7 in the first byte, 8-11 in the low nibble of the second,
// 12-19 in the third, 20-23 in the low nibble of the fourth: the high
// nibbles carry no switch and must not spill into their neighbours.
std::uint32_t TwentyFourSwitches(const std::uint8_t* b) {
    return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1] & 0x0F) << 8 |
           static_cast<std::uint32_t>(b[2]) << 12 | static_cast<std::uint32_t>(b[3] & 0x0F) << 20;
}

constexpr SensorReply kReply20 = {0x14, 8, SixteenSwitches};
constexpr SensorReply kReply30 = {0x1E, 12, TwentyFourSwitches};

constexpr std::size_t kLongestRest = 0x1E - 1;  // data and checksum after the length byte

bool WriteRequest(platform::SerialPort& port, std::uint8_t id) {
    const unitlink::Request request = unitlink::RequestFor(id);
    return unitlink::WriteAll(port, request.data(), request.size());
}

void PollSensors(CQVCOMDoc& doc, const SensorReply& form) {
    // While another exchange or a transfer run holds the link this tick passes; the next one reads.
    if (doc.OperatingMode() != ModeOnline || !doc.m_hPort)
        return;
    if (doc.m_nTransferRuns > 0) {
        NotePollHeldOff(doc);
        return;
    }
    unitlink::LinkLock lock(doc.m_bLinkBusy);
    if (!lock.Acquired()) {
        NotePollHeldOff(doc);
        return;
    }
    platform::SerialPort& port = *doc.m_hPort;
    if (port.GetTimeouts(doc.m_timeouts)) {
        doc.m_timeouts.readTotalMultiplier = kPollReadMs;
        doc.m_timeouts.readTotalConstant = kPollReadMs;
        port.SetTimeouts(doc.m_timeouts);
    }
    const auto id = static_cast<std::uint8_t>(doc.m_nAuxPollId);
    if (doc.m_nAuxPollPhase == 0) {
        if (id == 0)
            return;
        port.Purge();
        if (WriteRequest(port, id))
            doc.m_nAuxPollPhase = 1;
        return;
    }

    std::uint32_t queued = 0;
    if (!port.QueuedInput(queued) || queued <= form.lengthByte) {
        // Part of a reply is a reply cut short.
        NotePollAnswer(doc, queued > 0 ? PollAnswer::Rejected : PollAnswer::Nothing);
        // The first tick without the reply waits, the second asks again.
        if (doc.m_bPollResend == 0) {
            doc.m_bPollResend = 1;
        } else {
            doc.m_bPollResend = 0;
            if (id != 0)
                WriteRequest(port, id);
        }
        return;
    }

    std::array<std::uint8_t, kLongestRest> rest{};
    using Reply = unitlink::QueuedReply;
    const Reply outcome = unitlink::ReadQueuedReply(port, id, form.lengthByte, rest, kGatherReads);
    // Only a reply that passed every check shows anything new.
    NotePollAnswer(doc, outcome == Reply::Complete     ? PollAnswer::Valid
                        : outcome == Reply::ReadFailed ? PollAnswer::Nothing
                                                       : PollAnswer::Rejected);
    switch (outcome) {
        case Reply::Garbled:
        case Reply::Incomplete:
            doc.m_bPollResend = 1;
            port.Purge();
            return;
        case Reply::ReadFailed:
            doc.m_bPollResend = 1;
            return;
        case Reply::WrongLength:
            break;
        case Reply::BadChecksum:
        case Reply::Complete:
            port.Purge();
            // A full sample store freezes the display until Start empties it.
            if (doc.m_nSampleIndex >= kMaxSamples)
                return;
            if (outcome == Reply::BadChecksum) {
                doc.m_bPollResend = 1;
                return;
            }
            for (int k = 0; k < form.sensorWords; ++k) {
                doc.m_awSensor[static_cast<std::size_t>(k)] =
                    static_cast<std::uint16_t>(rest[2 * k] | rest[2 * k + 1] << 8);
            }
            doc.m_dwSwitchBits = form.switchBits(rest.data() + 2 * form.sensorWords);
            break;
    }

    if (WriteRequest(port, id))
        doc.m_wSensorNew = 1;
    else
        doc.m_bPollResend = 1;
}

}  // namespace

void CQVCOMDoc::PollSensors20() {
    PollSensors(*this, kReply20);
}

void CQVCOMDoc::PollSensors30() {
    PollSensors(*this, kReply30);
}
