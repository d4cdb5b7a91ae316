#pragma once

#include <QRect>

#include <vector>

namespace platform::qt {

// Where a child window proposed at `proposed` goes so that all of it shows
// in an MDI area of `area`: a window that fits stays where it is; one that
// does not is moved inside and, if still too big, sized to the area.
QRect FitInside(const QRect& proposed, const QRect& area);

// Where Cascade puts windows of these sizes, in order (the last ends on
// top): each one step right of and below the one before, from the area's
// corner, keeping its size where that fits and otherwise cut to the room
// right of and below its corner. When that room would be less than half the
// area either way, the row starts again at the corner.
std::vector<QRect> CascadePlaces(const std::vector<QSize>& sizes, const QRect& area, int step);

}  // namespace platform::qt
