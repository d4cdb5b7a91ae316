#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "resources/LocalText.h"

// The 44 monitor-scale forms: for each unit model 0-10 a plain form, one
// with the extra monitor items, one with the analog inputs AN1-AN4 and one
// with both. One table row per form drives its dialog template and the one
// scale dialog class alike.
namespace scaleform {

using PresetList = std::vector<std::string>;

// Rows of AN1-AN4 stand for kAnalogRow + 0-3 in a row's channel.
inline constexpr int kAnalogRow = 100;
inline constexpr int kAnalogInputs = 4;

// One row: a label, a MAX and a MIN box. Channel rows have drop-down combo
// boxes with the preset lists in list order; AN rows have edit boxes.
struct ScaleRow {
    LocalText label;
    int channel = 0;  // 0-39, or kAnalogRow + input
    int maxId = 0;
    int minId = 0;
    PresetList maxPresets;
    PresetList minPresets;
    int labelId = -1;  // -1: a label nothing addresses

    bool IsAnalog() const { return channel >= kAnalogRow; }
    int AnalogInput() const { return channel - kAnalogRow; }
};

struct ScaleForm {
    const char* launcher;  // the launcher's name, for reports and tests
    int model = 0;
    bool analog = false;  // with the analog inputs AN1-AN4
    bool extra = false;   // with the extra monitor items
    int templateId = 0;
    LocalText caption;
    platform::Size size;         // dialog units
    platform::Size englishSize;  // 0 × 0: the form has no English template
    int leftRows = 0;            // rows of the left column; the rest stand right
    // The label statics are filled with the channels' fourth name texts when
    // the dialog opens; the template holds placeholders.
    bool labelsFromChannels = false;
    std::vector<ScaleRow> rows;
};

// The 44 forms in the order of their launchers.
const std::vector<ScaleForm>& ScaleForms();
// The form of a unit model and its two optional channel groups; null for a
// model outside 0-10.
const ScaleForm* FindScaleForm(int model, bool analog, bool extra);

// The preset lists that most rows of a label share; null for a label
// without common lists.
struct CommonPresets {
    std::string_view label;
    PresetList maxPresets;
    PresetList minPresets;
};
const CommonPresets* FindCommonPresets(std::string_view label);

}  // namespace scaleform
