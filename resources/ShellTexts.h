#pragma once

#include "resources/LocalText.h"

// What the application shell shows: the program's name and version, the
// toolbar titles and the start-up message.
namespace shelltext {

// The edition: the start dialog's title and the About box's program name.
inline constexpr LocalText kEdition{" QV Orx "};
inline constexpr LocalText kVersion{" Version 6.20bb"};
// The About box's unit line; %s: the connected unit's version text.
inline constexpr LocalText kUnitVersion{" QV Version %s"};

// %s: the option file's name.
inline constexpr LocalText kOptionFileMissing{"初期設定ファイルが開けません。【%s】"};

// Titles of the main frame's toolbars when they float.
inline constexpr LocalText kStandardBar{"標準"};
inline constexpr LocalText kLoggingBar{"ﾛｷﾞﾝｸﾞ"};
inline constexpr LocalText kMapBar{"ﾏｯﾌﾟ"};
inline constexpr LocalText kSettingBar{"設定"};

}  // namespace shelltext
