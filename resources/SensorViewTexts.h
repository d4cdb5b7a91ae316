#pragma once

#include "resources/LocalText.h"

// What the sensor and switch display shows besides the codes' names.
namespace sensortext {

inline constexpr LocalText kHeading{"ＳＥＮＳＯＲ　ＶＩＥＷ"};
// The frame's title: online with the engine code, otherwise with the opened file.
inline constexpr LocalText kUnitCaption{"Sensor View - %s"};
inline constexpr LocalText kFileCaption{"Sensor View - [%s]"};
inline constexpr LocalText kSwitchOn{"●"};
inline constexpr LocalText kSwitchOff{"○"};
inline constexpr LocalText kNoTimer{"タイマが使えません"};

}  // namespace sensortext
