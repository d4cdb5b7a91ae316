/*
 * Checks that a surface which keeps drawing calls gives the same pixels as painting directly, and
 * that what it keeps stays bounded. A drawing is a function on a Canvas, so the same one can go to
 * a QtSurface and, through DrawnDirectly, to a plain white image for comparison. The tests cover
 * replay in parts, repeated drawing in one place, and the change from kept calls to a held image.
 * Sizes and coordinates assume the common 240 by 160 surface.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <functional>
#include <string>

#include "platform/qt/qt_surface.h"
#include "qt_test_environment.h"

namespace {

using platform::BackgroundMode;
using platform::Canvas;
using platform::PenStyle;
using platform::Point;
using platform::Rect;
using platform::Rgb;
using platform::qt::QtPainterTarget;
using platform::qt::QtSurface;

const QSize kSize(240, 160);

using Drawing = std::function<void(Canvas&)>;

// What the drawing paints straight onto a white image.
QImage DrawnDirectly(const Drawing& draw) {
    QImage image(kSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QImage metrics(1, 1, QImage::Format_RGB32);
    QPainter painter(&image);
    QtPainterTarget target(painter, metrics, kSize);
    Canvas canvas(target);
    draw(canvas);
    // The painter has to let go of the image before it is handed on; the target and canvas must
    // not draw after this.
    painter.end();
    return image;
}

// Text of both kinds, dashed and wide pens, filled shapes, an inversion
// across a fill and a text, and clipped drawing at a moved origin.
void Scene(Canvas& c) {
    c.SelectFont({"ＭＳ Ｐゴシック", -16});
    c.TextOut(5, 5, "回転数 1234");
    c.SetBackgroundColor(Rgb(0, 0, 255));
    c.SetTextColor(Rgb(255, 255, 0));
    c.TextOut(60, 40, "AFR 14.7");
    c.SetBackgroundMode(BackgroundMode::Transparent);
    c.TextOut(150, 10, "あgy漢");
    c.SelectPen({PenStyle::Dash, 1, Rgb(255, 0, 0)});
    c.MoveTo(0, 90);
    c.LineTo(239, 70);
    c.SelectPen({PenStyle::Solid, 3, Rgb(0, 128, 0)});
    c.SelectBrush({false, Rgb(200, 200, 0)});
    c.Rectangle({20, 100, 90, 150});
    c.Ellipse({100, 95, 180, 155});
    const Point trace[] = {{0, 159}, {40, 120}, {80, 158}, {120, 110}, {160, 150}, {239, 100}};
    c.Polyline(trace);
    c.FillRect({190, 60, 230, 110}, Rgb(255, 0, 255));
    c.InvertRect({170, 30, 220, 90});
    c.SelectClip(Rect{30, 30, 130, 130});
    c.SelectPen({PenStyle::Solid, 2, Rgb(0, 0, 0)});
    c.MoveTo(0, 0);
    c.LineTo(239, 159);
    // The origin moves after the clip was set, and the clip stays where it was. The text at
    // logical (100, 60) lands at device (107, 63), inside the clip that spans 30 to 130.
    c.SetWindowOrigin({-7, -3});
    c.TextOut(100, 60, "クリップ");
}

TEST(QtSurfaceCallsTest, KeptCallsPaintWhatDrawingStraightOnAnImagePaints) {
    TestToolkit();
    QtSurface surface(kSize);
    {
        Canvas canvas(surface);
        Scene(canvas);
    }
    const QImage expected = DrawnDirectly(Scene);
    // Makes sure the comparisons below exercise replayed calls; with a held image they would prove
    // nothing about replay.
    ASSERT_FALSE(surface.HoldsImage());
    EXPECT_EQ(surface.Image(), expected);

    // A window paints a part at a time: each part replays only the calls
    // that reach it, and must come out as the whole picture does there.
    for (int x = 0; x < kSize.width(); x += 37) {
        for (int y = 0; y < kSize.height(); y += 23) {
            const QRect part(x, y, 37, 23);
            QImage painted(kSize, QImage::Format_RGB32);
            // Black differs from the white ground of the expected picture, so a pixel that Paint
            // leaves untouched shows up as a mismatch.
            painted.fill(Qt::black);
            {
                QPainter painter(&painted);
                surface.Paint(painter, part);
            }
            // The last column and row of parts reach past the surface: the part at x = 222 would
            // end at 259, so 18 of its 37 columns are compared, and the part at y = 138 keeps 22
            // of its 23 rows.
            const QRect inside = part & QRect(QPoint(0, 0), kSize);
            EXPECT_EQ(painted.copy(inside), expected.copy(inside)) << "part at " << x << "," << y;
        }
    }
}

TEST(QtSurfaceCallsTest, AValueDrawnOverAndOverInOnePlaceKeepsTheCallsSmall) {
    TestToolkit();
    QtSurface surface(kSize);
    const auto value = [](Canvas& c, int n) {
        c.SelectFont({"Arial", -14});
        c.FillRect({0, 0, 60, 20}, Rgb(255, 255, 255));
        c.TextOut(2, 2, std::to_string(n));
        c.SetBackgroundColor(Rgb(0, 255, 0));
        c.TextOut(100, 50, "rpm");
        c.InvertRect({0, 30, 10, 40});
    };
    for (int n = 0; n < 20000; ++n) {
        // A new Canvas starts each round with default colours. If the green background set for
        // "rpm" carried over, the next number would get a green cell and the final comparison
        // would fail.
        Canvas canvas(surface);
        value(canvas, n);
    }
    EXPECT_FALSE(surface.HoldsImage());
    EXPECT_LE(surface.HeldBytes(), 64u * 1024);
    // 20000 inversions in one place cancel out.
    EXPECT_EQ(surface.Image(), DrawnDirectly([&value](Canvas& c) {
                  // One call of value leaves the rectangle inverted once, while the surface saw an
                  // even number of inversions. The extra one here undoes the first, so both
                  // pictures show it plain.
                  value(c, 19999);
                  c.InvertRect({0, 30, 10, 40});
              }));

    Canvas(surface).FillRect({0, 0, kSize.width(), kSize.height()}, Rgb(255, 255, 255));
    EXPECT_LE(surface.HeldBytes(), 1024u) << "a wipe of the whole window forgets what it covers";
}

TEST(QtSurfaceCallsTest, AWindowDrawnOnWithoutEndKeepsAnImageUntilReleased) {
    TestToolkit();
    QtSurface surface(kSize);
    // A live graph: short segments that never cover one another.
    const Drawing graph = [](Canvas& c) {
        // The 6000 segments fill 25 rows of 240, six pixels apart. For n = 241 the segment runs
        // from (1, 6) to (2, 7). The drop of at most four pixels keeps a row clear of the next, so
        // no earlier call can be dropped as covered.
        c.SelectPen({PenStyle::Solid, 1, Rgb(255, 0, 0)});
        for (int n = 0; n < 6000; ++n) {
            c.MoveTo(n % 240, (n / 240) * 6);
            c.LineTo(n % 240 + 1, (n / 240) * 6 + n % 5);
        }
    };
    {
        Canvas canvas(surface);
        graph(canvas);
    }
    ASSERT_TRUE(surface.HoldsImage());
    EXPECT_EQ(surface.Image(), DrawnDirectly(graph)) << "the calls before the image are in it";

    // After Release and Restore the surface must hold neither the image nor any calls, hence zero
    // bytes.
    surface.Release();
    surface.Restore();
    EXPECT_FALSE(surface.HoldsImage());
    EXPECT_EQ(surface.HeldBytes(), 0u);
}

}  // namespace
