// The unit's password: asked for at connect time, and set by the Password
// Setting command. What the unit sends is compared and wiped, never kept.

#include <algorithm>
#include <cstdint>

#include "document/AppMessage.h"
#include "document/QVCOMDoc.h"
#include "document/link/FrameCodec.h"
#include "document/link/LinkIo.h"
#include "document/link/PasswordDlg.h"
#include "document/link/PasswordRules.h"
#include "document/link/SecureClear.h"
#include "document/link/TransferRun.h"
#include "resources/ConnectTexts.h"
#include "resources/TransferStepTexts.h"

namespace {

constexpr std::uint8_t kPasswordRequest[3] = {0xAD, 0x02, 0x50};
constexpr std::uint8_t kPasswordCommand = 0xAD;
constexpr std::uint8_t kPasswordLengthByte = 0x0A;
constexpr int kPasswordFrameBytes = 11;
constexpr int kEntries = 3;
constexpr int kSendAttempts = 3;
constexpr int kAckSearchReads = 50;

// Reads bounded by the time-outs the last exchange left: with none at all a
// silent unit would hold the program for good, so the frame sender's apply.
bool EnsureBoundedReads(CQVCOMDoc& doc) {
    platform::SerialTimeouts& timeouts = doc.m_timeouts;
    if (timeouts.readTotalMultiplier != 0 || timeouts.readTotalConstant != 0 ||
        timeouts.HasIntervalLimit()) {
        return true;
    }
    timeouts.readTotalMultiplier = 16;
    timeouts.readTotalConstant = 16;
    return doc.m_hPort->SetTimeouts(timeouts);
}

// One attempt: the frame out, then the acknowledge F2 02 0B anywhere in the
// attempt's window. None when it came, else why not.
LinkFault SendPasswordOnce(CQVCOMDoc& doc, const std::uint8_t (&frame)[kPasswordFrameBytes]) {
    platform::SerialPort& port = *doc.m_hPort;
    // Drops a late acknowledge of an earlier attempt, so that it is not taken for this one's.
    port.Purge();
    if (!unitlink::WriteAll(port, frame, sizeof frame))
        return LinkFault::PortFailed;
    return unitlink::AwaitAck(port, doc.m_timeouts, kAckSearchReads);
}

// 1 when the unit acknowledged the password; otherwise 0, with the cause in
// m_linkFault. A Cancel of the run makes no attempt more.
int SendPassword(CQVCOMDoc& doc, const UnitPassword& password) {
    doc.m_linkFault = LinkFault::PortFailed;
    if (!doc.m_hPort)
        return 0;
    unitlink::LinkLock lock(doc.m_bLinkBusy);
    if (!lock.Acquired() || !EnsureBoundedReads(doc))
        return 0;
    std::uint8_t frame[kPasswordFrameBytes] = {kPasswordCommand, kPasswordLengthByte};
    std::copy(password.begin(), password.end(), frame + 2);
    unitlink::Seal(frame);
    for (int attempt = 0;
         attempt < kSendAttempts && doc.m_linkFault != LinkFault::None && !doc.RunCancelled();
         ++attempt) {
        doc.m_linkFault = SendPasswordOnce(doc, frame);
    }
    SecureClear(frame, sizeof frame);
    return doc.m_linkFault == LinkFault::None ? 1 : 0;
}

// The new password as a run of its own: a unit that does not answer keeps
// the user under the progress dialog with Cancel, and one message says that
// the send failed and why.
void StorePassword(CQVCOMDoc& doc, const UnitPassword& password) {
    TransferRun run(doc);
    run.BeginStep(InCurrentLanguage(steptext::kPassword));
    if (ExchangeBlock(doc, [&doc, &password] { return SendPassword(doc, password); }) != 1)
        ShowBlockFailure(doc, InCurrentLanguage(connecttext::kPasswordSendFailed));
}

}  // namespace

int CQVCOMDoc::CheckUnitPassword() {
    m_bSampling = 0;
    if (AskUnitPassword() != 1)
        return 0;
    m_bSampling = 1;
    return 1;
}

int CQVCOMDoc::AskUnitPassword() {
    std::copy(std::begin(kPasswordRequest), std::end(kPasswordRequest), m_abRequest);
    const int result = Request(static_cast<int>(kPasswordLength) + 1, kPasswordLengthByte);
    UnitPassword password{};
    if (result == 1)
        std::copy_n(m_abFrame, kPasswordLength, password.begin());
    // The reply buffer is shared with every later exchange; the password leaves it now.
    SecureClear(m_abFrame, kPasswordLength + 1);
    if (result != 1) {
        // Within the run of the connect or the command: its one message.
        EndRunWithMessage(*this, InCurrentLanguage(connecttext::kPasswordNotReadable));
        return 0;
    }
    int allowed = IsNoPassword(password) ? 1 : 0;
    for (int entry = 0; entry < kEntries && !allowed; ++entry) {
        CPasswordDlg dialog;
        if (dialog.DoModal() != platform::kIdOk)
            break;  // the user gave up: no message
        if (PasswordEntryMatches(dialog.m_strPassword, password)) {
            allowed = 1;
        } else {
            ShowAppMessage(InCurrentLanguage(connecttext::kWrongPassword));
        }
    }
    SecureClear(password.data(), password.size());
    return allowed;
}

void CQVCOMDoc::OnPasswordSetting(int) {
    if (OperatingMode() != ModeOnline)
        return;
    // The live poll stays off the link while the dialog and the send run.
    const bool wasSampling = m_bSampling == 1;
    m_bSampling = 0;
    m_bPollAllowed = 0;
    {
        CPasswordDlg dialog;
        if (dialog.DoModal() == platform::kIdOk) {
            std::optional<UnitPassword> password = PasswordToStore(dialog.m_strPassword);
            if (!password) {
                ShowAppMessage(InCurrentLanguage(connecttext::kBadPasswordEntry));
            } else {
                StorePassword(*this, *password);
                SecureClear(password->data(), password->size());
            }
        }
    }
    if (wasSampling)
        m_bSampling = 1;
    m_bPollAllowed = 1;
    // The exchange dropped the reply the live poll waits for: ask again.
    SendMonitorRequest();
}

void CQVCOMDoc::OnUpdatePasswordSetting(platform::CommandUi& ui) {
    ui.Enable(OperatingMode() == ModeOnline && m_bSensorPolling == 0);
}
