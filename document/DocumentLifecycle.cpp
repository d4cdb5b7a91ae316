// How a document comes into being in each operating mode, its title, what
// happens when it closes, and how its page histories start again when its
// data are replaced.

#include <span>
#include <utility>

#include "document/AppMessage.h"
#include "document/QVCOMDoc.h"
#include "resources/CommandIds.h"
#include "resources/DocTexts.h"

namespace {

// What every open of a log or settings file ends with.
void FinishFileOpen(CQVCOMDoc& doc) {
    doc.m_nSampleIndex = 0;
    // A log that carries its own graph settings keeps them.
    if (!doc.m_bLogHasSettings)
        doc.LoadMonitorSettings();
}

}  // namespace

bool CQVCOMDoc::OnNewDocument() {
    if (!Document::OnNewDocument())
        return false;
    ResetSession();
    if (OperatingMode() != ModeOnline) {
        m_nOpenCancelled = 0;
        OnCommand(cmdid::kOpen);
        if (m_nOpenCancelled == 1)
            return false;
        FinishFileOpen(*this);
    } else if (ConnectUnit() != 1) {
        return false;
    }
    m_nTraceNameState = 1;
    return true;
}

bool CQVCOMDoc::OnOpenDocument(const std::string& path) {
    if (!Document::OnOpenDocument(path))
        return false;
    ResetSession();
    // Nothing is opened by name online.
    if (OperatingMode() == ModeOnline)
        return false;
    m_strOpenPath = path;
    // A file that is refused has said why; it is never shown as an empty document.
    if (OperatingMode() == ModeLogFile)
        m_nOpenCancelled = OpenLogFile();
    else
        OpenSettingFile();
    if (m_nOpenCancelled == 1)
        return false;
    FinishFileOpen(*this);
    m_nTraceNameState = 1;
    return true;
}

void CQVCOMDoc::ForgetPageHistories() {
    const auto one = [](PageHistory& history) { return std::span<PageHistory>(&history, 1); };
    // The maps', then the setting pages' histories.
    const std::span<PageHistory> histories[] = {
        m_mapHistory,
        one(m_revHistory),
        m_fuelHistory,
        m_fuelExtHistory,
        m_shiftHistory,
        m_ignitionHistory,
        one(m_ignitionExtHistory),
        one(m_idleIgnitionTimingHistory),
        m_airFlowHistory,
        one(m_sltDutyHistory),
        one(m_pressureReadTimingHistory),
        one(m_waterTempRevHistory),
        one(m_idleDHistory),
        m_loadHistory,
    };
    for (std::span<PageHistory> run : histories) {
        for (PageHistory& history : run)
            history.Forget();
    }
}

void CQVCOMDoc::SetTitle(const std::string&) {
    switch (OperatingMode()) {
        case ModeLogFile:
            Document::SetTitle(InCurrentLanguage(doctext::kModeLogFileTitle));
            break;
        case ModeSettingFile:
            Document::SetTitle(InCurrentLanguage(doctext::kModeSettingFileTitle));
            break;
        default:
            Document::SetTitle(m_strEngineCode);
            break;
    }
}

bool CQVCOMDoc::SaveModified() {
    const int mode = OperatingMode();
    if (m_bDataShown != 1 || (mode != ModeOnline && mode != ModeSettingFile))
        return true;
    // A recording still running (or paused) ends as Stop ends it: the save
    // writes the samples Stop counts, so what was recorded since Start would
    // otherwise be lost.
    if (mode == ModeOnline && m_bStopEnabled == 1)
        OnMonitorStop();
    // Nothing polls or records while the question and the save run; the
    // document stays as it was whether it then closes or not.
    const int pollAllowed = std::exchange(m_bPollAllowed, 0);
    const int sampling = std::exchange(m_bSampling, 0);
    const bool canClose = ShowAppMessage(InCurrentLanguage(doctext::kSaveQuestion),
                                         platform::mb::kYesNo) != platform::kIdYes ||
                          SaveToChosenFile();
    m_bSampling = sampling;
    m_bPollAllowed = pollAllowed;
    return canClose;
}

// The save question was asked before (SaveModified): from here on the
// document goes.
void CQVCOMDoc::OnCloseDocument() {
    if (IsClosing())
        return;
    m_bPollAllowed = 0;
    // The port goes with the document, whether or not a view ever drew it.
    m_hPort.reset();
    m_bPortOpen = 0;
    if (m_bDataShown == 1)
        SaveMarkedChannel();
    Document::OnCloseDocument();
}
