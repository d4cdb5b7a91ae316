#pragma once

#include <array>

#include "resources/LocalText.h"

// What the IDLE-D and idle air setting screens show: titles, headings, the
// tab captions, the captions of their tables and graph, the row labels of
// the idle air values and the idle learning messages.
namespace idletext {

// ---- IDLE-D ----------------------------------------------------------------
inline constexpr LocalText kIdleDFrameName{"IDLE-D Setting"};
inline constexpr LocalText kIdleDHeading{"ＩＤＬＥ－Ｄ ＳＥＴＴＩＮＧ"};
inline constexpr LocalText kIdleDTab{"IDLE-D"};
inline constexpr LocalText kIdleDTitle{"IDLE-D 設定"};
inline constexpr LocalText kBoostColumn{"ﾌﾞｰｽﾄ(mmHg)"};
inline constexpr LocalText kLoadColumn{"負荷"};
inline constexpr LocalText kBoostAxis{"ブースト"};
inline constexpr LocalText kLoadAxis{"負荷"};
// The pressure axis labels, left to right.
inline constexpr std::array<LocalText, 6> kPressureTicks = {
    {{"-800"}, {"-640"}, {"-480"}, {"-320"}, {"-160"}, {"0"}}};

// ---- Idle air ----------------------------------------------------------------
inline constexpr LocalText kIdleAirFrameName{"IDLE AIR Setting"};
inline constexpr LocalText kIdleAirHeading{"ＩＤＬＥ ＡＩＲ ＳＥＴＴＩＮＧ"};
inline constexpr LocalText kIdleAirTab{"IDLEﾘｾｯﾄ"};
inline constexpr LocalText kIdleAirTitle{"ＩＤＬＥ ＡＩＲ 設定"};
inline constexpr LocalText kLearnTempTitle{"ＩＤＬＥ ＡＩＲ 学習開始水温"};
// The label of a row that is not in use.
inline constexpr LocalText kRowNotInUse{"----------"};
// The row labels of the idle air values (the view's one label set).
inline constexpr std::array<LocalText, 6> kIdleAirRows = {
    {{"A/C OFF"}, {"A/C ON"}, kRowNotInUse, kRowNotInUse, kRowNotInUse, kRowNotInUse}};

// A learning start temperature outside 70-90 °C.
inline constexpr LocalText kLearnTempInvalid{
    "アイドル学習水温に不正な入力がされました。入力し直してください。"};

}  // namespace idletext
