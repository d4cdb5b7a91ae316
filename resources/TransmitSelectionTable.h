#pragma once

#include <vector>

#include "resources/LocalText.h"

// The transmit command's dialogs: the choice between sending everything and
// a selection (template 270), and the 20 check lists of the selection, one
// per unit variant and set of blocks, all described by one table.

namespace resid {
inline constexpr int kTransmitDialog = 270;
}  // namespace resid

// The groups of blocks a selection dialog offers, each sent as a whole.
enum class TransmitGroup {
    Axes,
    AxesLo,
    AxesHi,
    IgnitionMap,
    IgnitionMap2,
    VvtInMap,
    VvtExMap,
    InjectionMap,
    InjectionMapHi,
    FuelMap,
    AirFlow,
    PressureSensor,
    Idle,
    IgnitionSystem,
    FuelSystem,
    Rev,
    Boost,
    Sequential,
    O2,
    Warning,
    Kerrol,
    Fan,
    PressureTiming,
    LockUp,
    Slt,
    ShiftMap,
    Load,
    IdleD,
    FanTemperatures,
};

// One check box: its control, its caption and the group it sends.
struct SelectionBox {
    int controlId;
    LocalText caption;  // the English caption counts only where the template has an English form
    TransmitGroup group;
};

struct SelectionDialogDef {
    int templateId;
    LocalText caption;
    bool hasEnglish;  // otherwise the Japanese template serves both languages
    // In the order their groups are sent, which is also the order they stand in.
    std::vector<SelectionBox> boxes;
};

// The 20 check lists: the middle set of each unit variant, then its full set
// (the middle set's boxes followed by the extension groups).
const std::vector<SelectionDialogDef>& SelectionDialogs();
// null for a template that is none of them.
const SelectionDialogDef* FindSelectionDialog(int templateId);
