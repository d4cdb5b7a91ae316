#pragma once

#include "app/QVCOMApp.h"

// Sets one of the application's view-open flags. A view made while no
// CQVCOMApp runs (a test of the view alone) has no flag to keep.
inline void SetViewOpenFlag(int CQVCOMApp::*flag, int value) {
    if (CQVCOMApp* app = TheApp())
        app->*flag = value;
}
