#pragma once

#include <QWidget>

#include "platform/dialog.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_toolkit.h"

// The Qt backend of the whole test program (one Qt application per
// process), installed as the current toolkit with the program's resources.
// Profiles go to a temporary configuration directory.
platform::qt::QtToolkit& TestToolkit();

// The Qt window of a dialog the program runs.
inline QWidget* WindowOf(platform::Dialog& dialog) {
    auto* peer = dynamic_cast<platform::qt::QtDialogPeer*>(dialog.GetDialogPeer());
    return peer ? peer->Widget() : nullptr;
}
