#pragma once

#include <memory>

#include "app/QVCOMApp.h"
#include "document/QVCOMDoc.h"

// A main-frame command that opens a setting view on the active document
// through one of the application's view templates.
struct OpenViewCommand {
    int command;
    std::unique_ptr<platform::DocTemplate> CQVCOMApp::*docTemplate;
    // Whether the command is offered while the document is active.
    bool (*enabled)(const CQVCOMApp& app, const CQVCOMDoc& doc);
};

// The row of the command; null for any other command.
const OpenViewCommand* FindOpenViewCommand(int command);
