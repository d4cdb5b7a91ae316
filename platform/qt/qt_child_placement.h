#pragma once

#include <QRect>

namespace platform::qt {

// Where a child window proposed at `proposed` goes so that all of it shows
// in an MDI area of `area`: a window that fits stays where it is; one that
// does not is moved inside and, if still too big, sized to the area.
QRect FitInside(const QRect& proposed, const QRect& area);

}  // namespace platform::qt
