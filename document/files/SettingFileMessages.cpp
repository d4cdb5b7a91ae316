/*
 * Shows the settings-file messages and questions as message boxes, their texts picked from the
 * text tables in the current language.
 */
#include "document/files/SettingFileMessages.h"

#include <array>

#include "document/AppMessage.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "resources/FileTexts.h"

namespace settingfile {

namespace {

// The enum value indexes the table without a range check, so both need the same order and
// OtherUnitModel must stay last.
static_assert(filetext::kSettingMessages.size() ==
              static_cast<std::size_t>(SettingMessage::OtherUnitModel) + 1);

}  // namespace

void ShowSettingMessage(SettingMessage message) {
    ShowAppMessage(
        InCurrentLanguage(filetext::kSettingMessages[static_cast<std::size_t>(message)]));
}

bool ConfirmEngineCodeChange() {
    return ShowAppMessage(InCurrentLanguage(filetext::kChangeQuestion), platform::mb::kYesNo) ==
           platform::kIdYes;
}

bool ConfirmSaveWithoutLoadedBlocks() {
    return ShowAppMessage(InCurrentLanguage(filetext::kNotInFileSaveQuestion),
                          platform::mb::kYesNo) == platform::kIdYes;
}

}  // namespace settingfile
