#pragma once

#include <memory>

#include "document/AppState.h"
#include "platform/doc_template.h"

// What each button of the start dialog makes of the run.
struct StartMode {
    int button;               // button id of the start dialog
    const char* registryKey;  // profile key of the mode
    int recentFiles;          // size of the recent-file list
    int operatingMode;
};

// The row of the pressed button; null when the dialog ended without a choice.
const StartMode* FindStartMode(int button);

// The template File New and File Open use in the mode.
std::unique_ptr<platform::DocTemplate> MakeRegisteredTemplate(int operatingMode);

// Creates the mode's unregistered view templates in their slots of the
// application state, as the view catalogue gives them.
void CreateViewTemplates(AppState& app, int operatingMode);
