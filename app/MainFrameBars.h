#pragma once

#include <span>
#include <string>

#include "app/MainFrm.h"
#include "resources/LocalText.h"

// One toolbar of the main frame and the View-menu command that toggles it.
struct MainFrameBar {
    platform::ToolBar CMainFrame::*bar;
    int resourceId;
    LocalText caption;
    int toggleCommand;
    bool inMode[3];  // created in ModeOnline, ModeLogFile, ModeSettingFile
};

// The bars in creation and docking order.
std::span<const MainFrameBar> MainFrameBars();
const MainFrameBar* FindBarOfToggle(int command);

// Status bar panes: the message pane, the target A/F pane, the key locks.
extern const int kStatusIndicators[6];
inline constexpr int kTargetAfPane = 1;

// Profile section of the bar layout of an operating mode.
std::string BarStateSection(int operatingMode);
