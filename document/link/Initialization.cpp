// The Initialization command: the unit resets all its settings. Online it
// uses the connection; in the settings-file mode it opens the port for this
// command alone, makes sure of the unit and its password, and closes it.

#include <cstdint>
#include <span>

#include "document/AppMessage.h"
#include "document/QVCOMDoc.h"
#include "document/link/TransferRun.h"
#include "resources/ConnectTexts.h"
#include "resources/TransferStepTexts.h"

namespace {

constexpr std::uint8_t kInitializeFrame[] = {0xF6, 0x03, 0x00, 0x06};

// Closes the port of a command that opened it, whichever way the command ends.
class CommandPort {
public:
    CommandPort(CQVCOMDoc& doc, bool owned) : m_doc(doc), m_owned(owned) {}
    ~CommandPort() {
        if (m_owned)
            m_doc.m_hPort.reset();
    }
    CommandPort(const CommandPort&) = delete;
    CommandPort& operator=(const CommandPort&) = delete;

private:
    CQVCOMDoc& m_doc;
    bool m_owned;
};

// Initialization wipes the unit's settings: only a unit that answers as
// one, and whose password was given, gets the frame. One transfer run: a unit
// that answers slowly shows progress, and Cancel ends the command.
bool UnitMadeSureOf(CQVCOMDoc& doc) {
    TransferRun run(doc);
    run.BeginStep(InCurrentLanguage(steptext::kIdentification));
    return doc.IdentifyConnectedUnit() != nullptr && doc.AskUnitPassword() == 1 && !run.Ended();
}

void InitializeUnit(CQVCOMDoc& doc) {
    const bool settingFile = doc.OperatingMode() == ModeSettingFile;
    CommandPort port(doc, settingFile);
    if (settingFile && (doc.OpenPort(doc.ReadComPortName()) != 1 || !UnitMadeSureOf(doc)))
        return;
    bool sent = false;
    {
        // A run of its own: a unit that does not answer keeps the user under
        // the progress dialog with Cancel, and one message names the cause.
        TransferRun run(doc);
        run.BeginStep(InCurrentLanguage(steptext::kInitialization));
        sent = ExchangeBlock(doc, [&doc] {
                   return doc.SendFrame(std::span<const std::uint8_t>(kInitializeFrame), 0);
               }) == 1;
        if (!sent)
            ShowBlockFailure(doc, InCurrentLanguage(connecttext::kCheckConnection));
    }
    if (sent)
        ShowAppMessage(InCurrentLanguage(connecttext::kInitializationDone));
}

}  // namespace

void CQVCOMDoc::OnInitialization(int) {
    const bool wasSampling = m_bSampling == 1;
    m_bSampling = 0;
    m_bPollAllowed = 0;
    if (ShowAppMessage(InCurrentLanguage(connecttext::kConfirmInitialization),
                       platform::mb::kOkCancel) == platform::kIdOk)
        InitializeUnit(*this);
    if (wasSampling)
        m_bSampling = 1;
    m_bPollAllowed = 1;
    // The live poll finds a reply pending, as after each of its own requests.
    if (OperatingMode() == ModeOnline)
        SendMonitorRequest();
}
