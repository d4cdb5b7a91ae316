// The external analog inputs at connect time: their sensor types from the
// option file, and the averaging level of each type sent to the unit.

#include <algorithm>
#include <array>

#include "document/QVCOMDoc.h"
#include "document/files/OptionFile.h"
#include "document/files/OptionFileLayout.h"
#include "document/link/FrameCodec.h"
#include "document/link/LinkIo.h"

namespace {

using Access = platform::BinaryFile::Access;

constexpr optfile::AnalogTypes kDefaultTypes = {0, 1, 2, 3};
// The types the option file may hold for AN1-AN4.
constexpr int kHighestStoredType = 15;

constexpr std::uint8_t kFilterCommand = 0xF8;
constexpr std::uint8_t kFilterLength = 0x06;
constexpr int kFilterFrameBytes = 7;
constexpr int kReplyRestBytes = 6;
constexpr int kAttempts = 3;
constexpr std::uint32_t kTimeoutPerByteMs = 256;
constexpr std::uint32_t kTimeoutConstantMs = 256;

bool IsStoredType(std::int32_t type) {
    return type >= 0 && type <= kHighestStoredType;
}

}  // namespace

int CQVCOMDoc::LoadAnalogChannelTypes() {
    OptionFileAccess file(*this, Access::ReadWrite);
    if (!file.IsOpen())
        return 0;
    optfile::AnalogTypesBytes bytes{};
    if (!file.Read(optfile::kAnalogTypesOffset, bytes)) {
        // A file from before the analog inputs: it ends with this record.
        optfile::AnalogTypes current{};
        std::copy(m_anAnalogSensor.begin(), m_anAnalogSensor.end(), current.begin());
        file.Write(optfile::kAnalogTypesOffset, optfile::EncodeAnalogTypes(current));
        return 1;
    }
    optfile::AnalogTypes types = optfile::DecodeAnalogTypes(bytes);
    if (!std::all_of(types.begin(), types.end(), IsStoredType)) {
        types = kDefaultTypes;
        file.Write(optfile::kAnalogTypesOffset, optfile::EncodeAnalogTypes(types));
    }
    std::copy(types.begin(), types.end(), m_anAnalogSensor.begin());
    return 1;
}

int CQVCOMDoc::SendAnalogFilterLevels() {
    std::array<std::uint8_t, optfile::kFilterLevelCount> levels{};
    {
        OptionFileAccess file(*this, Access::ReadWrite);
        if (!file.IsOpen())
            return 0;
        // Without the whole table there is no level to send.
        if (!file.Read(optfile::kFilterLevelsOffset, levels))
            return 0;
    }
    // A type that is no index of the table sends nothing rather than a wrong level.
    const bool typesValid = std::all_of(
        m_anAnalogSensor.begin(), m_anAnalogSensor.end(),
        [](int type) { return type >= 0 && type < static_cast<int>(optfile::kFilterLevelCount); });
    if (!typesValid || !m_hPort)
        return 0;

    unitlink::LinkLock lock(m_bLinkBusy);
    if (!lock.Acquired())
        return 0;
    platform::SerialPort& port = *m_hPort;
    m_timeouts.readTotalMultiplier = kTimeoutPerByteMs;
    m_timeouts.readTotalConstant = kTimeoutConstantMs;
    if (!port.SetTimeouts(m_timeouts))
        return 0;

    std::uint8_t frame[kFilterFrameBytes] = {kFilterCommand, kFilterLength};
    for (int i = 0; i < kAnalogInputs; ++i)
        frame[2 + i] = levels[static_cast<std::size_t>(m_anAnalogSensor[i])];
    unitlink::Seal(frame);

    int answered = 0;
    for (int attempt = 0; attempt < kAttempts && !answered; ++attempt) {
        port.Purge();
        std::uint8_t reply[kReplyRestBytes] = {};
        bool heard = false;
        // One byte, read within the port's time-out (the windows repaint meanwhile in a run).
        if (unitlink::WriteAll(port, frame, sizeof frame) &&
            unitlink::AwaitByte(port, m_timeouts, kFilterCommand, 1, heard) ==
                unitlink::Awaited::Found) {
            std::size_t got = 0;
            port.Read(reply, sizeof reply, got);  // the rest of the answer says nothing
            answered = 1;
        }
    }
    port.Purge();
    return answered;
}
