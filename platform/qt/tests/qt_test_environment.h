#pragma once

#include "platform/qt/qt_toolkit.h"

// The Qt backend of the whole test program (one Qt application per
// process), installed as the current toolkit with the program's resources.
// Profiles go to a temporary configuration directory.
platform::qt::QtToolkit& TestToolkit();
