#pragma once

#include "resources/LocalText.h"

// The default extension and the filter list ("description|patterns|...||")
// of the Open and Save dialogs in each operating mode.
struct FileDialogTexts {
    const char* defaultExtension;
    LocalText filter;
};

// Null online, where nothing is opened.
const FileDialogTexts* OpenDialogTexts(int mode);

// Online, the file kind offered first follows the views' saveKind (1: the
// settings file, any other value: the log) and the log is a .hl0 when the
// unit has external inputs; the other modes offer the same whatever these are.
const FileDialogTexts& SaveDialogTexts(int mode, int saveKind, bool extInputs);
