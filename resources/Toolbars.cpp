/*
 * Builds the shell's four toolbars as plain data: an id, a button size, the commands in button
 * order and the pictures for those commands. ShellToolbars lists the commands, and Bar joins each
 * list to the shared picture table behind ToolbarIcons by matching command numbers. The pictures
 * are copied into the result, so each returned bar carries its own.
 */
#include <algorithm>

#include "platform/command.h"
#include "resources/CommandIds.h"
#include "resources/ResourceData.h"
#include "resources/ToolbarIcons.h"

using namespace cmdid;
namespace fw = platform::cmd;

namespace {

// A bar with the picture of each of its buttons.
platform::ToolbarResource Bar(int id, platform::Size buttonSize, std::vector<int> commands) {
    // The list is moved into the bar here, so the loop below must read bar.commands; the parameter
    // no longer holds the list.
    platform::ToolbarResource bar{id, buttonSize, std::move(commands), {}};
    const std::vector<platform::ToolIcon>& icons = ToolbarIcons();
    for (int command : bar.commands) {
        const auto icon = std::find_if(icons.begin(), icons.end(), [command](const auto& row) {
            return row.command == command;
        });
        // A command without a row in the table adds no picture and raises no error. The icons can
        // therefore be fewer than the commands, and a picture belongs to its button by its command
        // field, not by its position.
        if (icon != icons.end())
            bar.icons.push_back(*icon);
    }
    return bar;
}

}  // namespace

// Button order as the bars show them; 0 is a separator.
std::vector<platform::ToolbarResource> ShellToolbars() {
    // Nothing is cached: each call builds the bars anew and the caller owns them.
    return {
        Bar(resid::kStandardBar, {16, 15},
            {fw::kFileNew, kSave, fw::kFilePrint, 0, fw::kAppAbout, fw::kContextHelp}),
        Bar(resid::kLoggingBar, {18, 15},
            {kGraphSetting, kScale, 0, kMonitorStart, kMonitorStop, kMonitorPause}),
        Bar(resid::kMapBar, {18, 15},
            {kGhostMapTrace,
             0,
             kIgnitionMapTable,
             kIgnitionMapGraph,
             kIgnitionMap2Table,
             kIgnitionMapRegularTable,
             kIgnitionMap2Graph,
             kIgnitionMapRegularGraph,
             kVvtInMapTable,
             kVvtInMapGraph,
             kVvtExMapTable,
             kVvtExMapGraph,
             kJetTimeMapTable,
             kJetTimeMapGraph,
             kJetTimeHiMapTable,
             kJetTimeHiMapGraph,
             kFuelMapTable,
             kFuelMapGraph,
             kGraphAngle,
             kAirFlowSetting,
             kAirFlowSelect,
             kPressureSensor,
             kPressureReadTiming,
             kIdleIgSetting,
             kIgnitionSetting,
             kFuelSetting,
             kShiftMapSetting,
             kSltDutySetting,
             kIdleDSetting,
             kLoadSetting,
             0,
             kUndo,
             kRedo,
             kReset}),
        Bar(resid::kSettingBar, {18, 15},
            {kRevSetting, kBoostSetting, kSequentialSetting, kO2Feedback, kFanSetting,
             kWarningSetting, kKerrolSetting, kLockUpSetting, kIdleAirSetting, kQvTransmit, 0,
             kPasswordSetting, kInitialization, kSensorDisplay}),
    };
}
