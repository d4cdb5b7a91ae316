// The rows of the monitor's setting commands, for the document to route.

#include "monitor/SettingCommands.h"

#include "resources/CommandIds.h"

namespace monitor {

namespace {

const DocumentCommand kSettingCommands[] = {
    // Graph and scale settings change what a running poll draws: one rule for both.
    {cmdid::kGraphSetting, cmdid::kGraphSetting, &OnGraphSetting, &OnUpdateDisplaySettings},
    {cmdid::kCardSetting, cmdid::kCardSetting, &OnCardSetting, &OnUpdateCardSetting},
    {cmdid::kAnalogFilter, cmdid::kAnalogFilter, &OnAnalogFilter, &OnUpdateAnalogFilter},
    {cmdid::kAnalogChannel, cmdid::kAnalogChannel, &OnAnalogChannelSetting, nullptr},
    {cmdid::kCardDrive, cmdid::kCardDrive, &OnCardDriveSetting, nullptr},
};

}  // namespace

std::span<const DocumentCommand> SettingCommands() {
    return kSettingCommands;
}

}  // namespace monitor
