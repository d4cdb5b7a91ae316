// The document's commands and their update handlers.

#include "document/QVCOMDoc.h"
#include "platform/command.h"
#include "resources/CommandIds.h"

namespace {

using Entry = platform::CommandEntry<CQVCOMDoc>;

const Entry kDocumentCommands[] = {
    {cmdid::kFont, cmdid::kFont, &CQVCOMDoc::OnFontSetting, nullptr},
    {cmdid::kInitialization, cmdid::kInitialization, nullptr, &CQVCOMDoc::OnUpdateInitialization},
    {cmdid::kEngineCodeChange, cmdid::kEngineCodeChange, nullptr,
     &CQVCOMDoc::OnUpdateInitialization},
};

}  // namespace

bool CQVCOMDoc::OnCommand(int id) {
    return platform::DispatchCommand(*this, kDocumentCommands, id);
}

bool CQVCOMDoc::OnUpdateCommand(platform::CommandUi& ui) {
    return platform::DispatchUpdate(*this, kDocumentCommands, ui);
}

bool CQVCOMDoc::HasCommandHandler(int id) const {
    return platform::TableHasHandler(kDocumentCommands, id);
}

void CQVCOMDoc::OnUpdateInitialization(platform::CommandUi& ui) {
    // Otherwise the command keeps the state its handler gives it.
    if (m_bSensorPolling == 1)
        ui.Enable(false);
}
