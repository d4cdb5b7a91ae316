#pragma once

#include "resources/LocalText.h"

// What the document tells the user about its files, its title, closing and
// the status bar.
namespace doctext {

// %s: the path of the file.
inline constexpr LocalText kCannotOpen{"ファイルが開けません。【%s】",
                                       "Cannot open the file. [%s]"};
inline constexpr LocalText kCannotWrite{"ファイルが書き込めません。【%s】",
                                        "Cannot write the file. [%s]"};
// The new file is in its place, but the disk did not confirm the folder's
// entry: a power loss may still bring back the old file or none.
inline constexpr LocalText kWrittenNotOnDisk{
    "ファイルを書き込みましたが、ディスクへの保存を確認できませんでした。"
    "停電などで失われるおそれがあります。【%s】",
    "The file was written, but the disk did not confirm it: it may not survive a power loss. "
    "[%s]"};

// The document's title in the file modes, and the question before it closes.
inline constexpr LocalText kModeLogFileTitle{"Monitor Mode"};
inline constexpr LocalText kModeSettingFileTitle{"Setting Mode"};
inline constexpr LocalText kSaveQuestion{"保存しますか？"};

// Save.
inline constexpr LocalText kBadExtension{"拡張子が不正です。"};
inline constexpr LocalText kNotDownloaded{
    "ユニットからの読込が完了していないため保存できません。",
    "Not every block was read from the unit; the settings are not saved."};
// A download that left blocks not read (%s: what, joined by the list
// separator); followed by how to read them.
inline constexpr LocalText kNotSavedUnread{
    "ユニットから読み込めなかった項目があるため保存できません：%s",
    "Not saved: not read from the unit: %s"};

// The status-bar pane of the target air/fuel ratio.
inline constexpr LocalText kTargetAfLabel{"目標A/F:"};

}  // namespace doctext
