#pragma once

#include <array>

#include "resources/LocalText.h"

// What the settings files, Engine Code Change and the Open and Save dialogs
// show the user.
namespace filetext {

// Filter lists of the Open and Save dialogs: "description|patterns|...||".
inline constexpr LocalText kOpenLogFilter{
    "外部入力付ﾛｸﾞﾌｧｲﾙ(*.hl2;*.hl0;*.cl0)|*.hl2;*.hl0;*.cl0|"
    "ﾛｸﾞﾌｧｲﾙ(*.hl3;*.hl1;*.log)|*.hl3;*.hl1;*.log||"};
inline constexpr LocalText kOpenSettingFilter{
    "ｾｯﾃｨﾝｸﾞﾌｧｲﾙ(*.hd1)|*.hd1|ｾｯﾃｨﾝｸﾞﾌｧｲﾙ(*.dat)|*.dat||"};
inline constexpr LocalText kSaveLogHD1Filter{
    "ﾛｸﾞﾌｧｲﾙ(*.hl1)|*.hl1|ｾｯﾃｨﾝｸﾞﾌｧｲﾙ(*.hd1)|*.hd1|全てのﾌｧｲﾙ(*.*)|*.*||"};
inline constexpr LocalText kSaveLogHD0Filter{
    "ﾛｸﾞﾌｧｲﾙ(*.hl0)|*.hl0|ｾｯﾃｨﾝｸﾞﾌｧｲﾙ(*.hd1)|*.hd1|全てのﾌｧｲﾙ(*.*)|*.*||"};
inline constexpr LocalText kSaveSettingsOrHD1Filter{
    "ｾｯﾃｨﾝｸﾞﾌｧｲﾙ(*.hd1)|*.hd1|ﾛｸﾞﾌｧｲﾙ(*.hl1)|*.hl1|全てのﾌｧｲﾙ(*.*)|*.*||"};
inline constexpr LocalText kSaveSettingsOrHD0Filter{
    "ｾｯﾃｨﾝｸﾞﾌｧｲﾙ(*.hd1)|*.hd1|ﾛｸﾞﾌｧｲﾙ(*.hl0)|*.hl0|全てのﾌｧｲﾙ(*.*)|*.*||"};
inline constexpr LocalText kSaveLogFileFilter{
    "外部入力付ﾛｸﾞﾌｧｲﾙ(*.hl0)|*.hl0|ﾛｸﾞﾌｧｲﾙ(*.hl1)|*.hl1|全てのﾌｧｲﾙ(*.*)|*.*||"};
inline constexpr LocalText kSaveSettingFileFilter{"ｾｯﾃｨﾝｸﾞﾌｧｲﾙ(*.hd1)|*.hd1||"};

// In settingfile::SettingMessage order.
inline constexpr std::array<LocalText, 3> kSettingMessages = {{
    {"拡張子が不正です。"},
    {"このファイルは不正です。"},
    {"接続中のユニットと機種が異なるため、このエンジンコードには変更できません。",
     "This engine code is for another unit model than the connected unit; the engine code is "
     "not changed."},
}};

// Saving a settings file that did not hold every block of its unit.
inline constexpr LocalText kNotInFileSaveQuestion{
    "このファイルにない項目は初期値で保存されます。保存しますか？",
    "Items this file does not hold are saved with their initial values. Save?"};

// Engine Code Change.
inline constexpr LocalText kChangeQuestion{"エンジンコードを変更します。"};

// The Save dialog.
inline constexpr LocalText kOverwriteQuestion{"ファイルを上書きしてもよいですか？"};

}  // namespace filetext
