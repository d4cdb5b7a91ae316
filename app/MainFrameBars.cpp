/*
 * Ties each toolbar of the main frame to its resource, caption, toggle command and the modes it
 * exists in. The frame walks the table to create the bars and looks a row up by command to toggle
 * one.
 */
#include "app/MainFrameBars.h"

#include "platform/command.h"
#include "resources/CommandIds.h"
#include "resources/ShellTexts.h"

namespace {

// The flags are indexed by operating mode, so {true, true, false} leaves the logging bar out of
// the setting-file mode.
const MainFrameBar kBars[] = {
    {&CMainFrame::m_wndStandardBar,
     resid::kStandardBar,
     shelltext::kStandardBar,
     cmdid::kToggleStandardBar,
     {true, true, true}},
    {&CMainFrame::m_wndLoggingBar,
     resid::kLoggingBar,
     shelltext::kLoggingBar,
     cmdid::kToggleLoggingBar,
     {true, true, false}},
    {&CMainFrame::m_wndMapBar,
     resid::kMapBar,
     shelltext::kMapBar,
     cmdid::kToggleMapBar,
     {true, false, true}},
    {&CMainFrame::m_wndSettingBar,
     resid::kSettingBar,
     shelltext::kSettingBar,
     cmdid::kToggleSettingBar,
     {true, false, true}},
};

}  // namespace

// The target A/F indicator must stay at index 1, because kTargetAfPane addresses the pane by that
// position.
const int kStatusIndicators[6] = {0,
                                  cmdid::kIndicatorTargetAf,
                                  platform::cmd::kIndicatorKana,
                                  platform::cmd::kIndicatorCaps,
                                  platform::cmd::kIndicatorNum,
                                  platform::cmd::kIndicatorScroll};

std::span<const MainFrameBar> MainFrameBars() {
    return kBars;
}

const MainFrameBar* FindBarOfToggle(int command) {
    for (const MainFrameBar& row : kBars) {
        if (row.toggleCommand == command)
            return &row;
    }
    return nullptr;
}

// Each mode keeps its own layout, as the modes have different bars; a mode value of 2 gives a
// section ending in State2.
std::string BarStateSection(int operatingMode) {
    return "ControlBars\\State" + std::to_string(operatingMode);
}
