// The run state a document starts from, whichever way it is opened.

#include "document/AppState.h"
#include "document/QVCOMDoc.h"

namespace {

constexpr std::array<int, kAnalogInputs> kInitialAnalogSensors = {0, 1, 2, 3};

}  // namespace

void CQVCOMDoc::ResetSession() {
    m_bStartEnabled = 1;
    m_bStopEnabled = 0;
    m_anAnalogSensor = kInitialAnalogSensors;
    m_bSendInhibit = 0;
    m_nBoostUnit = 0;
    m_bPaused = 0;
    m_bPortOpen = 0;
    if (AppState* app = App())
        app->ClearFlagsOfClosedViews(*this);
    ReadDisplayFont();
}
