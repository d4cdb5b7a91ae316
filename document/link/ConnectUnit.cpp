// The connect sequence of the online mode: port, identification, password,
// monitor settings, map axes, monitor layout, analog filter levels, labels.
// After the port it is one transfer run: a unit that answers slowly shows
// progress, and Cancel ends the connect. A failed read of an axis set costs
// only that set: its message is shown, the set stays marked unread, and the
// connect goes on, so the session keeps its live data and labels.

#include <cstdint>

#include "document/AppState.h"
#include "document/QVCOMDoc.h"
#include "document/link/TransferRun.h"
#include "platform/toolkit.h"
#include "resources/TransferStepTexts.h"

namespace {

// What the unit tells once it has let the user in. False when the user cancelled.
bool ReadWhatTheUnitTells(CQVCOMDoc& doc, TransferRun& run) {
    doc.m_bSampling = 0;
    doc.m_wExtInput = 0;
    doc.LoadMonitorSettings();
    run.BeginStep(InCurrentLanguage(steptext::kAxes));
    {
        const RunGoesOnPastFailures eachSetAlone(doc);
        doc.ReadMapAxes();
    }
    run.BeginStep(InCurrentLanguage(steptext::kMonitorLayout));
    std::uint16_t extInput = 0;
    doc.m_wRecordLen = run.Ended() ? 0 : doc.DetectMonitorLayout(extInput);
    doc.m_wExtInput = extInput;
    if (doc.m_wExtInput == 1) {
        doc.LoadAnalogChannelTypes();
        doc.SendAnalogFilterLevels();
    }
    run.BeginStep(InCurrentLanguage(steptext::kSensorLabels));
    doc.m_nAuxPollId = run.Ended() ? 0 : doc.ReadUnitLabels();
    return !run.Cancelled();
}

}  // namespace

int CQVCOMDoc::ConnectUnit() {
    platform::WaitCursor wait;
    m_bPortOpen = OpenPort(ReadComPortName());
    if (m_bPortOpen != 1)
        return 0;
    ResetExtendedSettings();
    m_bPollResend = 0;
    // The user waits with the main window in view.
    if (App())
        App()->ShowMainWindow();
    TransferRun run(*this);
    run.BeginStep(InCurrentLanguage(steptext::kIdentification));
    // The failing step has said why, a cancel says nothing; the port goes back to the system.
    if (IdentifyUnit() != 1 || CheckUnitPassword() != 1 || run.Ended() ||
        !ReadWhatTheUnitTells(*this, run)) {
        m_hPort.reset();
        return 0;
    }
    m_nSampleIndex = 0;
    m_nLiveCount = 0;
    m_nPollPhase = 0;
    m_nAuxPollPhase = 0;
    m_bSensorPolling = 0;
    // The map view's first draw reads every block of this connection.
    m_bDownloadDone = 1;
    return 1;
}
