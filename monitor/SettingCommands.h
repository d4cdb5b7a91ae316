#pragma once

#include <span>

#include "document/DocumentCommandRows.h"
#include "platform/command.h"

class CQVCOMDoc;

// The document's commands that the monitor serves: the graph settings, the
// logging card and the analog inputs. The application installs the rows.
namespace monitor {

std::span<const DocumentCommand> SettingCommands();

// Graph settings (32775): the dialog, then every view updates.
void OnGraphSetting(CQVCOMDoc& doc, int id = 0);
void EditGraphSetting(CQVCOMDoc& doc);
// Serves the graph and the scale settings: never while the sensor view
// polls, online only while no recording runs.
void OnUpdateDisplaySettings(CQVCOMDoc& doc, platform::CommandUi& ui);

// Card Setting: the logging card's configuration file, preset from the card
// or from the current data. Enabled outside ModeSettingFile.
void OnCardSetting(CQVCOMDoc& doc, int id = 0);
void OnUpdateCardSetting(CQVCOMDoc& doc, platform::CommandUi& ui);
void OnCardDriveSetting(CQVCOMDoc& doc, int id = 0);

// The averaging levels of the sensor types (15 with the optional A/F tables
// loaded, else 10); nothing without an option file.
void OnAnalogFilter(CQVCOMDoc& doc, int id = 0);
void OnUpdateAnalogFilter(CQVCOMDoc& doc, platform::CommandUi& ui);
void OnAnalogChannelSetting(CQVCOMDoc& doc, int id = 0);

}  // namespace monitor
