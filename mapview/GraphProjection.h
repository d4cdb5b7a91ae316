#pragma once

#include <array>

#include "platform/geometry.h"

// The oblique projection of the 3-D wire-frame graph. Rotations come in
// steps of 15 degrees, index 0-6 into AngleTable (radians, to eleven
// places: the graph's corners depend on these exact values).
inline constexpr std::array<double, 7> AngleTable = {
    0, 0.26179938775, 0.5235987755, 0.78539816325, 1.047197551, 1.30899693875, 1.5707963265,
};
inline constexpr int kInitialAngleH = 3;  // 45 degrees
inline constexpr int kInitialAngleV = 2;  // 30 degrees

// Pixels of the graph for a character cell of cx by cy: the origin (rpm 0,
// load 0, height 0), the extent of the rpm and load axes, and the height of
// the value axis.
struct GraphProjection {
    int originX = 0;
    int originY = 0;
    int rpmStepX = 0;
    int rpmStepY = 0;
    int loadStepX = 0;
    int loadStepY = 0;
    int heightScale = 0;

    // Horizontal and vertical rotation indexes 0-6 (outside that range the
    // nearest end).
    static GraphProjection Make(int angleH, int angleV, int cx, int cy);

    // The point of column c (rpm index), row r (load index) at height z;
    // each axis product is divided by 19 on its own.
    platform::Point At(int c, int r, int z) const {
        return {originX + c * rpmStepX / 19 - r * loadStepX / 19,
                originY - z - r * loadStepY / 19 - c * rpmStepY / 19};
    }
    platform::Point RpmAxisEnd() const { return {originX + rpmStepX, originY - rpmStepY}; }
    platform::Point LoadAxisEnd() const { return {originX - loadStepX, originY - loadStepY}; }
};
