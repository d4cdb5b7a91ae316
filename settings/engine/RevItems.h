#pragma once

#include <array>
#include <optional>

#include "resources/EngineSettingTexts.h"

struct SetupImages;

// The values of the rev setting pages and their rules: page 0 the rev items
// of the unit's rev layout (words of the rev image), page 1 the target idle
// rev increase at six water temperatures, of which 95 and 80 °C are always 0.

inline constexpr int kRevItemMax = 14000;
inline constexpr int kWaterTempRevMax = 5000;
inline constexpr int kWaterTempRows = 6;
// Water temperature + 20 of the six rows: 110, 95, 80, 50, 20 and -10 °C.
inline constexpr std::array<int, kWaterTempRows> kWaterTempCodes = {130, 115, 100, 70, 40, 10};

// The items of a rev layout; null for a layout without items.
const enginetext::RevItemRow* FindRevItems(int revVariant);
int RevItemCount(int revVariant);

// A word of the rev image or of the water-temperature image.
int RevWord(const SetupImages& images, int word);
void SetRevWord(SetupImages& images, int word, int value);
int WaterTempRev(const SetupImages& images, int row);
void SetWaterTempRev(SetupImages& images, int row, int value);
// Whether a water row always holds 0 (95 and 80 °C).
bool IsFixedWaterRow(int row);
// Rows 1 and 2 set to 0.
void ClearFixedWaterRows(SetupImages& images);

// value ± 10 rpm (± 50 with Shift), held within 0..max, down to a multiple of 10.
int SteppedRev(int value, bool up, bool shift, int max);
// A typed rev within 0..max, whole and down to a multiple of 10; none outside.
std::optional<int> TypedRev(float typed, int max);
