#pragma once

#include "resources/LocalText.h"

// What the monitor scale settings tell the user after a scale dialog's OK.
namespace scaletext {

// Follow the channel's first name text without a blank.
inline constexpr LocalText kMaxInvalid{"の最大値が無効です"};
inline constexpr LocalText kMinInvalid{"の最小値が無効です"};
inline constexpr LocalText kSpanInvalid{"の最大値と最小値が無効です"};

// Both boost kinds report under one name.
inline constexpr LocalText kBoostMaxInvalid{"ブーストの最大値が無効です"};
inline constexpr LocalText kBoostMinInvalid{"ブーストの最小値が無効です"};
inline constexpr LocalText kBoostSpanInvalid{"ブーストの最大値と最小値が無効です"};

// %d: the input 1-4; %s: the name of the sensor type assigned to it.
inline constexpr LocalText kAnalogMaxInvalid{"AN%d : %s の最大値が異常です。"};
inline constexpr LocalText kAnalogMinInvalid{"AN%d:%s の最小値が異常です。"};
inline constexpr LocalText kAnalogSpanInvalid{"AN%d:%s の最大値と最小値が異常です。"};

// %s: the option file's path.
inline constexpr LocalText kCannotWriteOptionFile{"初期設定ファイルに書き込めません。【%s】",
                                                  "Cannot write the settings file. [%s]"};

}  // namespace scaletext
