#pragma once

#include "platform/gdi.h"

// The colours of the map view.
namespace mapcolour {
inline constexpr platform::Color kWhite = platform::Rgb(255, 255, 255);
inline constexpr platform::Color kBlack = platform::Rgb(0, 0, 0);
inline constexpr platform::Color kGrey = platform::Rgb(170, 170, 170);
inline constexpr platform::Color kSelection = platform::Rgb(0, 0, 255);
inline constexpr platform::Color kLive = platform::Rgb(255, 0, 0);
inline constexpr platform::Color kLiveSelected = platform::Rgb(255, 0, 255);
inline constexpr platform::Color kCross = platform::Rgb(0, 255, 0);
// A cell the Ghost Map Trace passed with the knock value above the warning level.
inline constexpr platform::Color kKnock = platform::Rgb(0, 255, 0);
inline constexpr platform::Color kKnockSelected = platform::Rgb(0, 0, 0);
}  // namespace mapcolour

inline platform::Pen SolidPen(int width, platform::Color color) {
    return {platform::PenStyle::Solid, width, color};
}

inline platform::Brush SolidBrush(platform::Color color) {
    return {false, color};
}
