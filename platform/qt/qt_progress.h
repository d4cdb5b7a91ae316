#pragma once

#include <QWidget>

#include <memory>
#include <string>

#include "platform/progress.h"

namespace platform::qt {

// A QProgressDialog over the program's windows. While the task lets events
// run, only its Cancel button takes input: the task's key hold
// (qt_key_hold.h) keeps the other input from the program's windows, so that
// nothing the user does can start another exchange or close the document
// under the task, and takes the keys that cancel it wherever they are
// pressed. The dialog is modeless (a modal one would make Qt drop the keys
// pressed for the main window before the hold sees them) and comes up without
// taking the keys from the window the user types in.
std::unique_ptr<ProgressPeer> CreateQtProgress(QWidget* parent, const std::string& title,
                                               const std::string& cancelText);

}  // namespace platform::qt
