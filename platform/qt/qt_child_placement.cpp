/*
 * Works out window rectangles by arithmetic alone and moves no window.
 */
#include "platform/qt/qt_child_placement.h"

#include <algorithm>

namespace platform::qt {

QRect FitInside(const QRect& proposed, const QRect& area) {
    // Cutting the size first keeps each upper limit below from falling under the lower one, which
    // std::clamp requires.
    const QSize size = proposed.size().boundedTo(area.size());
    const int left =
        std::clamp(proposed.left(), area.left(), area.left() + area.width() - size.width());
    const int top =
        std::clamp(proposed.top(), area.top(), area.top() + area.height() - size.height());
    return QRect(QPoint(left, top), size);
}

std::vector<QRect> CascadePlaces(const std::vector<QSize>& sizes, const QRect& area, int step) {
    std::vector<QRect> places;
    int offset = 0;
    for (const QSize& size : sizes) {
        // In a 400 by 300 area with step 30, offsets run up to 150; at 180 only 120 of the height
        // is left, so the offset returns to 0.
        if (area.width() - offset < area.width() / 2 || area.height() - offset < area.height() / 2)
            offset = 0;
        const QSize room = area.size() - QSize(offset, offset);
        places.emplace_back(area.topLeft() + QPoint(offset, offset), size.boundedTo(room));
        offset += step;
    }
    return places;
}

}  // namespace platform::qt
