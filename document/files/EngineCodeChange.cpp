// Engine Code Change (32836): the document takes another engine code, and
// the file it opened or saved is marked with it.

#include "document/AppMessage.h"
#include "document/QVCOMDoc.h"
#include "document/files/EngineCodeDlg.h"
#include "document/files/EngineCodeTable.h"
#include "document/files/SettingFileMessages.h"
#include "document/files/SettingFileName.h"
#include "document/files/UnitChangeMarks.h"
#include "document/link/EngineCodeText.h"
#include "document/link/EngineRecords.h"
#include "platform/binary_file.h"
#include "platform/message_box.h"

namespace {

using namespace settingfile;

// The table's row of a code the program supports; null otherwise.
const EngineCodeEntry* SupportedEntry(CQVCOMDoc& doc, const std::array<std::uint8_t, 8>& code) {
    const EngineCodeTable* table = doc.EngineCodes();
    const EngineCodeEntry* entry =
        table ? table->Find(EngineCodeLookupText(EngineCodeShownText(code))) : nullptr;
    if (entry == nullptr || FindEngineRecord(entry->m_nUnitModel, entry->m_nVariant) == nullptr)
        return nullptr;
    return entry;
}

// Only a file that keeps the code in its first 8 bytes, and that exists:
// nothing is created.
void MarkFile(const std::string& path, const std::array<std::uint8_t, 8>& code) {
    if (!KeepsEngineCodeFirst(path))
        return;
    platform::BinaryFile file;
    if (!file.Open(path, platform::BinaryFile::Access::Write))
        return;
    if (!file.WriteAt(0, code.data(), code.size()))
        ShowCannotWriteFile(path);
}

void ChangeEngineCode(CQVCOMDoc& doc) {
    const EngineCodeTable* table = doc.EngineCodes();
    CEngineCodeDlg dialog(table ? table->CodeTexts() : std::vector<std::string>{});
    dialog.m_strCode = doc.m_strEngineCode;
    if (dialog.DoModal() != platform::kIdOk || !ConfirmEngineCodeChange())
        return;
    // Nothing changes before the code is known to be supported.
    const auto code = EngineCodeBytes(dialog.m_strCode);
    const EngineCodeEntry* entry = code ? SupportedEntry(doc, *code) : nullptr;
    if (entry == nullptr) {
        ShowAppMessage(doc.CodeNotFoundText());
        return;
    }
    // The connected unit's identity decides which frames are built: another
    // model's would be written into this unit.
    if (doc.OperatingMode() == ModeOnline &&
        (entry->m_nUnitModel != doc.m_nUnitModel || entry->m_nVariant != doc.m_nModelVariant)) {
        ShowSettingMessage(SettingMessage::OtherUnitModel);
        return;
    }
    // The setting pages are laid out by the unit's model and variant: pages
    // shown for another unit guarded other items, so their histories go.
    if (entry->m_nUnitModel != doc.m_nUnitModel || entry->m_nVariant != doc.m_nModelVariant)
        doc.ForgetPageHistories();
    KeepLoadedUnit(doc);
    doc.CheckEngineCode(code->data());
    MarkWhatTheChangeLacks(doc);
    doc.LoadMonitorSettings();
    doc.m_nTraceNameState = 1;
    doc.m_strEngineCode = dialog.m_strCode;
    doc.m_strDataFile = doc.GetFilePath();
    MarkFile(doc.m_strDataFile, *code);
    doc.UpdateAllViews(nullptr);
}

}  // namespace

void CQVCOMDoc::OnEngineCodeChange(int) {
    // No sample is stored and no timer polls while the dialog is open.
    const bool wasSampling = m_bSampling == 1;
    m_bSampling = 0;
    m_bPollAllowed = 0;
    ChangeEngineCode(*this);
    if (wasSampling)
        m_bSampling = 1;
    m_bPollAllowed = 1;
    SendMonitorRequest();
}
