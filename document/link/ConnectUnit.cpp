// The connect sequence of the online mode: port, identification, password,
// monitor settings, map axes, monitor layout, analog filter levels, labels.

#include <cstdint>

#include "document/AppState.h"
#include "document/QVCOMDoc.h"
#include "platform/toolkit.h"

int CQVCOMDoc::ConnectUnit() {
    platform::WaitCursor wait;
    m_bPortOpen = OpenPort(ReadComPortName());
    if (m_bPortOpen != 1)
        return 0;
    ResetExtendedSettings();
    m_bPollResend = 0;
    // Identification takes seconds when the unit does not answer: the user
    // waits with the main window in view, under the wait cursor.
    if (App())
        App()->ShowMainWindow();
    // The failing step has said why; the port goes back to the system.
    if (IdentifyUnit() != 1 || CheckUnitPassword() != 1) {
        m_hPort.reset();
        return 0;
    }
    m_bSampling = 0;
    m_wExtInput = 0;
    LoadMonitorSettings();
    ReadMapAxes();
    std::uint16_t extInput = 0;
    m_wRecordLen = DetectMonitorLayout(extInput);
    m_wExtInput = extInput;
    if (m_wExtInput == 1) {
        LoadAnalogChannelTypes();
        SendAnalogFilterLevels();
    }
    m_nAuxPollId = ReadUnitLabels();
    m_nSampleIndex = 0;
    m_nLiveCount = 0;
    m_nPollPhase = 0;
    m_nAuxPollPhase = 0;
    m_bSensorPolling = 0;
    // The map view's first draw reads every block of this connection.
    m_bDownloadDone = 1;
    return 1;
}
