// The key hold of a task: keys pressed for a view or on the progress dialog
// wait for the task's end and then reach the view in order; clicks on the
// program's windows are dropped; Escape is left to the progress dialog.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QWidget>

#include <vector>

#include "platform/document.h"
#include "platform/frame.h"
#include "platform/keys.h"
#include "platform/qt/qt_key_hold.h"
#include "platform/qt/qt_view.h"
#include "qt_test_environment.h"

namespace {

class KeyLogView : public platform::View {
public:
    void OnDraw(platform::Canvas&) override {}
    void OnKeyDown(int key, int, unsigned) override { keys.push_back(key); }
    void OnLButtonDown(unsigned, platform::Point) override { ++clicks; }
    std::vector<int> keys;
    int clicks = 0;
};

class QtKeyHoldTest : public ::testing::Test {
protected:
    QtKeyHoldTest() {
        TestToolkit();
        EXPECT_TRUE(view.Create(&document, frame));
        widget = dynamic_cast<platform::qt::QtViewPeer&>(*view.GetViewPeer()).Widget();
        widget->resize(300, 200);
        widget->show();
    }

    static void Press(QWidget* target, int qtKey, QEvent::Type type = QEvent::KeyPress,
                      bool autoRepeat = false) {
        QKeyEvent press(type, qtKey, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(target, &press);
    }

    // The held keys go out one at a time from the event loop.
    static void DeliverHeldKeys() {
        for (int round = 0; round < 20; ++round)
            QApplication::processEvents();
    }

    platform::Document document;
    platform::FrameWindow frame;
    KeyLogView view;
    QWidget* widget = nullptr;
};

TEST_F(QtKeyHoldTest, KeysWaitForTheHoldsEndAndArriveInOrderClicksAreDropped) {
    platform::qt::KeyHolder holder;
    holder.Begin();
    holder.Begin();  // a task inside a task
    Press(widget, Qt::Key_PageUp);
    Press(widget, Qt::Key_PageDown);
    auto* area = dynamic_cast<platform::qt::ViewWidget*>(widget);
    ASSERT_NE(area, nullptr);
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area->viewport(), &click);
    holder.End();
    DeliverHeldKeys();
    EXPECT_TRUE(view.keys.empty()) << "the outer hold still lives";
    holder.End();
    DeliverHeldKeys();
    EXPECT_EQ(view.keys, (std::vector<int>{platform::key::kPrior, platform::key::kNext}));
    EXPECT_EQ(view.clicks, 0);
}

// A key pressed on the progress dialog is meant for the view that had the
// keys: it goes there after the hold; Escape is left to the dialog.
TEST_F(QtKeyHoldTest, TheProgressDialogKeepsEscapeAndPassesTheOtherKeysOn) {
    widget->activateWindow();
    widget->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), widget);
    platform::qt::KeyHolder holder;
    holder.Begin();
    QProgressDialog dialog(widget);
    dialog.setAutoReset(false);
    dialog.show();
    Press(&dialog, Qt::Key_PageUp);
    Press(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.wasCanceled()) << "Page Up is not the dialog's";
    holder.End();
    DeliverHeldKeys();
    EXPECT_EQ(view.keys, std::vector<int>{platform::key::kPrior});
}

// A key held down repeats by itself: of its repeats during a hold one waits;
// once the key has gone up none does. Presses made one by one all wait.
TEST_F(QtKeyHoldTest, RepeatsOfAHeldKeyDoNotPileUpAndStopWithItsRelease) {
    struct Case {
        const char* name;
        bool released;
        std::vector<int> delivered;
    };
    const Case cases[] = {
        {"still held", false, {platform::key::kPrior, platform::key::kPrior, platform::key::kNext}},
        {"let go", true, {platform::key::kPrior, platform::key::kNext}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.keys.clear();
        platform::qt::KeyHolder holder;
        holder.Begin();
        Press(widget, Qt::Key_PageUp);
        for (int repeat = 0; repeat < 10; ++repeat) {
            Press(widget, Qt::Key_PageUp, QEvent::KeyRelease, true);
            Press(widget, Qt::Key_PageUp, QEvent::KeyPress, true);
        }
        if (c.released)
            Press(widget, Qt::Key_PageUp, QEvent::KeyRelease);
        Press(widget, Qt::Key_PageDown);
        holder.End();
        DeliverHeldKeys();
        EXPECT_EQ(view.keys, c.delivered);
    }
}

}  // namespace
