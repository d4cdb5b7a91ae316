#pragma once

#include "resources/LocalText.h"

// What the monitor draws besides the channels' own names and units.
namespace monitortext {

// The unit of the boost scale above and below atmospheric pressure.
inline constexpr LocalText kPressureUnit{"kg/c㎡"};
inline constexpr LocalText kVacuumUnit{"mmHg"};

// The labels of the fuel-map cell readout.
inline constexpr LocalText kCellRpmLabel{"回転"};
inline constexpr LocalText kCellAbsolutePressureLabel{"絶対圧"};
inline constexpr LocalText kCellLoadLabel{"負荷"};

}  // namespace monitortext
