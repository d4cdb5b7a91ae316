#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>
#include <QStyle>

#include "qt_test_environment.h"

namespace {

// A view 30 pixels wider than its window: the thumb fills nearly all of the
// bar, and it is the thumb, not the groove left beside it, that stands out
// as the darker part, at whichever end the view is scrolled to.
TEST(QtScrollBarsTest, TheThumbIsDarkerThanTheGrooveBesideIt) {
    TestToolkit();
    QScrollBar bar(Qt::Horizontal);
    bar.resize(400, bar.sizeHint().height());
    bar.setRange(0, 30);
    bar.setPageStep(570);
    const int arrow = bar.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &bar);
    const int y = bar.height() / 2;

    bar.setValue(0);
    QImage image = bar.grab().toImage();
    EXPECT_LT(qGray(image.pixel(bar.width() * 3 / 10, y)),
              qGray(image.pixel(bar.width() - arrow - 4, y)))
        << "at the start: thumb on the left, groove on the right";

    bar.setValue(30);
    image = bar.grab().toImage();
    EXPECT_LT(qGray(image.pixel(bar.width() * 7 / 10, y)), qGray(image.pixel(arrow + 4, y)))
        << "at the end: groove on the left, thumb on the right";
}

}  // namespace
