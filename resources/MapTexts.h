#pragma once

#include "resources/LocalText.h"

// The texts of the seven maps: their names, the messages of their transfer
// to and from the unit, and the captions the map view draws over them.
namespace maptext {

// ---- Names ----------------------------------------------------------------

inline constexpr LocalText kFuelMap{"燃料マップ", "Fuel map"};
inline constexpr LocalText kIgnitionMap{"点火マップ(1)", "Ignition map (1)"};
inline constexpr LocalText kVvtInMap{"バルブタイミングマップ(1)", "Valve timing map (1)"};
inline constexpr LocalText kInjectionMap{"燃料噴射時間マップ(1)", "Fuel jet time map (1)"};
inline constexpr LocalText kIgnitionMap2{"点火マップ(2)", "Ignition map (2)"};
inline constexpr LocalText kInjectionMapHi{"燃料噴射時間マップ(2)", "Fuel jet time map (2)"};
inline constexpr LocalText kVvtExMap{"バルブタイミングマップ(2)", "Valve timing map (2)"};

// ---- Transfer -------------------------------------------------------------

// Follows the name of a map or axis set whose last read failed in part.
inline constexpr LocalText kNotReadRefusal{
    "の読込が完了していないため送信できません。",
    " was not read completely from the unit; it is not sent."};

// A block that was not read: %s is the map's read name, %04d the block's
// number.
inline constexpr LocalText kBlockReadFailure{"失敗。%s(%04d)"};
inline constexpr LocalText kFuelMapRead{"燃料マップデータ読込"};
inline constexpr LocalText kIgnitionMapRead{"点火マップデータ読込"};
inline constexpr LocalText kVvtMapRead{"ＶＴマップデータ"};
inline constexpr LocalText kInjectionMapRead{"燃料噴射マップデータ読込"};

// A block of a whole map that was not sent.
inline constexpr LocalText kFuelMapSendError{"燃料マップ送信エラー：接続の確認をしてください。"};
inline constexpr LocalText kIgnitionMapSendError{
    "点火マップブロック送信エラー(1):接続の確認をしてください。"};
inline constexpr LocalText kIgnitionMap2SendError{
    "点火マップブロック送信エラー(2):接続の確認をしてください。"};
inline constexpr LocalText kVvtInMapSendError{
    "バルブタイミングマップブロック送信エラー(1)：接続の確認をしてください。"};
inline constexpr LocalText kVvtExMapSendError{
    "バルブタイミングマップブロック送信エラー(2)：接続の確認をしてください。"};
inline constexpr LocalText kInjectionMapSendError{
    "燃料噴射時間マップブロック送信エラー(1)：接続の確認をしてください。"};
inline constexpr LocalText kInjectionMapHiSendError{
    "燃料噴射時間マップブロック送信エラー(2)：接続の確認をしてください。"};

// A single cell that was not sent.
inline constexpr LocalText kFuelCellSendError{"燃料系設定送信エラー：接続の確認をしてください。"};
inline constexpr LocalText kIgnitionCellSendError{
    "点火マップ送信エラー(1)：接続の確認をしてください。"};
inline constexpr LocalText kIgnitionCell2SendError{
    "点火マップ送信エラー(2)：接続の確認をしてください。"};
inline constexpr LocalText kVvtInCellSendError{
    "バルブタイミングマップ送信エラー(1)：接続の確認をしてください。"};
inline constexpr LocalText kVvtExCellSendError{
    "バルブタイミングマップ送信エラー(2)：接続の確認をしてください。"};
inline constexpr LocalText kInjectionCellSendError{
    "燃料噴射時間マップ送信エラー(1)：接続の確認をしてください。"};
inline constexpr LocalText kInjectionHiCellSendError{
    "燃料噴射時間マップ送信エラー(2)：接続の確認をしてください。"};

// ---- Captions of the map view ---------------------------------------------

// Over a table; the blank of " Ign" is part of it.
inline constexpr LocalText kFuelTableCaption{"Cinj"};
inline constexpr LocalText kIgnitionTableCaption{" Ign"};
inline constexpr LocalText kOffsetIgnitionTableCaption{"Ign-L"};
inline constexpr LocalText kTrIgnitionTableCaption{"Ign-T"};
inline constexpr LocalText kRegularIgnitionTableCaption{"Ign-R"};
inline constexpr LocalText kVvtInTableCaption{"VVTi"};
inline constexpr LocalText kVvtExTableCaption{"VVTe"};
inline constexpr LocalText kInjectionTableCaption{"Tinj"};
inline constexpr LocalText kInjectionLoTableCaption{"T-Lo"};
inline constexpr LocalText kInjectionHiTableCaption{"T-Hi"};

// Over a 3-D graph.
inline constexpr LocalText kFuelGraphCaption{"燃料マップ"};
inline constexpr LocalText kIgnitionGraphCaption{"点火マップ"};
inline constexpr LocalText kOffsetIgnitionGraphCaption{"点火マップ (Ld)"};
inline constexpr LocalText kRegularIgnitionGraphCaption{"点火マップ (Rg)"};
inline constexpr LocalText kTrIgnitionGraphCaption{"点火マップ (Tr)"};
inline constexpr LocalText kVvtInGraphCaption{"バルブタイミングマップ"};
inline constexpr LocalText kVvtExGraphCaption{"ＥＸバルブタイミングマップ"};
inline constexpr LocalText kInjectionGraphCaption{"燃料噴射時間マップ"};
inline constexpr LocalText kInjectionLoGraphCaption{"燃料噴射時間マップ (Lo V/T)"};
inline constexpr LocalText kInjectionHiGraphCaption{"燃料噴射時間マップ (Hi V/T)"};

// The three axis sets: read failures (%d: the link's result), send failures
// and names in the refusal of a set not read completely.
inline constexpr LocalText kAxisSetAReadFailure{"kosi失敗%d"};
inline constexpr LocalText kAxisSetLoHiReadFailure{"失敗%d"};
inline constexpr LocalText kAxisSetASendFailure{
    "マップ格子データ送信エラー：接続の確認をしてください。"};
inline constexpr LocalText kAxisSetBSendFailure{
    "マップ格子データ送信エラー(Lo)：接続の確認をしてください。"};
inline constexpr LocalText kAxisSetCSendFailure{
    "マップ格子データ送信エラー(Hi)：接続の確認をしてください。"};
inline constexpr LocalText kAxisSetAName{"マップ格子データ", "Map axes"};
inline constexpr LocalText kAxisSetBName{"マップ格子データ(Lo)", "Map axes (Lo)"};
inline constexpr LocalText kAxisSetCName{"マップ格子データ(Hi)", "Map axes (Hi)"};

}  // namespace maptext
