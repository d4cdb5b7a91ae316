#include "platform/qt/qt_child_placement.h"

#include <algorithm>

namespace platform::qt {

QRect FitInside(const QRect& proposed, const QRect& area) {
    const QSize size = proposed.size().boundedTo(area.size());
    const int left =
        std::clamp(proposed.left(), area.left(), area.left() + area.width() - size.width());
    const int top =
        std::clamp(proposed.top(), area.top(), area.top() + area.height() - size.height());
    return QRect(QPoint(left, top), size);
}

}  // namespace platform::qt
