// How long the unit's live monitor sample is: one monitor request, answered
// by a reply whose length byte tells the layout of the sample.

#include <algorithm>
#include <cstdint>

#include "document/AppMessage.h"
#include "document/QVCOMDoc.h"
#include "document/channels/MonitorLayouts.h"
#include "document/link/LinkIo.h"
#include "document/link/QueuedInputWait.h"
#include "platform/text.h"
#include "resources/ConnectTexts.h"

namespace {

constexpr std::uint8_t kMonitorCommand = 0xF0;
constexpr std::uint8_t kShiftMonitorCommand = 0xFB;

constexpr std::uint32_t kProbeTimeoutPerByteMs = 256;
constexpr std::uint32_t kProbeTimeoutConstantMs = 256;
// The echo and length byte, then the rest of the sample (at most 254 bytes,
// about 150 ms at 19200 baud): each wait is bounded so.
constexpr std::uint32_t kProbeWaitMs = 2000;
constexpr std::uint32_t kHeaderBytes = 2;

bool UseProbeTimeouts(CQVCOMDoc& doc) {
    doc.m_timeouts.readTotalMultiplier = kProbeTimeoutPerByteMs;
    doc.m_timeouts.readTotalConstant = kProbeTimeoutConstantMs;
    return doc.m_hPort->SetTimeouts(doc.m_timeouts);
}

// Reads and drops the rest of the sample once it is there, then empties both queues.
void DropRestOfSample(platform::SerialPort& port, int lengthByte) {
    const int rest = lengthByte - 1;  // data and checksum
    if (rest > 0 && unitlink::WaitForQueuedInput(port, static_cast<std::uint32_t>(rest),
                                                 unitlink::QueueTarget::AtLeast, kProbeWaitMs)) {
        std::uint8_t dropped[256];
        std::size_t got = 0;
        port.Read(dropped, static_cast<std::size_t>(rest), got);
    }
    port.Purge();
}

// The probe for one monitor command; MonitorLength, 0 after the failure message.
std::uint16_t Probe(CQVCOMDoc& doc, std::uint8_t command, const LocalText& failure) {
    if (doc.OperatingMode() != ModeOnline || !doc.m_hPort || doc.m_bLinkBusy)
        return 0;
    const auto fail = [failure](int lengthByte) {
        ShowAppMessage(platform::Format(InCurrentLanguage(failure), lengthByte));
        return std::uint16_t{0};
    };
    if (!UseProbeTimeouts(doc))
        return fail(0);
    doc.m_hPort->Purge();
    if (doc.SendMonitorRequest() != 1)
        return 0;

    unitlink::LinkLock lock(doc.m_bLinkBusy);
    platform::SerialPort& port = *doc.m_hPort;
    std::uint8_t header[kHeaderBytes] = {};
    std::size_t got = 0;
    // Fewer than two bytes leave no length byte to go by.
    if (!unitlink::WaitForQueuedInput(port, kHeaderBytes, unitlink::QueueTarget::AtLeast,
                                      kProbeWaitMs) ||
        !port.Read(header, kHeaderBytes, got) || got != kHeaderBytes) {
        port.Purge();
        return fail(0);
    }
    const int lengthByte = header[1];
    const MonitorLayout* layout = FindMonitorLayout(command, lengthByte);
    std::uint16_t monitorLength = 0;
    if (layout == nullptr) {
        fail(lengthByte);
    } else {
        // The external inputs are shown through the conversion tables.
        if (layout->extInput == 1 && doc.LoadPhyTables() == 1)
            ShowAppMessage(InCurrentLanguage(connecttext::kNoPhyFiles));
        monitorLength = static_cast<std::uint16_t>(lengthByte - 2);
    }
    DropRestOfSample(port, lengthByte);
    return monitorLength;
}

}  // namespace

std::uint16_t CQVCOMDoc::ProbeMonitorReply() {
    return Probe(*this, kMonitorCommand, connecttext::kProbeFailed);
}

std::uint16_t CQVCOMDoc::ProbeMonitorReplyAT() {
    return Probe(*this, kShiftMonitorCommand, connecttext::kShiftProbeFailed);
}

std::uint16_t CQVCOMDoc::DetectMonitorLayout(std::uint16_t& extInput) {
    const std::uint8_t command = GetMonitorCommand();
    const std::uint16_t monitorLength =
        command == kShiftMonitorCommand ? ProbeMonitorReplyAT() : ProbeMonitorReply();
    const MonitorLayout* layout = FindMonitorLayout(command, monitorLength + 2);
    m_wExtraItems = layout ? layout->extraItems : 0;
    extInput = layout ? layout->extInput : 0;
    return layout ? monitorLength : 0;
}
