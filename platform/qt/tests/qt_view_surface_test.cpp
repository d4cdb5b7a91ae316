/*
 * Checks when a view keeps its backing image and when it gives it up. Two red views of the same
 * size are stacked in one window and left to draw. Each test then moves or hides the upper one,
 * lets the events run, and compares draw counts, pixels and the released state with those before.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>

#include <memory>

#include "platform/frame.h"
#include "platform/qt/qt_view.h"
#include "platform/view.h"
#include "qt_test_environment.h"

namespace {

using platform::qt::QtSurface;

const QRgb kSurfaceRed = qRgb(255, 0, 0);

// Fills its window red and counts its draw passes.
class RedView : public platform::View {
public:
    void OnDraw(platform::Canvas& canvas) override {
        ++m_passes;
        // Larger than the 300 by 200 view, so its last corner is red too.
        canvas.FillRect({0, 0, 1000, 1000}, platform::Rgb(255, 0, 0));
    }

    int Passes() const { return m_passes; }

private:
    int m_passes = 0;
};

// Views as child windows of one shown window, each filling it, the later
// one above the earlier.
class QtViewSurfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestToolkit();
        m_window.resize(300, 200);
        m_window.show();
        for (RedView& view : m_views) {
            ASSERT_TRUE(view.Create(nullptr, m_frame));
            QWidget* widget = Widget(view);
            // Changing the parent hides a widget, hence the show() after it.
            widget->setParent(&m_window);
            widget->setGeometry(0, 0, 300, 200);
            widget->show();
            view.Invalidate();
        }
        Settle();
    }

    static QWidget* Widget(RedView& view) {
        return dynamic_cast<platform::qt::QtViewPeer&>(*view.GetViewPeer()).Widget();
    }

    static QtSurface& Surface(RedView& view) {
        return dynamic_cast<QtSurface&>(view.GetViewPeer()->BackingSurface());
    }

    // Runs the draw passes and paints that are due.
    static void Settle() {
        // Several rounds, since handling one event may post another, as when a draw pass asks for
        // a paint.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    // Declared first and so destroyed last: the views go before the window that is the parent of
    // their widgets.
    QWidget m_window;
    platform::FrameWindow m_frame;
    RedView m_views[2];
    RedView& m_below = m_views[0];
    RedView& m_above = m_views[1];
};

TEST_F(QtViewSurfaceTest, AViewUnderAnotherKeepsItsImageAndDrawsNoMoreWhenUncovered) {
    EXPECT_EQ(Surface(m_above).Image().pixel(10, 10), kSurfaceRed);
    ASSERT_FALSE(Surface(m_below).Released());
    EXPECT_EQ(Surface(m_below).Image().pixel(10, 10), kSurfaceRed);

    const int passes = m_below.Passes();
    // Uncovers columns 0 to 149 of the lower view, where the pixel checked below lies.
    Widget(m_above)->move(150, 0);
    Settle();
    EXPECT_EQ(m_below.Passes(), passes) << "the uncovered part is painted from the image";
    EXPECT_EQ(Surface(m_below).Image().pixel(10, 10), kSurfaceRed);
}

TEST_F(QtViewSurfaceTest, AHiddenViewHoldsNoPixelsAndDrawsAgainWhenShown) {
    Widget(m_above)->hide();
    Settle();
    EXPECT_TRUE(Surface(m_above).Released());

    const int passes = m_above.Passes();
    Widget(m_above)->show();
    Settle();
    // Only an increase is asked for, as showing may cause more than one pass.
    EXPECT_GT(m_above.Passes(), passes);
    ASSERT_FALSE(Surface(m_above).Released());
    // The last pixel of a 300 by 200 image, so the surface must be back at full size.
    EXPECT_EQ(Surface(m_above).Image().pixel(299, 199), kSurfaceRed);
}

}  // namespace
