#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "resources/ChannelDef.h"

class CQVCOMDoc;

// The document's side of the scale dialogs: the scale words and analog
// ranges become the texts a dialog shows, and the texts it hands back become
// words and ranges again, each rejected item told in a message box.
namespace scales {

// Clears every scale text, repairs stored words that lie outside their
// channel's limits (the repair stays also when the dialog is cancelled) and
// writes the texts of every channel the unit has.
void BuildScaleTexts(CQVCOMDoc& doc);
// Reads every channel's texts back, channel by channel, and stores what
// passes its checks; a channel that fails its span check keeps both words.
void ParseScaleTexts(CQVCOMDoc& doc);

// Temperature words with their checks; a value that is no number, beyond the
// channel's limit or gives no word fails with the message and its fallback.
std::uint16_t ScaleMaxWord(const ChannelDef& channel, std::optional<float> value);
std::uint16_t ScaleMinWord(const ChannelDef& channel, std::optional<float> value);
// True when the maximum word stands at least 10 above the minimum word.
bool CheckScaleRange(const std::string& name, int maxWord, int minWord);

// AN n (0-3): the text's value when it is a number within ±5000, else the
// sensor type's range value after a message.
float ParseAnalogMax(const CQVCOMDoc& doc, const std::string& text, int input);
float ParseAnalogMin(const CQVCOMDoc& doc, const std::string& text, int input);
// Stores the range of AN n when the maximum lies above the minimum.
void SetAnalogRange(CQVCOMDoc& doc, int input, float max, float min);

// The name of the sensor type assigned to AN n (0-3); empty when unknown.
std::string ChannelSensorName(const CQVCOMDoc& doc, int input);

}  // namespace scales
