// The labels of the sensor display, which the unit supplies: 4-character
// sensor codes and 3-character switch codes. Which queries a unit answers
// depends on its label variant (m_aVariant index 27).

#include <array>
#include <cstdint>
#include <span>

#include "document/QVCOMDoc.h"
#include "document/link/LinkIo.h"
#include "document/link/QueuedInputWait.h"

namespace {

constexpr int kLabelVariant = 27;
constexpr int kWideLabels = 100;

constexpr std::uint32_t kTimeoutPerByteMs = 256;
constexpr std::uint32_t kTimeoutConstantMs = 256;
// The longest reply, 83 bytes, takes under 50 ms at 19200 baud.
constexpr std::uint32_t kReplyWaitMs = 1000;
constexpr std::size_t kLabelsStart = 2;  // after the command and length bytes

constexpr int kSensorPollId = 0xDE;
constexpr int kFallbackSensorPollId = 0x6A;

// A query and the whole reply it gets, command, length byte and checksum included.
struct LabelQuery {
    std::uint8_t request[3];
    std::size_t replyBytes;
    int sensorLabels;  // 4 characters each, first in the reply
    int switchLabels;  // 3 characters each, after them
};

constexpr LabelQuery kLabels = {{0xDD, 0x02, 0x20}, 83, 8, 16};
constexpr LabelQuery kFallbackLabels = {{0x69, 0x02, 0x94}, 83, 8, 16};
constexpr LabelQuery kWideSensorLabels = {{0xDD, 0x02, 0x20}, 51, 12, 0};
constexpr LabelQuery kWideSwitchLabels = {{0xEB, 0x02, 0x12}, 75, 0, 24};

constexpr std::size_t kLongestReply = 83;

// Label characters as received; a NUL would end the label early, so it shows as a blank.
template <std::size_t N>
void StoreLabel(std::array<char, N>& label, std::span<const std::uint8_t> characters) {
    for (std::size_t i = 0; i < characters.size(); ++i) {
        label[i] = characters[i] == 0 ? ' ' : static_cast<char>(characters[i]);
    }
    label[characters.size()] = '\0';
}

bool RunQuery(CQVCOMDoc& doc, const LabelQuery& query) {
    unitlink::LinkLock lock(doc.m_bLinkBusy);
    if (!lock.Acquired() || !doc.m_hPort)
        return false;
    platform::SerialPort& port = *doc.m_hPort;
    doc.m_timeouts.readTotalMultiplier = kTimeoutPerByteMs;
    doc.m_timeouts.readTotalConstant = kTimeoutConstantMs;
    if (!port.SetTimeouts(doc.m_timeouts))
        return false;
    port.Purge();
    if (!unitlink::WriteAll(port, query.request, sizeof query.request))
        return false;
    std::array<std::uint8_t, kLongestReply> reply{};
    std::size_t got = 0;
    // A reply of another length is another layout: its bytes are no labels.
    if (!unitlink::WaitForQueuedInput(port, static_cast<std::uint32_t>(query.replyBytes),
                                      unitlink::QueueTarget::Exactly, kReplyWaitMs) ||
        !port.Read(reply.data(), query.replyBytes, got) || got != query.replyBytes) {
        port.Purge();
        return false;
    }
    std::size_t at = kLabelsStart;
    for (int i = 0; i < query.sensorLabels; ++i, at += 4) {
        StoreLabel(doc.m_aszSensorCode[static_cast<std::size_t>(i)],
                   std::span(reply).subspan(at, 4));
    }
    for (int i = 0; i < query.switchLabels; ++i, at += 3) {
        StoreLabel(doc.m_aszSwitchCode[static_cast<std::size_t>(i)],
                   std::span(reply).subspan(at, 3));
    }
    port.Purge();
    return true;
}

}  // namespace

int CQVCOMDoc::ReadUnitLabels() {
    if (OperatingMode() != ModeOnline)
        return 0;
    if (m_aVariant[kLabelVariant] == kWideLabels) {
        return RunQuery(*this, kWideSensorLabels) && RunQuery(*this, kWideSwitchLabels)
                   ? kSensorPollId
                   : 0;
    }
    if (RunQuery(*this, kLabels))
        return kSensorPollId;
    if (RunQuery(*this, kFallbackLabels))
        return kFallbackSensorPollId;
    return 0;
}
