// The document's commands and their update handlers, then the ones the
// folders above it installed.

#include <span>

#include "document/AppState.h"
#include "document/QVCOMDoc.h"
#include "platform/command.h"
#include "resources/CommandIds.h"

namespace {

using Entry = platform::CommandEntry<CQVCOMDoc>;

// Pause shares Stop's update handler and the engine code change shares the initialization's, so
// changing either handler affects two commands at once.
const Entry kDocumentCommands[] = {
    {cmdid::kFont, cmdid::kFont, &CQVCOMDoc::OnFontSetting, nullptr},
    {cmdid::kInitialization, cmdid::kInitialization, &CQVCOMDoc::OnInitialization,
     &CQVCOMDoc::OnUpdateInitialization},
    {cmdid::kPasswordSetting, cmdid::kPasswordSetting, &CQVCOMDoc::OnPasswordSetting,
     &CQVCOMDoc::OnUpdatePasswordSetting},
    {cmdid::kEngineCodeChange, cmdid::kEngineCodeChange, &CQVCOMDoc::OnEngineCodeChange,
     &CQVCOMDoc::OnUpdateInitialization},
    {cmdid::kMonitorStart, cmdid::kMonitorStart, &CQVCOMDoc::OnMonitorStart,
     &CQVCOMDoc::OnUpdateMonitorStart},
    {cmdid::kMonitorStop, cmdid::kMonitorStop, &CQVCOMDoc::OnMonitorStop,
     &CQVCOMDoc::OnUpdateMonitorStop},
    {cmdid::kMonitorPause, cmdid::kMonitorPause, &CQVCOMDoc::OnMonitorPause,
     &CQVCOMDoc::OnUpdateMonitorStop},
    {cmdid::kTextOut, cmdid::kTextOut, &CQVCOMDoc::OnTextOut, nullptr},
    {cmdid::kOpen, cmdid::kOpen, &CQVCOMDoc::OnFileOpen, nullptr},
    // Enabled unless the active view disables it.
    {cmdid::kSave, cmdid::kSave, &CQVCOMDoc::OnFileSave, nullptr},
    {cmdid::kQvTransmit, cmdid::kQvTransmit, &CQVCOMDoc::OnTransmit, &CQVCOMDoc::OnUpdateTransmit},
};

// The rows the folders above the document installed; none without an application.
std::span<const DocumentCommand> InstalledCommands(const CQVCOMDoc& doc) {
    // The span only points at the application's rows and owns none of them, so it is for immediate
    // use. An empty one lets the callers go on to their next source.
    const AppState* app = doc.App();
    return app ? std::span<const DocumentCommand>(app->m_documentCommands)
               : std::span<const DocumentCommand>();
}

}  // namespace

// The chain stops at the first source that takes the id: the document's own row wins over an
// installed row with the same id, and the base class is asked last.
bool CQVCOMDoc::OnCommand(int id) {
    return platform::DispatchCommand(*this, kDocumentCommands, id) ||
           platform::DispatchCommand(*this, InstalledCommands(*this), id) ||
           Document::OnCommand(id);
}

// Same order as OnCommand, but it ends with the installed rows; the base class is not asked.
bool CQVCOMDoc::OnUpdateCommand(platform::CommandUi& ui) {
    return platform::DispatchUpdate(*this, kDocumentCommands, ui) ||
           platform::DispatchUpdate(*this, InstalledCommands(*this), ui);
}

// Asks the same three sources as OnCommand. A source added to one must be added to the other, or
// this answer and the real dispatch disagree.
bool CQVCOMDoc::HasCommandHandler(int id) const {
    return platform::TableHasHandler(kDocumentCommands, id) ||
           platform::TableHasHandler(InstalledCommands(*this), id) ||
           Document::HasCommandHandler(id);
}

void CQVCOMDoc::OnUpdateInitialization(platform::CommandUi& ui) {
    // Otherwise the command keeps the state its handler gives it.
    if (m_bSensorPolling == 1)
        ui.Enable(false);
}
