#pragma once

#include <string>

#include "document/MapTypes.h"

// The status-bar text of the target air/fuel ratio: "目標A/F:" and, when shown
// and the selected cell lies on the map, the ratio of that fuel-map cell;
// otherwise eight blanks.
std::string TargetAfText(const MapTable& fuelMap, int selCol, int selRow, int show);
