// Open: the user chooses a log (ModeLogFile) or a settings file
// (ModeSettingFile) and it is loaded. File New runs it in those modes.

#include <cstdint>

#include "document/QVCOMDoc.h"
#include "document/files/FileDialogTexts.h"
#include "document/files/RecentFile.h"
#include "document/files/SettingFileName.h"
#include "platform/application.h"
#include "platform/file_dialog.h"
#include "platform/profile.h"

namespace {

// The filter the user last chose in the Open dialog (1-based; 0 never chosen).
constexpr char kFilterSection[] = "File Load";
constexpr char kFilterEntry[] = "Ext List Index";

// The reader of each log extension and what the extension says the log holds.
struct LogReader {
    const char* extension;
    std::uint16_t extInput;
    std::uint16_t extraItems;
    int (*read)(CQVCOMDoc&);  // 1 read, 0 refused
};

constexpr LogReader kLogReaders[] = {
    {".log", 0, 0, [](CQVCOMDoc& doc) { return doc.LoadOldLog(); }},
    {".hl0", 1, 0, [](CQVCOMDoc& doc) { return doc.LoadLogHD0(); }},
    {".cl0", 1, 0, [](CQVCOMDoc& doc) { return doc.LoadCardLog(); }},
    {".hl1", 0, 0, [](CQVCOMDoc& doc) { return doc.LoadLogHD1(); }},
    {".hl2", 1, 1, [](CQVCOMDoc& doc) { return doc.LoadSectionLog(1); }},
    {".hl3", 0, 1, [](CQVCOMDoc& doc) { return doc.LoadSectionLog(0); }},
};

// Judged by the final suffix in any letter case: "run.hl1.log" is an old log.
const LogReader* ReaderOf(const std::string& path) {
    const std::string extension = settingfile::LowerCaseSuffix(path);
    for (const LogReader& reader : kLogReaders) {
        if (extension == reader.extension)
            return &reader;
    }
    return nullptr;
}

// The profile of the mode's key; null without a running application.
platform::Profile* ModeProfile() {
    platform::Application* app = platform::AppInstance();
    return app != nullptr ? &app->GetProfile() : nullptr;
}

}  // namespace

void CQVCOMDoc::OnFileOpen(int) {
    const FileDialogTexts* texts = OpenDialogTexts(OperatingMode());
    if (texts == nullptr)
        return;
    platform::FileDialogRequest request;
    request.defaultExtension = texts->defaultExtension;
    request.filters = platform::ParseFileFilters(InCurrentLanguage(texts->filter));
    platform::Profile* profile = ModeProfile();
    if (profile != nullptr)
        request.filterIndex = profile->GetInt(kFilterSection, kFilterEntry, 0);
    if (!platform::RunFileDialog(nullptr, request)) {
        m_nOpenCancelled = 1;
        return;
    }
    if (profile != nullptr)
        profile->WriteInt(kFilterSection, kFilterEntry, request.filterIndex);
    m_strOpenPath = request.path;
    if (OperatingMode() == ModeLogFile)
        m_nOpenCancelled = OpenLogFile();
    else
        OpenSettingFile();
}

int CQVCOMDoc::OpenLogFile() {
    const LogReader* reader = ReaderOf(m_strOpenPath);
    if (reader == nullptr)
        return 1;
    SetFilePath(m_strOpenPath);
    m_wExtInput = reader->extInput;
    m_wExtraItems = reader->extraItems;
    if (reader->read(*this) != 1)
        return 1;
    // Only a log that was read: the list would otherwise offer a file that
    // does not open, and the entry being opened would move while the list
    // drops the entry of a failed open by its place.
    AddRecentFile(m_strOpenPath);
    return 0;
}
