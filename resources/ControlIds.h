#pragma once

#include <array>

// The control ids of the program's dialogs, by the numbers their templates
// use; the templates in resources/ and the dialog classes both read them.
// The check boxes of the transmit selection are numbered in their own table
// (resources/TransmitSelectionTable.cpp).
namespace ctlid {

// The start dialog: one button per operating mode.
namespace startmode {
inline constexpr int kOnlineButton = 1021;
inline constexpr int kLogFileButton = 1022;
inline constexpr int kSettingFileButton = 1024;
}  // namespace startmode

// The About box: the lines the program fills in.
namespace about {
inline constexpr int kProgramLine = 1141;
inline constexpr int kUnitLine = 1276;
}  // namespace about

namespace comport {
inline constexpr int kPortCombo = 1023;
}  // namespace comport

namespace password {
inline constexpr int kPasswordEdit = 1024;
}  // namespace password

namespace enginecode {
inline constexpr int kCodeCombo = 1002;
}  // namespace enginecode

// The transmit choice: a radio group, sending all first, then a selection.
namespace transmit {
inline constexpr int kAllRadio = 1042;
inline constexpr int kSelectRadio = 1030;
}  // namespace transmit

// The three value entry dialogs share their edit.
namespace value {
inline constexpr int kValueEdit = 1004;
}  // namespace value

// Even Allotment: per corner of the block its edit and its label.
namespace evenallot {
inline constexpr int kX1Y1Edit = 1072;
inline constexpr int kX1Y1Label = 1070;
inline constexpr int kX2Y1Edit = 1074;
inline constexpr int kX2Y1Label = 1075;
inline constexpr int kX1Y2Edit = 1077;
inline constexpr int kX1Y2Label = 1076;
inline constexpr int kX2Y2Edit = 1073;
inline constexpr int kX2Y2Label = 1071;
}  // namespace evenallot

// The rpm and load axis allotments.
namespace axisallot {
inline constexpr int kStartEdit = 1070;
inline constexpr int kEndEdit = 1071;
}  // namespace axisallot

// The 3-D angle dialog: two radio groups, 0 to 90 degrees in steps of 15.
namespace graphangle {
inline constexpr std::array<int, 7> kHorizontalRadios = {1042, 1043, 1044, 1045, 1036, 1037, 1038};
inline constexpr std::array<int, 7> kVerticalRadios = {1032, 1033, 1034, 1035, 1039, 1040, 1041};
}  // namespace graphangle

// The monitor scale dialogs number their boxes in their form table
// (resources/ScaleForms.cpp); these are their labels' statics.
namespace scale {
inline constexpr int kFirstChannelLabel = 1247;  // rows 0-21 of a form labelled from the channels
inline constexpr int kExtraLabel = 1267;         // the rows of the extra items
inline constexpr int kSecondExtraLabel = 1268;
}  // namespace scale

// The setup-item dialogs of the map view. Their templates reuse the same
// numbers for different items; each dialog names its own.
namespace revset0 {
inline constexpr int kRevLimiter = 1004;
inline constexpr int kFuelCutAcOff = 1005;
inline constexpr int kIdleAcOn = 1006;
inline constexpr int kFuelCutAcOn = 1007;
inline constexpr int kIdleAcOff = 1008;
inline constexpr int kValveTimingChange = 1009;
}  // namespace revset0

namespace revset10 {
inline constexpr int kRevLimiter = 1004;
inline constexpr int kFuelCutAcOff = 1005;
inline constexpr int kFuelCutElOn = 1006;
inline constexpr int kFuelCutAcOn = 1007;
inline constexpr int kIdleAcOff = 1008;
inline constexpr int kIdleElOn = 1009;
inline constexpr int kIdleAcOn = 1010;
}  // namespace revset10

// Layouts 21 and 40 (40 adds the bypass control solenoid).
namespace revset21 {
inline constexpr int kRevLimiter = 1004;
inline constexpr int kHysteresisHi = 1005;
inline constexpr int kIdleAcOn = 1006;
inline constexpr int kHysteresisLo = 1007;
inline constexpr int kFuelCutAcOff = 1008;
inline constexpr int kBypassSolenoid = 1009;
inline constexpr int kFuelCutAcOn = 1010;
inline constexpr int kIdleAcOff = 1011;
}  // namespace revset21

namespace revset90 {
inline constexpr int kRevLimiter = 1004;
inline constexpr int kFuelCutAcOff = 1005;
inline constexpr int kIdleElOn = 1006;
inline constexpr int kFuelCutElOn = 1007;
inline constexpr int kFuelCutAcOn = 1008;
inline constexpr int kIdleAcOn = 1009;
inline constexpr int kIdleAcOff = 1010;
inline constexpr int kValveTimingChange = 1011;
}  // namespace revset90

namespace revset100 {
inline constexpr int kRevLimiter = 1167;
inline constexpr int kFuelCutAcOff = 1168;
inline constexpr int kFuelCutInGear = 1169;
inline constexpr int kFuelCutElOn = 1170;
inline constexpr int kFuelCutAcOn = 1171;
inline constexpr int kIdleInGear = 1172;
inline constexpr int kIdleAcOff = 1173;
inline constexpr int kIdleElOn = 1174;
inline constexpr int kIdleAcOn = 1175;
}  // namespace revset100

// Warning layouts 0 and 60.
namespace warnset0 {
inline constexpr int kAirFlowValue = 1004;
inline constexpr int kAirFlowTime = 1005;
inline constexpr int kKnockTime = 1006;
inline constexpr int kInjectorDuty = 1007;
inline constexpr int kInjectorTime = 1010;
inline constexpr int kKnockLevel = 1011;
inline constexpr int kAirFlowStop = 1013;
inline constexpr int kInjectorStop = 1014;
inline constexpr int kKnockStop = 1015;
}  // namespace warnset0

namespace warnset10 {
inline constexpr int kInjectorDuty = 1004;
inline constexpr int kInjectorTime = 1005;
inline constexpr int kKnockLevel = 1010;
inline constexpr int kKnockTime = 1011;
inline constexpr int kInjectorStop = 1013;
inline constexpr int kKnockStop = 1015;
}  // namespace warnset10

// Warning layouts 20 and 80 (20 has the knock stop, 80 the regular-fuel stop).
namespace warnset20 {
inline constexpr int kAirFlowVoltage = 1004;
inline constexpr int kAirFlowTime = 1005;
inline constexpr int kInjectorDuty = 1006;
inline constexpr int kInjectorTime = 1007;
inline constexpr int kKnockLevel = 1010;
inline constexpr int kKnockTime = 1011;
inline constexpr int kPairStop = 1013;
inline constexpr int kRegularStop = 1014;
inline constexpr int kKnockStop = 1015;
}  // namespace warnset20

namespace warnset81 {
inline constexpr int kPairStop = 1224;
inline constexpr int kInjectorDuty = 1225;
inline constexpr int kInjectorTime = 1226;
inline constexpr int kAirFlowVoltage = 1227;
inline constexpr int kAirFlowTime = 1228;
inline constexpr int kKnockLevel = 1229;
inline constexpr int kKnockTime = 1230;
}  // namespace warnset81

namespace o2feedback {
inline constexpr int kCoefficient = 1004;
inline constexpr int kNoFeedback = 1013;
}  // namespace o2feedback

// Boost setting: rows 1-4, each a radio button, a pressure and a duty.
namespace boostset {
inline constexpr int kNoKit = 1013;
inline constexpr int kNormalDuty = 1028;
inline constexpr std::array<int, 4> kPressure = {1004, 1007, 1011, 1009};
inline constexpr std::array<int, 4> kDuty = {1005, 1008, 1006, 1010};
inline constexpr std::array<int, 4> kRadios = {1029, 1030, 1031, 1032};
}  // namespace boostset

// Boost control: settings 1 and 2, primary and secondary rows.
namespace boostcontrol {
inline constexpr int kNoSequential = 1013;
inline constexpr std::array<int, 4> kPressure = {1004, 1007, 1010, 1006};
inline constexpr std::array<int, 4> kDuty = {1005, 1008, 1011, 1009};
inline constexpr std::array<int, 2> kRadios = {1029, 1030};
}  // namespace boostcontrol

namespace idleig {
inline constexpr int kStop = 1013;
inline constexpr int kTiming = 1235;
inline constexpr int kTimingLabel = 1236;
}  // namespace idleig

// Pressure sensor: data 1-5, each a radio button, a slope and an offset.
namespace pressuresensor {
inline constexpr std::array<int, 5> kRadios = {1030, 1031, 1032, 1033, 1034};
inline constexpr std::array<int, 5> kSlope = {1004, 1007, 1010, 1006, 1012};
inline constexpr std::array<int, 5> kOffset = {1005, 1008, 1011, 1009, 1013};
}  // namespace pressuresensor

namespace fanset {
inline constexpr int kFan1AcOn = 1004;
inline constexpr int kFan1 = 1005;
inline constexpr int kFan2 = 1007;
}  // namespace fanset

namespace fantemp {
inline constexpr int kWaterOn = 1004;
inline constexpr int kWaterOff = 1005;
inline constexpr int kIntakeOn = 1007;
inline constexpr int kIntakeOff = 1008;
inline constexpr int kWaterOnLabel = 1241;
inline constexpr int kWaterOffLabel = 1242;
inline constexpr int kIntakeOnLabel = 1243;
inline constexpr int kIntakeOffLabel = 1244;
}  // namespace fantemp

namespace lockup {
inline constexpr int kNoMonitor = 1188;
inline constexpr int kNoFullLockUp = 1189;
}  // namespace lockup

// Kerrol: one check box per item, 1277 + item.
namespace kerrol {
inline constexpr int kFirstItem = 1277;
inline constexpr int kItems = 14;
}  // namespace kerrol

// The logging card: where the configuration starts from, the card's drive
// and the configuration itself.
namespace cardsource {
inline constexpr int kCardRadio = 1032;
inline constexpr int kCurrentDataRadio = 1033;
}  // namespace cardsource

namespace carddrive {
inline constexpr int kDriveCombo = 1002;
}  // namespace carddrive

namespace cardconfig {
inline constexpr int kEngineCodeCombo = 1002;
inline constexpr int kSamplingCombo = 1003;
}  // namespace cardconfig

// The sensor type of AN1-AN4, in the card configuration and the analog channel setting.
namespace analoginput {
inline constexpr std::array<int, 4> kSensorCombos = {1004, 1005, 1006, 1007};
}  // namespace analoginput

// The averaging level of sensor type t is combo kFirstLevelCombo + t.
namespace analogfilter {
inline constexpr int kFirstLevelCombo = 1002;
}  // namespace analogfilter
// The graph settings: one combo per trace (red first), the display range
// and the sampling time.
namespace graphsetting {
inline constexpr std::array<int, 8> kTraceCombos = {1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009};
inline constexpr int kRangeCombo = 1014;
inline constexpr int kSamplingCombo = 1015;
}  // namespace graphsetting

// The display position: the start time of the graph's left edge.
namespace displaypos {
inline constexpr int kStartEdit = 1004;
}  // namespace displaypos
// Sweepit's window: Label1 to Label36 by their numbers, then the others.
namespace sweepit {
inline constexpr int kLabel1 = 1001;                   // Label n is kLabel1 + n - 1
inline constexpr int kProgressBar = kLabel1 + 7;       // Label8, the bordered frame of the boxes
inline constexpr int kFirstProgressBox = kLabel1 + 8;  // Label9 to Label35
inline constexpr int kProgressBoxes = 27;
inline constexpr int kRemovingFiles = kLabel1 + 35;  // Label36
inline constexpr int kPicture1 = 1050;
inline constexpr int kFrame1 = 1051;
inline constexpr int kCheck1 = 1052;
inline constexpr int kCommand1 = 1053;  // Uninstall
inline constexpr int kCommand2 = 1054;  // Exit
}  // namespace sweepit
// The print item selection dialogs: their boxes are numbered in their own
// tables (resources/PrintSelectDialogs.cpp, printing/PrintSelection.cpp);
// every newer dialog ends with this one.
namespace printsel {
inline constexpr int kExtendedSettings = 1274;
}  // namespace printsel

// The air-flow data set the unit uses: radio 1032 + set (0-4).
namespace airflowselect {
inline constexpr int kFirstDataRadio = 1032;
inline constexpr int kDataSets = 5;
}  // namespace airflowselect

// The idle learning dialog: the six idle air values (rows 1-6), their row
// labels and the learning start temperature.
namespace idlelearn {
inline constexpr std::array<int, 6> kValueEdits = {1004, 1005, 1007, 1008, 1010, 1011};
inline constexpr std::array<int, 6> kRowLabels = {1241, 1242, 1243, 1244, 1245, 1246};
inline constexpr int kLearnTempEdit = 1006;
}  // namespace idlelearn
// The pen dialogs of the printed log: the channel of pens 0-3, extra thin to
// extra thick.
namespace printchannel {
inline constexpr std::array<int, 4> kPenCombos = {1002, 1003, 1004, 1005};
}  // namespace printchannel

}  // namespace ctlid
