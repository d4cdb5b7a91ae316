#pragma once

#include "resources/LocalText.h"

// The texts of the serial link to the unit.
namespace linktext {

// The option file's port record names no port the program opens unasked; %s
// is the option file, or kOptionFileName when none was found.
inline constexpr LocalText kNoPortRecord{
    "COMポートの初期設定が読み込めません。【%s】\n\nCOM1ポートを使用します。"};
inline constexpr LocalText kOptionFileName{"qv.ini"};

// A run of block reads or sends met a unit that sent nothing at all.
inline constexpr LocalText kUnitNotAnswering{
    "ユニットからの応答がありません。接続を確認してください。",
    "The unit does not answer. Check the connection."};

}  // namespace linktext
