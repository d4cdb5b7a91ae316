/*
 * Checks where a QtSurface puts its pixels: text against its measured extent, drawing against a
 * clip under a moved origin, and two canvases on one window at the same time. The first three
 * tests draw on a surface of their own and read its image back while the canvas is still alive.
 * The last one runs a view whose draw pass stops in a modal dialog, so that a timer can draw
 * through a second canvas before the pass goes on.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/frame.h"
#include "platform/message_box.h"
#include "platform/qt/qt_surface.h"
#include "platform/view.h"
#include "qt_test_environment.h"
#include "resources/CommandIds.h"

namespace {

using platform::BackgroundMode;
using platform::Canvas;
using platform::Rgb;
using platform::qt::QtSurface;

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);

// The smallest rectangle holding every pixel that is not white.
QRect PaintedBounds(const QImage& image) {
    // Starts as a null rectangle, which a union ignores, so an all-white image returns null.
    // Callers have to test for that before they trust the edges.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != kWhite)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

TEST(QtSurfaceTest, TextHangsBelowItsTopLeftPointWithinItsExtent) {
    TestToolkit();
    QtSurface surface(QSize(240, 80));
    Canvas canvas(surface);
    canvas.SelectFont({"ＭＳ Ｐゴシック", -20});
    canvas.SetBackgroundMode(BackgroundMode::Transparent);
    canvas.TextOut(30, 25, "あgy漢");
    const platform::Size extent = canvas.GetTextExtent("あgy漢");

    // With a transparent background the glyphs alone leave marks, so these bounds are those of the
    // ink, not of the text cell.
    const QRect painted = PaintedBounds(surface.Image());
    ASSERT_FALSE(painted.isNull());
    EXPECT_GE(painted.top(), 25);
    EXPECT_LE(painted.top(), 25 + 20 / 2)
        << "the glyphs start near the given top, not above a baseline";
    EXPECT_GE(painted.left(), 30);
    EXPECT_LT(painted.bottom(), 25 + extent.cy);
    EXPECT_LT(painted.right(), 30 + extent.cx);
}

TEST(QtSurfaceTest, OpaqueTextFillsExactlyItsMeasuredCell) {
    TestToolkit();
    QtSurface surface(QSize(200, 60));
    Canvas canvas(surface);
    canvas.SelectFont({"Arial", -14});
    canvas.SetBackgroundColor(Rgb(0, 0, 255));
    // The background mode is left at its default, which has to be opaque for the cell to be
    // filled.
    canvas.TextOut(10, 12, "AB");
    const platform::Size extent = canvas.GetTextExtent("AB");
    ASSERT_GT(extent.cx, 0);
    ASSERT_GT(extent.cy, 0);

    const QImage& image = surface.Image();
    EXPECT_EQ(image.pixel(10, 12), kBlue);
    // The cell is half open: it starts at 10 and its last column is 10 + cx - 1. With an extent of
    // 20, pixel 29 is blue and pixel 30 is white.
    EXPECT_EQ(image.pixel(10 + extent.cx - 1, 12 + extent.cy - 1), kBlue);
    EXPECT_EQ(image.pixel(10 + extent.cx, 12), kWhite);
    EXPECT_EQ(image.pixel(10, 11), kWhite);
    EXPECT_EQ(image.pixel(9, 12 + extent.cy - 1), kWhite);
}

TEST(QtSurfaceTest, NothingIsDrawnOutsideTheClip) {
    TestToolkit();
    QtSurface surface(QSize(100, 100));
    Canvas canvas(surface);
    canvas.SetWindowOrigin({10, 0});
    canvas.SelectPen({platform::PenStyle::Solid, 3, Rgb(255, 0, 0)});
    // Logical x runs from 30 to 70 and the origin is 10, so the clip covers device columns 20 to
    // 59. The y origin is 0, which leaves rows 20 to 59.
    canvas.SelectClip(platform::Rect{30, 20, 70, 60});
    canvas.MoveTo(0, 40);
    canvas.LineTo(110, 40);
    canvas.SetBackgroundMode(BackgroundMode::Transparent);
    canvas.TextOut(60, 50, "ああああ");
    // Reaches past the clip at the left, top and right, and paints rows 20 to 24 inside it. This
    // is what makes the top edge exactly 20, while the bottom depends on the glyphs.
    canvas.FillRect({0, 0, 200, 25}, Rgb(0, 0, 255));
    const QRect painted = PaintedBounds(surface.Image());
    EXPECT_EQ(painted.left(), 20) << "the clip at logical 30 stands at device 20";
    EXPECT_EQ(painted.right(), 59);
    EXPECT_EQ(painted.top(), 20);
    EXPECT_LE(painted.bottom(), 59);
}

// Draws a red square, waits in a modal dialog while a timer draws a blue
// square through a window canvas, then draws another red square.
class SuspendingView : public platform::View {
public:
    void OnDraw(Canvas& canvas) override {
        canvas.SelectPen({platform::PenStyle::Solid, 1, Rgb(255, 0, 0)});
        canvas.SelectBrush({false, Rgb(255, 0, 0)});
        canvas.Rectangle({0, 0, 10, 10});
        platform::Dialog modal(resid::kAboutDialog);
        m_modal = &modal;
        // The timer has to be running before DoModal, which does not return until OnTimer ends the
        // dialog.
        SetTimer(1, 10);
        m_result = modal.DoModal();
        m_modal = nullptr;
        // Uses the pen and brush selected at the top without selecting them again, so a blue
        // square here would mean the timer's canvas had changed this one.
        canvas.Rectangle({40, 0, 50, 10});
    }

    void OnTimer(int id) override {
        // Stopped first, so that the blue square is drawn once and EndDialog is called once.
        KillTimer(id);
        if (std::unique_ptr<platform::WindowCanvas> dc = GetDC()) {
            dc->SelectPen({platform::PenStyle::Solid, 1, Rgb(0, 0, 255)});
            dc->SelectBrush({false, Rgb(0, 0, 255)});
            dc->Rectangle({20, 0, 30, 10});
        }
        if (m_modal)
            m_modal->EndDialog(platform::kIdOk);
    }

    int Result() const { return m_result; }

private:
    // Points at a local of OnDraw and is set just while DoModal runs; OnTimer checks it for null
    // before use.
    platform::Dialog* m_modal = nullptr;
    int m_result = 0;
};

TEST(QtSurfaceTest, WindowCanvasDrawsDuringASuspendedPassWithoutDisturbingIt) {
    TestToolkit();
    platform::FrameWindow frame;
    SuspendingView view;
    ASSERT_TRUE(view.Create(nullptr, frame));
    view.RunDrawPass();
    ASSERT_EQ(view.Result(), platform::kIdOk) << "the modal dialog ran and the timer ended it";

    // The cast to a reference throws if the view's surface is of another type, which fails the
    // test.
    auto& surface = dynamic_cast<QtSurface&>(view.GetViewPeer()->BackingSurface());
    const QImage& image = surface.Image();
    EXPECT_EQ(image.pixel(5, 5), kRed);
    EXPECT_EQ(image.pixel(25, 5), kBlue);
    // The corner belongs to the pen's outline and (25, 5) to the brush's fill, so pen and brush
    // are checked separately.
    EXPECT_EQ(image.pixel(20, 0), kBlue);
    EXPECT_EQ(image.pixel(45, 5), kRed) << "the pass kept its own brush";
    EXPECT_EQ(image.pixel(40, 0), kRed) << "the pass kept its own pen";
    EXPECT_EQ(image.pixel(35, 5), kWhite);
}

}  // namespace
