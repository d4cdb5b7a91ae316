#pragma once

#include <memory>
#include <span>

#include "document/AppState.h"
#include "platform/doc_template.h"
#include "platform/view.h"

class CQVCOMDoc;

// How a view of the class is made, and how one is recognised among a document's views.
struct ViewClass {
    platform::ViewFactory make;
    bool (*is)(const platform::View* view);
};

// How one view class is made, opened and followed in the application state.
struct ViewInfo {
    int command;     // the main-frame command that opens it; 0: none
    int templateId;  // resource id of the template its frames are made from
    // Its unregistered template in the application state; null: none.
    std::unique_ptr<platform::DocTemplate> AppState::*templateSlot;
    int AppState::*openFlag;  // 1 while a view of the class exists; null: none
    ViewClass viewClass;
    // Whether the command is offered while the document is active; null without a command.
    bool (*enabled)(const AppState& app, const CQVCOMDoc& doc);
    bool onlineOnly;   // its template exists only in the online mode
    bool resetClears;  // a new session clears its flag unless a view of it is open
};

// One row per view class.
std::span<const ViewInfo> ViewCatalogue();

// The row of the main-frame command; null for any other command.
const ViewInfo* FindOpenViewCommand(int command);

// The row of the view class that keeps the flag; null for any other member.
const ViewInfo* FindViewWithFlag(int AppState::*openFlag);
