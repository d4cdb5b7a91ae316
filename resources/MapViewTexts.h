#pragma once

#include <array>

#include "resources/LocalText.h"

// What the map view shows and asks besides its map names: the Ghost Map
// Trace's state, the graph's axis labels, the menu texts of the second
// ignition map and the messages of the value entries and allotments.
namespace mapviewtext {

// The Ghost Map Trace's state: blanks of the same width while the trace is off.
inline constexpr LocalText kTraceOff{"　　　　　"};
inline constexpr LocalText kTracePaused{"一時停止　"};
inline constexpr LocalText kTraceRunning{"トレース中"};

// The unit beside a boost value of the live panel: pressure, or vacuum
// (padded to the pressure text's width, so that it covers it).
inline constexpr LocalText kLivePressureUnit{"kg/c㎡"};
inline constexpr LocalText kLiveVacuumUnit{"mmHg  "};

// The axis labels of the 3-D graph.
inline constexpr LocalText kGraphAbsolutePressureLabel{"絶対圧"};
inline constexpr LocalText kGraphLoadLabel{"負荷"};
inline constexpr LocalText kGraphRpmLabel{"回転"};

// The menu texts of the second ignition map: its regular or Tr form, a tab, its keys.
inline constexpr LocalText kIgnitionMap2TableRegular{"点火マップ-レギュラー(表) "};
inline constexpr LocalText kIgnitionMap2TableTr{"点火マップ-Tr(表) "};
inline constexpr LocalText kIgnitionMap2TableKeys{"Shft+F2"};
inline constexpr LocalText kIgnitionMap2GraphRegular{"点火マップ-レギュラー(グラフ) "};
inline constexpr LocalText kIgnitionMap2GraphTr{"点火マップ-Tr(グラフ) "};
inline constexpr LocalText kIgnitionMap2GraphKeys{"Ctrl+Shft+F2"};

// The value entries.
inline constexpr LocalText kInvalidEntry{"不正な入力がされました。入力し直してください。"};
inline constexpr LocalText kAxisOutOfOrder{"入力された数値が間違えています。入力し直して下さい。"};

// The block commands.
// Commands that work on map cells refuse an axis selection with this.
inline constexpr LocalText kTableDataOnly{
    "この機能は表データだけです。表データを選択して行ってください。"};

// The allotments.
inline constexpr LocalText kNoBlock{"ブロック選択されていません。ブロック選択してください。"};
// By corner, in the Even Allotment dialog's order.
inline constexpr std::array<LocalText, 4> kCornerInvalid = {{
    {"ｘ１ｙ１数値に不正な入力がされました。入力し直してください。"},
    {"ｘ２ｙ１数値に不正な入力がされました。入力し直してください。"},
    {"ｘ１ｙ２数値に不正な入力がされました。入力し直してください。"},
    {"ｘ２ｙ２数値に不正な入力がされました。入力し直してください。"},
}};
inline constexpr LocalText kStartInvalid{
    "開始数値に不正な入力がされました。入力し直してください。"};
inline constexpr LocalText kEndInvalid{"終了数値に不正な入力がされました。入力し直してください。"};
inline constexpr LocalText kEndBelowStart{
    "終了数値が開始数値より小さい値です。入力し直してください。"};
inline constexpr LocalText kRpmAxisNotSelected{
    "回転軸がブロック選択されていません。ブロック選択してください。"};
inline constexpr LocalText kRpmStartBelowNeighbour{
    "開始数値が左データより小さい値です。入力し直してください。"};
inline constexpr LocalText kRpmEndAboveNeighbour{
    "終了数値が右データより大きい値です。入力し直してください。"};
inline constexpr LocalText kLoadAxisNotSelected{
    "負荷軸がブロック選択されていません。ブロック選択してください。"};
inline constexpr LocalText kLoadStartBelowNeighbour{
    "開始数値が上データより小さい値です。入力し直してください。"};
inline constexpr LocalText kLoadEndAboveNeighbour{
    "終了数値が下データより大きい値です。入力し直してください。"};

// The setup-item dialogs: what a refused field says (the common text is
// kInvalidEntry), and what the Kerrol dialog writes over its template.
inline constexpr LocalText kInjectorDutyInvalid{
    "インジェクタ開弁率が不正です。入力し直してください。"};
inline constexpr LocalText kInjectorAlarmInvalid{
    "インジェクタ開弁アラームが不正です。入力し直してください。"};
inline constexpr LocalText kAirFlowVoltageInvalid{"エアフロ電圧が不正です。入力し直してください。"};
inline constexpr LocalText kAirFlowFrequencyInvalid{
    "エアフロ周波数が不正です。入力し直してください。"};
inline constexpr LocalText kAirFlowAlarmInvalid{
    "エアフロアラームが不正です。入力し直してください。"};
inline constexpr LocalText kKerrolTitle{"ＱＶ ＫＥＲＲＯＬ 設定禁止"};
inline constexpr LocalText kKerrolCancel{"ｷｬﾝｾﾙ"};

// The map view: its title, its frame's caption (a %s: the settings file's path
// or the unit's engine code) and its messages.
inline constexpr LocalText kViewTitle{"ＭＡＰ　ＳＥＴＴＩＮＧ　ＭＯＤＥ"};
inline constexpr LocalText kFileCaption{"Setting Mode - [%s]"};
inline constexpr LocalText kUnitCaption{"Setting Mode - %s"};
inline constexpr LocalText kNoTimer{"タイマが使えません"};
inline constexpr LocalText kNoPrintPages{"項目が選択されていません"};

// What the unit did not give. A cell of a block not read, and a heading of
// an axis set not read, shows kUnreadCell; the header names the map shown
// when it was not read whole, and its axis set when that was not read (%s:
// the name).
inline constexpr LocalText kUnreadCell{"---"};
inline constexpr LocalText kUnreadMapMark{"%s：未読込", "%s: not read"};
// An edit or copy that touches cells not read (%s: the map's name).
inline constexpr LocalText kUnreadCellsRefusal{
    "%sのこの範囲にはユニットから読み込まれていない値があるため、変更もコピーもできません。",
    "This part of %s holds values not read from the unit; it cannot be changed or copied."};
// An edit that goes to the unit as the whole map, of a map not read whole
// (%s: the map's name).
inline constexpr LocalText kUnreadWholeMapRefusal{
    "%sには、ユニットから読み込まれていない部分があるため、マップ全体を送信する変更はできません。",
    "Part of %s was not read from the unit; a change sent as the whole map cannot be made."};
// An edit of an axis set not read (%s: the set's name).
inline constexpr LocalText kUnreadAxesRefusal{
    "%sはユニットから読み込まれていないため、変更できません。",
    "%s was not read from the unit; it cannot be changed."};
// After the download's message, when it left blocks not read: what they
// are (%s: their names, joined by blocktext::kItemSeparator).
inline constexpr LocalText kDownloadNotRead{
    "読み込めなかった項目：%s\nこれらは変更も送信もできません。",
    "Not read from the unit: %s\nThey cannot be changed or sent."};
// How to read what was not read: after kDownloadNotRead and each refusal above.
inline constexpr LocalText kHowToReadAgain{
    "読み込むには、メインウィンドウを閉じ、オンライン通信で接続し直してください。",
    "To read from the unit again, close the main window and connect again (online "
    "communication)."};

}  // namespace mapviewtext
