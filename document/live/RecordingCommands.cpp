// Start, Stop and Pause of a live recording, and the test-pattern samples.

#include "document/AppMessage.h"
#include "document/QVCOMDoc.h"
#include "document/ViewEvents.h"
#include "document/live/NoAnswerNotice.h"
#include "platform/view.h"
#include "resources/MonitorTexts.h"

namespace {

constexpr int kTestStep = 10;
constexpr int kAnalogRange = 1024;  // 10-bit inputs

// Calls one ViewEvents member on the views that implement the interface; the others are passed
// over.
void TellViews(const std::vector<platform::View*>& views, void (ViewEvents::*event)()) {
    for (platform::View* view : views) {
        if (auto* events = dynamic_cast<ViewEvents*>(view))
            (events->*event)();
    }
}

}  // namespace

void CQVCOMDoc::OnMonitorStart(int) {
    if (OperatingMode() != ModeOnline)
        return;
    // Without the record's layout no poll runs: recording would stand still unseen.
    if (m_wRecordLen == 0) {
        ShowAppMessage(InCurrentLanguage(monitortext::kNoLiveData));
        return;
    }
    // Zeroed before the views are told, so their handlers already find an empty recording.
    m_nSampleIndex = 0;
    m_nLiveCount = 0;
    TellViews(Views(), &ViewEvents::OnRecordingStarted);
    UpdateAllViews(nullptr, 0);
    // These two flags are what the OnUpdate handlers below read: Start goes grey and Stop becomes
    // available until OnMonitorStop swaps them back.
    m_bStartEnabled = 0;
    m_bStopEnabled = 1;
    m_bSampling = 1;
    // Each test channel starts ten above the one before, which keeps the traces apart: channel 3
    // begins at 30 and its next sample is 40.
    for (int k = 0; k < static_cast<int>(m_anTestValue.size()); ++k)
        m_anTestValue[k] = k * kTestStep;
    for (int k = 0; k < kAnalogInputs; ++k)
        m_anTestAnalog[k] = k * kTestStep;
}

void CQVCOMDoc::OnMonitorStop(int) {
    if (OperatingMode() != ModeOnline)
        return;
    m_bSampling = 0;
    m_bPaused = 0;
    m_bStartEnabled = 1;
    m_bStopEnabled = 0;
    // The write index is also the number of samples taken: stopping at index 250 leaves samples 0
    // to 249, for display and for saving alike.
    m_nSaveSamples = m_nSampleIndex;
    m_nSampleCount = m_nSampleIndex;
    // Puts the pane text back at once instead of leaving it to a later poll.
    ClearNoAnswerNotice(*this);
    UpdateAllViews(nullptr, 0);
}

void CQVCOMDoc::OnMonitorPause(int) {
    if (OperatingMode() != ModeOnline)
        return;
    // The index stays: resuming records on where the pause began.
    if (m_bSampling == 1) {
        m_bPaused = 1;
        m_bSampling = 0;
        TellViews(Views(), &ViewEvents::OnRecordingPaused);
    } else {
        m_bSampling = 1;
        m_bPaused = 0;
        UpdateAllViews(nullptr, 0);
    }
}

void CQVCOMDoc::OnUpdateMonitorStart(platform::CommandUi& ui) {
    // The sensor display polls in place of the monitor, so recording cannot be started or stopped
    // while it is open.
    ui.Enable(OperatingMode() == ModeOnline && m_bSensorPolling != 1 && m_bStartEnabled != 0);
}

void CQVCOMDoc::OnUpdateMonitorStop(platform::CommandUi& ui) {
    ui.Enable(OperatingMode() == ModeOnline && m_bSensorPolling != 1 && m_bStopEnabled != 0);
}

void CQVCOMDoc::MakeTestSample(int n) {
    if (n < 0 || n >= kSampleSlots)
        return;
    for (int k = 0; k < static_cast<int>(m_anTestValue.size()); ++k) {
        // The running value has no upper limit here, unlike the analog one below; the sample keeps
        // its low 16 bits.
        m_awSample[k][n] = static_cast<std::uint16_t>(m_anTestValue[k]);
        m_anTestValue[k] += kTestStep;
    }
    for (int k = 0; k < kAnalogInputs; ++k) {
        m_awAnalogSample[k][n] = static_cast<std::uint16_t>(m_anTestAnalog[k]);
        m_anTestAnalog[k] += kTestStep;
        // Analog values are multiples of ten, so the last one stored is 1020: the step to 1030
        // passes the 10-bit range and the ramp starts again at 0.
        if (m_anTestAnalog[k] >= kAnalogRange)
            m_anTestAnalog[k] = 0;
    }
}
