#pragma once

#include <QWidget>

#include "platform/file_dialog.h"

namespace platform::qt {

// Runs the program's file dialog as Qt's own widget dialog: it behaves alike
// on every desktop, lets the accept hook veto, and never changes the current
// directory. True with the choice in request.
bool RunQtFileDialog(QWidget* parent, FileDialogRequest& request);

}  // namespace platform::qt
