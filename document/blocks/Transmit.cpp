// The QV transmission command of the settings-file mode: the loaded settings
// file goes to the unit on a port opened for this command alone, and only to
// a unit of the file's model and variant whose password was given.

#include <string>
#include <vector>

#include "document/AppMessage.h"
#include "document/QVCOMDoc.h"
#include "document/blocks/NotSentItems.h"
#include "document/blocks/SendDlg.h"
#include "document/files/EngineCodeTable.h"
#include "document/link/TransferRun.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/toolkit.h"
#include "resources/BlockTexts.h"
#include "resources/TransferStepTexts.h"

namespace {

constexpr int kSendAll = 0;
constexpr int kSendSelection = 1;

// The port belongs to this command alone, whichever way it ends.
class CommandPort {
public:
    explicit CommandPort(CQVCOMDoc& doc) : m_doc(doc) {}
    ~CommandPort() { m_doc.m_hPort.reset(); }
    CommandPort(const CommandPort&) = delete;
    CommandPort& operator=(const CommandPort&) = delete;

private:
    CQVCOMDoc& m_doc;
};

// A file of one model written into a unit of another would corrupt its
// settings: the unit must answer as one of the file's model and variant. One
// transfer run: a unit that answers slowly shows progress, and Cancel ends
// the command.
bool UnitTakesTheFile(CQVCOMDoc& doc) {
    TransferRun run(doc);
    run.BeginStep(InCurrentLanguage(steptext::kIdentification));
    const EngineCodeEntry* unit = doc.IdentifyConnectedUnit();
    if (unit == nullptr || run.Ended())
        return false;
    if (unit->m_nUnitModel != doc.m_nUnitModel || unit->m_nVariant != doc.m_nModelVariant) {
        EndRunWithMessage(doc, InCurrentLanguage(blocktext::kOtherModel));
        return false;
    }
    return doc.AskUnitPassword() == 1 && !run.Ended();
}

// The send-all question; when the settings file lacked blocks of the unit,
// two more lines say they are left out and name them.
std::string SendAllQuestion(const CQVCOMDoc& doc) {
    std::string text = InCurrentLanguage(blocktext::kConfirmSendAll);
    const std::vector<std::string> names = NotSentItemNames(doc);
    if (names.empty())
        return text;
    std::string joined;
    for (const std::string& name : names)
        joined += (joined.empty() ? "" : InCurrentLanguage(blocktext::kItemSeparator)) + name;
    return text + "\n" + InCurrentLanguage(blocktext::kNotInFileNotSent) + "\n" +
           platform::Format(InCurrentLanguage(blocktext::kNotSentItems), joined.c_str());
}

void Transmit(CQVCOMDoc& doc, int choice) {
    CommandPort port(doc);
    if (doc.OpenPort(doc.ReadComPortName()) != 1 || !UnitTakesTheFile(doc))
        return;
    if (choice == kSendAll) {
        if (ShowAppMessage(SendAllQuestion(doc), platform::mb::kOkCancel) == platform::kIdOk) {
            platform::WaitCursor wait;
            doc.SendAll();
        }
    } else if (choice == kSendSelection) {
        doc.SelectTransmit();
    }
}

}  // namespace

void CQVCOMDoc::OnTransmit(int) {
    // Only a settings file is sent; online this would take over the document's connection.
    if (OperatingMode() != ModeSettingFile)
        return;
    m_bPollAllowed = 0;
    CSendDlg dialog;
    dialog.m_nChoice = kSendAll;
    if (dialog.DoModal() == platform::kIdOk) {
        const bool wasSampling = m_bSampling == 1;
        m_bSampling = 0;
        Transmit(*this, dialog.m_nChoice);
        if (wasSampling)
            m_bSampling = 1;
    }
    m_bPollAllowed = 1;
}

void CQVCOMDoc::OnUpdateTransmit(platform::CommandUi& ui) {
    ui.Enable(OperatingMode() == ModeSettingFile);
}
