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

// The print item selection dialogs: their boxes are numbered in their own
// tables (resources/PrintSelectDialogs.cpp, printing/PrintSelection.cpp);
// every newer dialog ends with this one.
namespace printsel {
inline constexpr int kExtendedSettings = 1274;
}  // namespace printsel

}  // namespace ctlid
