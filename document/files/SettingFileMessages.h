#pragma once

#include <string>

// What the settings-file operations and Engine Code Change tell the user.
namespace settingfile {

enum class SettingMessage {
    BadExtension,    // neither a settings file nor an old settings file
    InvalidFile,     // too long, too short, or of a unit the format has no place for
    OtherUnitModel,  // online: the code is of another unit than the connected one
};

void ShowSettingMessage(SettingMessage message);
// "エンジンコードを変更します。" with Yes and No; true for Yes.
bool ConfirmEngineCodeChange();
// Whether to save a document whose settings file lacked blocks, which are
// written with their initial values: Yes and No; true for Yes.
bool ConfirmSaveWithoutLoadedBlocks();

}  // namespace settingfile
