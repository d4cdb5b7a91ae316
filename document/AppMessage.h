#pragma once

#include <string>

#include "platform/message_box.h"

// A message box with the application's title, as the document shows its
// failures; without a running application (a document under test alone) the
// box has no caption.
int ShowAppMessage(const std::string& text, unsigned style = platform::mb::kOk);

// "ファイルが開けません。【path】" and "ファイルが書き込めません。【path】" in the
// language of the run, shared by every file the document reads or writes.
void ShowCannotOpenFile(const std::string& path);
void ShowCannotWriteFile(const std::string& path);
