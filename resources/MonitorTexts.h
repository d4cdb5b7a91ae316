#pragma once

#include "resources/LocalText.h"

// What the monitor draws besides the channels' own names and units.
namespace monitortext {

// The unit of the boost scale above and below atmospheric pressure.
inline constexpr LocalText kPressureUnit{"kg/c㎡"};
inline constexpr LocalText kVacuumUnit{"mmHg"};

// The monitor view's heading, frame titles and pause mark.
inline constexpr LocalText kMonitorHeading{"ＭＯＮＩＴＯＲ　ＭＯＤＥ"};
inline constexpr LocalText kOnlineTitle{"Monitor Mode - %s"};  // the engine code
inline constexpr LocalText kLogTitle{"Monitor Mode - [%s]"};   // the opened log
inline constexpr LocalText kPauseMark{"一時停止"};

// Messages of the monitor view and its dialogs.
inline constexpr LocalText kNoTimer{"タイマが使えません"};
inline constexpr LocalText kInvalidEntry{"不正な入力がされました。入力し直してください。"};
// Start, when the connect could not read the layout of the unit's live data.
inline constexpr LocalText kNoLiveData{
    "この接続ではユニットのモニターデータの形式が読み込めなかったため、"
    "ライブデータを表示できません。\n"
    "ライブデータを見るには、メインウィンドウを閉じ、オンライン通信で接続し直してください。",
    "Live data is not available from this connection: the layout of the unit's monitor data "
    "could not be read.\nTo see live data, close the main window and connect again (online "
    "communication)."};

// The graph settings dialog's text for a trace without a channel.
inline constexpr LocalText kNoTraceText{"空き"};

// The printed log table: the time column's heading and a row's time
// (hours, minutes, seconds, hundredths).
inline constexpr LocalText kPrintTimeHeading{"時　間"};
inline constexpr LocalText kPrintTimeFormat{"%d:%02d:%02d.%02d"};

// The channel list's row of an analog input: its number and sensor name.
inline constexpr LocalText kAnalogRow{"AN%d:%s"};
// The boost unit beside the value; the vacuum text is padded to cover the other.
inline constexpr LocalText kListPressureUnit{"kg/c㎡"};
inline constexpr LocalText kListVacuumUnit{"mmHg  "};

// The labels of the fuel-map cell readout.
inline constexpr LocalText kCellRpmLabel{"回転"};
inline constexpr LocalText kCellAbsolutePressureLabel{"絶対圧"};
inline constexpr LocalText kCellLoadLabel{"負荷"};

// The name and unit of each analog sensor type, in the rows of the sensor
// type table (row 10 is the unused gap between types 9 and 10). The names
// also identify a type when it is looked up by name.
struct SensorTypeText {
    const char* name;
    const char* unit;
};
inline constexpr SensorTypeText kAnalogSensorTypes[16] = {
    {"A/F(堀場)", ""},
    {"A/F(NGK)", ""},
    {"ブースト", "kg/c㎡"},
    {"排気温度", "℃"},
    {"油圧", "kg/c㎡"},
    {"燃圧", "kg/c㎡"},
    {"電圧１(0～5v)", "Ｖ"},
    {"電圧２(0～5v)", "Ｖ"},
    {"油温", "℃"},
    {"水温", "℃"},
    {"", ""},
    {"A/F(BLITZ)", ""},
    {"A/F(INTEGRAL)", ""},
    {"A/F(NEKO)", ""},
    {"A/F(RAMUDA)", ""},
    {"A/F(SARD)", ""},
};

}  // namespace monitortext
