/*
 * Turns two rotation indexes and a cell size into the graph's pixel origin and extents, each cut
 * to whole cells before scaling.
 */
#include "mapview/GraphProjection.h"

#include <algorithm>
#include <cmath>

namespace {

// Truncates towards zero, as the projection's integer steps require.
int Trunc(double value) {
    return static_cast<int>(value);
}

double Angle(int index) {
    return AngleTable[static_cast<std::size_t>(std::clamp(index, 0, 6))];
}

}  // namespace

GraphProjection GraphProjection::Make(int angleH, int angleV, int cx, int cy) {
    const double a = Angle(angleH);
    const double b = Angle(angleV);
    const double sinA = std::sin(a);
    const double cosA = std::cos(a);
    const double sinB = std::sin(b);
    GraphProjection p;
    // The added 6 keeps the load axis end, originX - loadStepX, six cells from the left at every
    // angle.
    p.originX = Trunc(25 * sinA + 6) * cx;
    p.loadStepX = Trunc(25 * sinA) * cx;
    p.loadStepY = Trunc(25 * cosA * sinB) * cx;
    p.rpmStepX = Trunc(25 * cosA) * cx;
    p.rpmStepY = Trunc(25 * sinA * sinB) * cx;
    // At 45 / 30 degrees the product -2.5 truncates to -2, putting the origin 30 rows down.
    p.originY = (28 - Trunc(-10 * sinA * cosA * sinB)) * cy;
    p.heightScale = Trunc(13 * std::cos(b)) * cy;
    return p;
}
