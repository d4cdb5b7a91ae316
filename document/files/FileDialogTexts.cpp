#include "document/files/FileDialogTexts.h"

#include "document/QVCOMDoc.h"

namespace {

constexpr FileDialogTexts kOpenLogFile = {".hl1",
                                          "外部入力付ﾛｸﾞﾌｧｲﾙ(*.hl2;*.hl0;*.cl0)|*.hl2;*.hl0;*.cl0|"
                                          "ﾛｸﾞﾌｧｲﾙ(*.hl3;*.hl1;*.log)|*.hl3;*.hl1;*.log||"};
constexpr FileDialogTexts kOpenSettingFile = {
    ".dat", "ｾｯﾃｨﾝｸﾞﾌｧｲﾙ(*.hd1)|*.hd1|ｾｯﾃｨﾝｸﾞﾌｧｲﾙ(*.dat)|*.dat||"};

// [settings file first][external inputs]
constexpr FileDialogTexts kSaveOnline[2][2] = {
    {
        {".hl1", "ﾛｸﾞﾌｧｲﾙ(*.hl1)|*.hl1|ｾｯﾃｨﾝｸﾞﾌｧｲﾙ(*.hd1)|*.hd1|全てのﾌｧｲﾙ(*.*)|*.*||"},
        {".hl0", "ﾛｸﾞﾌｧｲﾙ(*.hl0)|*.hl0|ｾｯﾃｨﾝｸﾞﾌｧｲﾙ(*.hd1)|*.hd1|全てのﾌｧｲﾙ(*.*)|*.*||"},
    },
    {
        {".hd1", "ｾｯﾃｨﾝｸﾞﾌｧｲﾙ(*.hd1)|*.hd1|ﾛｸﾞﾌｧｲﾙ(*.hl1)|*.hl1|全てのﾌｧｲﾙ(*.*)|*.*||"},
        {".hd1", "ｾｯﾃｨﾝｸﾞﾌｧｲﾙ(*.hd1)|*.hd1|ﾛｸﾞﾌｧｲﾙ(*.hl0)|*.hl0|全てのﾌｧｲﾙ(*.*)|*.*||"},
    },
};
constexpr FileDialogTexts kSaveLogFile = {
    ".hl1", "外部入力付ﾛｸﾞﾌｧｲﾙ(*.hl0)|*.hl0|ﾛｸﾞﾌｧｲﾙ(*.hl1)|*.hl1|全てのﾌｧｲﾙ(*.*)|*.*||"};
constexpr FileDialogTexts kSaveSettingFile = {".hd1", "ｾｯﾃｨﾝｸﾞﾌｧｲﾙ(*.hd1)|*.hd1||"};

}  // namespace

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
            return kSaveOnline[saveKind == 1 ? 1 : 0][extInputs ? 1 : 0];
    }
}
