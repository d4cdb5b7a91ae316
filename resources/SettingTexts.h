#pragma once

#include <array>

#include "resources/LocalText.h"

// What every setting screen shows alike: the set selector's captions and the
// messages of value entry and stepping.
namespace settingtext {

// The set selector's two captions, one character under the other.
inline constexpr std::array<LocalText, 4> kNormalSetChars = {{{"標"}, {"準"}, {"設"}, {"定"}}};
inline constexpr std::array<LocalText, 4> kExtendedSetChars = {{{"拡"}, {"張"}, {"設"}, {"定"}}};

// A typed text that is not a number, or a value a page's order refuses.
inline constexpr LocalText kInvalidEntry{"不正な入力がされました。入力し直してください。"};
// A value that breaks a page's order, with or without the final full stop.
inline constexpr LocalText kWrongValue{"正しい数値を入力して下さい。"};
inline constexpr LocalText kWrongValueShort{"正しい数値を入力して下さい"};

}  // namespace settingtext
