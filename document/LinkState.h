#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/progress.h"
#include "platform/serial_port.h"

// Why an exchange with the unit failed.
enum class LinkFault {
    None,
    NoAnswer,     // not one byte from the unit in the whole window of any attempt
    BadChecksum,  // a whole reply whose checksum is wrong
    BadReply,     // stray bytes, a wrong length byte, a short reply, no acknowledge
    PortFailed,   // a read or write of the port failed
};

// A transfer run of many blocks: whether it has ended early, why, and the
// message text of the block it ended at.
struct RunState {
    bool ended = false;
    bool cancelled = false;  // by the user
    LinkFault fault = LinkFault::None;
    std::string failedBlock;  // the failed block's own text, when it has one
    std::string refusal;      // the message of a block refused before it reached the line
    std::string note;         // what the run's one message ends with
    int steps = 0;            // steps of the run, and the one under way
    int step = 0;
    // A run of sends that counted its blocks first: its progress goes by
    // block, and its cancel says how many reached the unit.
    bool counting = false;  // the sends only count their blocks: nothing goes on the line
    bool counted = false;
    int blocks = 0;             // the blocks counted
    int block = 0;              // the block under way
    int blocksSent = 0;         // the blocks the unit took (acknowledged)
    bool tellsReached = false;  // its failure message says how many blocks reached the unit
    std::string stepName;
    platform::ProgressDialog* progress = nullptr;  // the outermost run's
    // Blocks fail on their own (RunGoesOnPastFailures): a failure ends
    // neither the run nor the blocks after it. The cause of the failure
    // whose message is still to be shown.
    bool goesOn = false;
    std::optional<LinkFault> failureToShow;
};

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
    // Why the last Transact, ReadBlock or SendFrame failed (None after a success).
    LinkFault m_linkFault = LinkFault::None;
    // Transfer runs in progress (document/link/TransferRun.h) and how the
    // outermost one stands.
    int m_nTransferRuns = 0;
    RunState m_run;

    // Exchanges of the live polls wait while another exchange or a transfer run has the link.
    bool LinkInUse() const { return m_bLinkBusy || m_nTransferRuns > 0; }
    // The user cancelled the transfer run: an exchange makes no attempt more.
    bool RunCancelled() const { return m_nTransferRuns > 0 && m_run.cancelled; }
};
