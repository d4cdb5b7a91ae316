#pragma once

#include <cstdint>
#include <vector>

class CQVCOMDoc;

// The setup block images the map view's dialogs edit, each seen as a row of
// values (the values its dialog's fields name, resources/SetupDialogTable.h).
enum class SetupImage {
    RevSetting,       // words 0-9
    Warning,          // flags 1-3, values 1-3, times 1-3
    O2Feedback,       // the flag, the coefficient
    Boost,            // bytes 0-10
    IdleIg,           // the stop flag, the idle ignition timing
    PressureSensor,   // the selection, words 0-9
    FanSetting,       // bytes 0-2
    FanTemperatures,  // bytes 0-3
    LockUp,           // the monitor display, the full lock-up mode
    KerrolLock,       // flags 0-13
};

// The values' raw values, and the largest raw value each can hold.
struct SlotValues {
    std::vector<std::uint32_t> values;
    std::vector<std::uint32_t> maximum;
};

SlotValues ReadSlots(CQVCOMDoc& doc, SetupImage image);
// Stores every slot (as many as the image has).
void WriteSlots(CQVCOMDoc& doc, SetupImage image, const std::vector<std::uint32_t>& values);
