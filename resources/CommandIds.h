#pragma once

// The program's own command ids, by the numbers its menus, toolbars and
// string table use. Framework commands are in platform/command.h.
namespace cmdid {

// Files and options.
inline constexpr int kOpen = 32806;  // run by File New in the file modes
inline constexpr int kSave = 32807;
inline constexpr int kTextOut = 32851;
inline constexpr int kCardSetting = 32832;
inline constexpr int kAnalogFilter = 32850;
inline constexpr int kAnalogChannel = 32885;
inline constexpr int kCardDrive = 32846;
inline constexpr int kFont = 32796;
inline constexpr int kEngineCodeChange = 32836;

// Monitor.
inline constexpr int kGraphSetting = 32775;
inline constexpr int kScale = 32818;
inline constexpr int kMonitorStart = 32777;
inline constexpr int kMonitorStop = 32778;
inline constexpr int kMonitorPause = 32814;
inline constexpr int kZoomOut = 32893;
inline constexpr int kZoomIn = 32894;
inline constexpr int kZoomReset = 32895;
inline constexpr int kDisplayPosition = 32896;

// Map kinds.
inline constexpr int kIgnitionMapTable = 32793;
inline constexpr int kIgnitionMapGraph = 32792;
inline constexpr int kIgnitionMap2Table = 32852;
inline constexpr int kIgnitionMap2Graph = 32853;
inline constexpr int kIgnitionMapRegularTable = 32910;
inline constexpr int kIgnitionMapRegularGraph = 32911;
inline constexpr int kVvtInMapTable = 32844;
inline constexpr int kVvtInMapGraph = 32845;
inline constexpr int kVvtExMapTable = 32882;
inline constexpr int kVvtExMapGraph = 32881;
inline constexpr int kJetTimeMapTable = 32821;
inline constexpr int kJetTimeMapGraph = 32822;
inline constexpr int kJetTimeHiMapTable = 32877;
inline constexpr int kJetTimeHiMapGraph = 32878;
inline constexpr int kFuelMapTable = 32791;
inline constexpr int kFuelMapGraph = 32790;

// Map editing and tools.
inline constexpr int kGhostMapTrace = 32794;
inline constexpr int kGraphAngle = 32803;
inline constexpr int kInput = 32888;
inline constexpr int kCopy = 32890;
inline constexpr int kPaste = 32891;
inline constexpr int kEvenAllotment = 32892;
inline constexpr int kRpmAxisAllotment = 32898;
inline constexpr int kLoadAxisAllotment = 32899;
inline constexpr int kUndo = 32906;
inline constexpr int kRedo = 32908;
inline constexpr int kReset = 32909;

// Setup items and setting views.
inline constexpr int kRevSetting = 32782;
inline constexpr int kFuelSetting = 32783;
inline constexpr int kIgnitionSetting = 32784;
inline constexpr int kAirFlowSetting = 32785;
inline constexpr int kWarningSetting = 32786;
inline constexpr int kBoostSetting = 32787;
inline constexpr int kO2Feedback = 32788;
inline constexpr int kKerrolSetting = 32789;
inline constexpr int kQvTransmit = 32795;
inline constexpr int kAirFlowSelect = 32816;
inline constexpr int kInitialization = 32817;
inline constexpr int kPasswordSetting = 32819;
inline constexpr int kIdleIgSetting = 32824;
inline constexpr int kPressureSensor = 32848;
inline constexpr int kFanSetting = 32863;
inline constexpr int kSequentialSetting = 32865;
inline constexpr int kSensorDisplay = 32886;
inline constexpr int kPressureReadTiming = 32914;
inline constexpr int kLockUpSetting = 32915;
inline constexpr int kShiftMapSetting = 32916;
inline constexpr int kSltDutySetting = 32917;
inline constexpr int kIdleAirSetting = 32919;
inline constexpr int kIdleDSetting = 32920;
inline constexpr int kLoadSetting = 32921;

// Bar toggles of the View menu.
inline constexpr int kToggleStandardBar = 32902;
inline constexpr int kToggleLoggingBar = 32903;
inline constexpr int kToggleMapBar = 32904;
inline constexpr int kToggleSettingBar = 32905;

// Status bar pane of the target air/fuel ratio.
inline constexpr int kIndicatorTargetAf = 59143;

}  // namespace cmdid

// Resource ids of the shell.
namespace resid {
inline constexpr int kMainFrame = 128;        // menu, accelerators, title "QV-ORX"
inline constexpr int kMonitorTemplate = 129;  // menu and document string
inline constexpr int kSettingTemplate = 130;
inline constexpr int kStandardBar = 256;
inline constexpr int kLoggingBar = 128;
inline constexpr int kMapBar = 129;
inline constexpr int kSettingBar = 306;
inline constexpr int kAboutDialog = 100;
inline constexpr int kStartModeDialog = 137;
inline constexpr int kComPortDialog = 151;
}  // namespace resid

// Templates of the dialogs that the program's dialog classes run.
namespace resid {
inline constexpr int kValueEditDialog = 142;
inline constexpr int kGraphAngleDialog = 143;
inline constexpr int kPasswordDialog = 153;
inline constexpr int kValueAddDialog = 161;
inline constexpr int kValueMulDialog = 215;
inline constexpr int kEngineCodeDialog = 254;
inline constexpr int kEvenAllotDialog = 339;
inline constexpr int kDisplayPositionDialog = 340;
inline constexpr int kRpmAxisAllotDialog = 341;
inline constexpr int kLoadAxisAllotDialog = 342;
inline constexpr int kGraphSettingDialog = 354;
// The pens of the printed log: with the external inputs (318), without (319).
inline constexpr int kPrintChannelDialog318 = 318;
inline constexpr int kPrintChannelDialog319 = 319;
// The logging card and the external analog inputs.
inline constexpr int kCardSourceDialog = 259;
inline constexpr int kCardDriveDialog = 252;
inline constexpr int kCardConfigDialog = 219;
inline constexpr int kAnalogChannelDialog = 337;
inline constexpr int kAnalogFilterDialog = 265;    // sensor types 0-9
inline constexpr int kAnalogFilterExDialog = 349;  // sensor types 0-14
}  // namespace resid

// Templates of the map view's setup-item dialogs.
namespace resid {
inline constexpr int kRevSetDialog0 = 258;
inline constexpr int kRevSetDialog10 = 135;
inline constexpr int kRevSetDialog21 = 352;
inline constexpr int kRevSetDialog40 = 308;
inline constexpr int kRevSetDialog90 = 374;
inline constexpr int kRevSetDialog100 = 396;
inline constexpr int kWarnSetDialog0 = 261;
inline constexpr int kWarnSetDialog10 = 260;
inline constexpr int kWarnSetDialog20 = 136;
inline constexpr int kWarnSetDialog60 = 347;
inline constexpr int kWarnSetDialog80 = 369;
inline constexpr int kWarnSetDialog81 = 405;
inline constexpr int kKerrolLockDialog = 489;
inline constexpr int kO2FeedbackDialog = 138;
inline constexpr int kBoostSetDialog = 141;
inline constexpr int kBoostControlDialog = 298;
inline constexpr int kIdleIgStopDialog = 214;
inline constexpr int kPressureSensorDialog = 262;
inline constexpr int kFanSetDialog = 297;
inline constexpr int kFanTempDialog = 415;
inline constexpr int kLockUpSetDialog = 398;
}  // namespace resid

// Template of the air-flow view's data-set selection dialog.
namespace resid {
inline constexpr int kAirFlowSelectDialog = 159;
}  // namespace resid

// Templates of the idle setting views' dialogs.
namespace resid {
inline constexpr int kIdleLearnDialog = 414;
}  // namespace resid
