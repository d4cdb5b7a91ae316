#include "platform/command.h"
#include "resources/CommandIds.h"
#include "resources/ResourceData.h"

using namespace cmdid;
namespace fw = platform::cmd;

// Button order as the bars show them; 0 is a separator.
std::vector<platform::ToolbarResource> ShellToolbars() {
    return {
        {resid::kStandardBar,
         {16, 15},
         {fw::kFileNew, kSave, fw::kFilePrint, 0, fw::kAppAbout, fw::kContextHelp}},
        {resid::kLoggingBar,
         {18, 15},
         {kGraphSetting, kScale, 0, kMonitorStart, kMonitorStop, kMonitorPause}},
        {resid::kMapBar,
         {18, 15},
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
          kReset}},
        {resid::kSettingBar,
         {18, 15},
         {kRevSetting, kBoostSetting, kSequentialSetting, kO2Feedback, kFanSetting, kWarningSetting,
          kKerrolSetting, kLockUpSetting, kIdleAirSetting, kQvTransmit, 0, kPasswordSetting,
          kInitialization, kSensorDisplay}},
    };
}
