// Opening a settings file for setting mode: a .hd1 file by its engine code,
// an old .dat file by the engine code the user confirms.

#include <algorithm>
#include <span>

#include "document/AppMessage.h"
#include "document/QVCOMDoc.h"
#include "document/files/DatFile.h"
#include "document/files/DatFileLayout.h"
#include "document/files/EngineCodeDlg.h"
#include "document/files/EngineCodeTable.h"
#include "document/files/SettingFileMessages.h"
#include "document/files/SettingFileName.h"
#include "document/files/SettingFileReader.h"
#include "document/link/EngineCodeText.h"
#include "platform/application.h"
#include "platform/message_box.h"

namespace {

using namespace settingfile;

using CodeBytes = std::array<std::uint8_t, kEngineCodeSize>;

// The 8 bytes at offset; what the file does not hold reads as NUL.
CodeBytes CodeAt(std::span<const std::uint8_t> file, std::size_t offset) {
    CodeBytes code{};
    if (offset < file.size()) {
        const auto held = std::min(code.size(), file.size() - offset);
        std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(offset), held, code.begin());
    }
    return code;
}

// Every open that loaded its file ends so: the file is the document's and
// in the recent-file list, the histories start from it (a view may have
// drawn the empty document while a dialog of the open waited), and the
// views show it.
void Opened(CQVCOMDoc& doc) {
    platform::Application* app = platform::AppInstance();
    if (app != nullptr && app->GetRecentFiles() != nullptr)
        app->GetRecentFiles()->Add(doc.m_strOpenPath);
    doc.SetFilePath(doc.m_strOpenPath);
    doc.m_nOpenCancelled = 0;
    doc.ForgetPageHistories();
    doc.UpdateAllViews(nullptr);
}

void OpenSettingsFile(CQVCOMDoc& doc, std::span<const std::uint8_t> file) {
    const CodeBytes code = CodeAt(file, 0);
    if (doc.CheckEngineCode(code.data()) != 1) {
        ShowAppMessage(doc.CodeNotFoundText());
        return;
    }
    if (!HoldsBlocksBeforeMemos(doc, file.size())) {
        ShowSettingMessage(SettingMessage::InvalidFile);
        return;
    }
    LoadBlocks(doc, file);
    Opened(doc);
}

// The old file's code as the dialog first shows it: anything but printable
// ASCII (the place holds map bytes in files of models 1 and 2) shows as "?".
std::string ShownDatCode(const CodeBytes& code) {
    std::string text = EngineCodeShownText(code);
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c < 0x20 || c > 0x7E; }, '?');
    return text;
}

void OpenOldSettingsFile(CQVCOMDoc& doc, std::span<const std::uint8_t> file) {
    if (file.size() > datfile::kMaxFileSize) {
        ShowSettingMessage(SettingMessage::InvalidFile);
        return;
    }
    doc.m_strEngineCode = ShownDatCode(CodeAt(file, datfile::kEngineCodeOffset));
    const EngineCodeTable* table = doc.EngineCodes();
    CEngineCodeDlg dialog(table ? table->CodeTexts() : std::vector<std::string>{});
    dialog.m_strCode = doc.m_strEngineCode;
    if (dialog.DoModal() != platform::kIdOk)
        return;
    doc.m_strEngineCode = dialog.m_strCode;
    const auto code = EngineCodeBytes(dialog.m_strCode);
    if (!code || doc.CheckEngineCode(code->data()) != 1) {
        ShowAppMessage(doc.CodeNotFoundText());
        return;
    }
    // The format has places for models 0-2 only, and a file shorter than its
    // model's places was cut short.
    const std::size_t minimum = datfile::MinimumFileSize(doc.m_nUnitModel);
    if (minimum == 0 || file.size() < minimum) {
        ShowSettingMessage(SettingMessage::InvalidFile);
        return;
    }
    doc.m_aViewBufLoaded.fill(0);
    doc.ClearNotLoaded();
    datfile::LoadDatBlocks(doc, file);
    Opened(doc);
}

}  // namespace

void CQVCOMDoc::OpenSettingFile() {
    m_nOpenCancelled = 1;
    const FileKind kind = FileKindOf(m_strOpenPath);
    if (kind == FileKind::Other) {
        ShowSettingMessage(SettingMessage::BadExtension);
        return;
    }
    const auto file = ReadFileBytes(m_strOpenPath);
    if (!file) {
        ShowCannotOpenFile(m_strOpenPath);
        return;
    }
    if (kind == FileKind::SettingsFile)
        OpenSettingsFile(*this, *file);
    else
        OpenOldSettingsFile(*this, *file);
}

bool CQVCOMDoc::LoadAllBlocks() {
    const auto file = ReadFileBytes(GetFilePath());
    if (!file)
        return false;
    LoadBlocks(*this, *file);
    ForgetPageHistories();
    return true;
}
