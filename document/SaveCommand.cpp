// Save: the samples as a log or the unit image as a settings file, by
// operating mode and by the extension of the name the user gives (not by
// the filter chosen).

#include <optional>
#include <string>

#include "document/AppMessage.h"
#include "document/QVCOMDoc.h"
#include "document/blocks/NotSentItems.h"
#include "document/files/FileDialogTexts.h"
#include "document/files/RecentFile.h"
#include "document/files/Savefile.h"
#include "document/files/SettingFileMessages.h"
#include "document/files/SettingFileName.h"
#include "document/logs/LogMessages.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/toolkit.h"
#include "resources/DocTexts.h"
#include "resources/MapViewTexts.h"

namespace {

enum class SavedAs { LogHD1, LogHD0, Settings };

// What each mode writes under each extension; any other name is not written.
struct SaveExtension {
    int mode;
    const char* extension;
    SavedAs kind;
};

constexpr SaveExtension kSaveExtensions[] = {
    {ModeOnline, ".hl1", SavedAs::LogHD1},        {ModeOnline, ".hl0", SavedAs::LogHD0},
    {ModeOnline, ".hd1", SavedAs::Settings},      {ModeOnline, ".hda", SavedAs::Settings},
    {ModeLogFile, ".hl0", SavedAs::LogHD0},       {ModeLogFile, ".hl1", SavedAs::LogHD1},
    {ModeSettingFile, ".hd1", SavedAs::Settings},
};

// Judged by the final suffix in any letter case: "RUN.HL0" is a log, and
// "run.hl1.bak" is not.
std::optional<SavedAs> SavedAsOf(int mode, const std::string& path) {
    const std::string extension = settingfile::LowerCaseSuffix(path);
    for (const SaveExtension& entry : kSaveExtensions) {
        if (entry.mode == mode && extension == entry.extension)
            return entry.kind;
    }
    return std::nullopt;
}

// The path with the final suffix of its file name replaced.
std::string WithSuffix(const std::string& path, const std::string& suffix) {
    return path.substr(0, path.size() - settingfile::LowerCaseSuffix(path).size()) + suffix;
}

// The name the dialog proposes: a card log is saved as the .hl0 it holds, an
// old log or an old settings file under its name without the suffix (the
// dialog then adds its default one); online nothing is proposed.
std::string ProposedName(int mode, const std::string& path) {
    const std::string suffix = settingfile::LowerCaseSuffix(path);
    switch (mode) {
        case ModeLogFile:
            if (suffix == ".log")
                return WithSuffix(path, "");
            return suffix == ".cl0" ? WithSuffix(path, ".hl0") : path;
        case ModeSettingFile:
            return suffix == ".dat" ? WithSuffix(path, "") : path;
        default:
            return {};
    }
}

// The log writers write to the document's file: the chosen one becomes it
// only once the log is on disk.
bool SaveLog(CQVCOMDoc& doc, SavedAs kind, const std::string& path) {
    const std::string previous = doc.GetFilePath();
    doc.SetFilePath(path);
    platform::Committed committed = platform::Committed::Failed;
    {
        platform::WaitCursor wait;
        committed = kind == SavedAs::LogHD1 ? doc.SaveLogHD1() : doc.SaveLogHD0();
    }
    const bool written = ReportSave(committed, path);
    if (!written)
        doc.SetFilePath(previous);
    return written;
}

// Why a settings file is not saved online: the download has not run, or it
// left blocks not read (named, with how to read them).
std::string SaveRefusal(const CQVCOMDoc& doc) {
    const std::string unread = UnreadItemList(doc);
    if (doc.m_bDownloadDone != 0 || unread.empty())
        return InCurrentLanguage(doctext::kNotDownloaded);
    return platform::Format(InCurrentLanguage(doctext::kNotSavedUnread), unread.c_str()) + "\n" +
           InCurrentLanguage(mapviewtext::kHowToReadAgain);
}

}  // namespace

void CQVCOMDoc::OnFileSave(int) {
    SaveToChosenFile();
}

bool CQVCOMDoc::SaveToChosenFile() {
    const int mode = OperatingMode();
    const FileDialogTexts& texts = SaveDialogTexts(mode, m_nSaveKind, m_wExtInput != 0);
    CSavefile dialog(texts.defaultExtension, ProposedName(mode, GetFilePath()),
                     InCurrentLanguage(texts.filter));
    dialog.AskOnlyWhenWritten([this, mode](const std::string& path) {
        const std::optional<SavedAs> kind = SavedAsOf(mode, path);
        return kind && (*kind != SavedAs::Settings || CanSaveSettingFile());
    });
    // Cancelled: the document's file stays as it was.
    if (!dialog.DoModal())
        return false;
    const std::string path = dialog.GetPathName();
    const std::optional<SavedAs> kind = SavedAsOf(mode, path);
    // Said in every mode: a save that silently writes nothing would leave
    // the user believing the data kept.
    if (!kind) {
        ShowAppMessage(InCurrentLanguage(doctext::kBadExtension));
        return false;
    }
    bool written = false;
    if (*kind != SavedAs::Settings) {
        written = SaveLog(*this, *kind, path);
    } else if (!CanSaveSettingFile()) {
        ShowAppMessage(SaveRefusal(*this));
    } else if (!AnyNotLoaded() || settingfile::ConfirmSaveWithoutLoadedBlocks()) {
        // The blocks a settings file lacked are written with their initial
        // values only when the user agrees.
        platform::WaitCursor wait;
        written = SaveSettingFile(path);
    }
    // The views name the document after the path last chosen: only a file
    // that was written.
    if (written) {
        m_strOpenPath = path;
        AddRecentFile(path);
    }
    return written;
}
