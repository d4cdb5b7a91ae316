/*
 * Chooses the default extension and filter list of the file dialogs from constant tables, by
 * operating mode and, when saving online, also by the preferred file kind and the presence of
 * external inputs.
 */
#include "document/files/FileDialogTexts.h"

#include "document/QVCOMDoc.h"
#include "resources/FileTexts.h"

namespace {

constexpr FileDialogTexts kOpenLogFile = {".hl1", filetext::kOpenLogFilter};
constexpr FileDialogTexts kOpenSettingFile = {".dat", filetext::kOpenSettingFilter};

// [settings file first][external inputs]
constexpr FileDialogTexts kSaveOnline[2][2] = {
    {
        {".hl1", filetext::kSaveLogHD1Filter},
        {".hl0", filetext::kSaveLogHD0Filter},
    },
    {
        {".hd1", filetext::kSaveSettingsOrHD1Filter},
        {".hd1", filetext::kSaveSettingsOrHD0Filter},
    },
};
constexpr FileDialogTexts kSaveLogFile = {".hl1", filetext::kSaveLogFileFilter};
constexpr FileDialogTexts kSaveSettingFile = {".hd1", filetext::kSaveSettingFileFilter};

}  // namespace

// Any mode without a case gives null, so callers must test the result before using it.
const FileDialogTexts* OpenDialogTexts(int mode) {
    switch (mode) {
        case ModeLogFile:
            return &kOpenLogFile;
        case ModeSettingFile:
            return &kOpenSettingFile;
        default:
            return nullptr;
    }
}

const FileDialogTexts& SaveDialogTexts(int mode, int saveKind, bool extInputs) {
    switch (mode) {
        case ModeLogFile:
            return kSaveLogFile;
        case ModeSettingFile:
            return kSaveSettingFile;
        default:
            // Both indexes are reduced to 0 or 1, so an unexpected saveKind stays inside the
            // table: 2 with external inputs selects [0][1], the .hl0 log.
            return kSaveOnline[saveKind == 1 ? 1 : 0][extInputs ? 1 : 0];
    }
}
