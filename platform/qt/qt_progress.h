#pragma once

#include <QWidget>

#include <memory>
#include <string>

#include "platform/progress.h"

namespace platform::qt {

// A QProgressDialog over the program's windows. It is application-modal: while
// the task lets events run, only its Cancel button takes input, so nothing the
// user does can start another exchange or close the document under the task.
std::unique_ptr<ProgressPeer> CreateQtProgress(QWidget* parent, const std::string& title,
                                               const std::string& cancelText);

}  // namespace platform::qt
