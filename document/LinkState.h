#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/serial_port.h"

// The serial link to the unit: the port, its settings and the buffers of one exchange.
struct LinkState {
    int m_bPollAllowed = 0;
    platform::SerialTimeouts m_timeouts;
    std::string m_strPortName;
    platform::LineSettings m_dcb;
    std::unique_ptr<platform::SerialPort> m_hPort;
    std::uint32_t m_dwPortError = 0;
    int m_bPortOpen = 0;
    std::uint8_t m_abRequest[3] = {};
    std::uint8_t m_abFrame[117] = {};
    std::uint8_t m_abBlock[101] = {};
    bool m_bLinkBusy = false;  // an exchange is in progress; others are refused
    // The last Transact, ReadBlock or SendFrame failed without one byte from the unit.
    bool m_bUnitSilent = false;
    // Transfer runs in progress (document/link/TransferRun.h), and whether the
    // current one met a unit that stopped answering.
    int m_nTransferRuns = 0;
    bool m_bUnitLost = false;
};
