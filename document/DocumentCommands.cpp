// The document's commands and their update handlers.

#include "document/QVCOMDoc.h"
#include "platform/command.h"
#include "resources/CommandIds.h"

namespace {

using Entry = platform::CommandEntry<CQVCOMDoc>;

const Entry kDocumentCommands[] = {
    {cmdid::kFont, cmdid::kFont, &CQVCOMDoc::OnFontSetting, nullptr},
    {cmdid::kInitialization, cmdid::kInitialization, &CQVCOMDoc::OnInitialization,
     &CQVCOMDoc::OnUpdateInitialization},
    {cmdid::kPasswordSetting, cmdid::kPasswordSetting, &CQVCOMDoc::OnPasswordSetting,
     &CQVCOMDoc::OnUpdatePasswordSetting},
    {cmdid::kEngineCodeChange, cmdid::kEngineCodeChange, &CQVCOMDoc::OnEngineCodeChange,
     &CQVCOMDoc::OnUpdateInitialization},
    // Graph and scale settings change what a running poll draws: one rule for both.
    {cmdid::kGraphSetting, cmdid::kGraphSetting, &CQVCOMDoc::OnGraphSetting,
     &CQVCOMDoc::OnUpdateScaleSetting},
    {cmdid::kMonitorStart, cmdid::kMonitorStart, &CQVCOMDoc::OnMonitorStart,
     &CQVCOMDoc::OnUpdateMonitorStart},
    {cmdid::kMonitorStop, cmdid::kMonitorStop, &CQVCOMDoc::OnMonitorStop,
     &CQVCOMDoc::OnUpdateMonitorStop},
    {cmdid::kMonitorPause, cmdid::kMonitorPause, &CQVCOMDoc::OnMonitorPause,
     &CQVCOMDoc::OnUpdateMonitorStop},
    {cmdid::kTextOut, cmdid::kTextOut, &CQVCOMDoc::OnTextOut, nullptr},
    {cmdid::kScale, cmdid::kScale, &CQVCOMDoc::OnScaleSetting, &CQVCOMDoc::OnUpdateScaleSetting},
    {cmdid::kOpen, cmdid::kOpen, &CQVCOMDoc::OnFileOpen, nullptr},
    // Enabled unless the active view disables it.
    {cmdid::kSave, cmdid::kSave, &CQVCOMDoc::OnFileSave, nullptr},
    {cmdid::kQvTransmit, cmdid::kQvTransmit, &CQVCOMDoc::OnTransmit, &CQVCOMDoc::OnUpdateTransmit},
    {cmdid::kCardSetting, cmdid::kCardSetting, &CQVCOMDoc::OnCardSetting,
     &CQVCOMDoc::OnUpdateCardSetting},
    {cmdid::kAnalogFilter, cmdid::kAnalogFilter, &CQVCOMDoc::OnAnalogFilter,
     &CQVCOMDoc::OnUpdateAnalogFilter},
    {cmdid::kAnalogChannel, cmdid::kAnalogChannel, &CQVCOMDoc::OnAnalogChannelSetting, nullptr},
    {cmdid::kCardDrive, cmdid::kCardDrive, &CQVCOMDoc::OnCardDriveSetting, nullptr},
};

}  // namespace

bool CQVCOMDoc::OnCommand(int id) {
    return platform::DispatchCommand(*this, kDocumentCommands, id) || Document::OnCommand(id);
}

bool CQVCOMDoc::OnUpdateCommand(platform::CommandUi& ui) {
    return platform::DispatchUpdate(*this, kDocumentCommands, ui);
}

bool CQVCOMDoc::HasCommandHandler(int id) const {
    return platform::TableHasHandler(kDocumentCommands, id) || Document::HasCommandHandler(id);
}

void CQVCOMDoc::OnUpdateInitialization(platform::CommandUi& ui) {
    // Otherwise the command keeps the state its handler gives it.
    if (m_bSensorPolling == 1)
        ui.Enable(false);
}
