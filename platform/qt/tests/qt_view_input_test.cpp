/*
 * Feeds Qt key and context menu events to the widget of a live view and checks what reaches the
 * view's handlers, then drives popup menus through the toolkit. The fixture builds the view over a
 * document and a frame and shows its widget. The tests send events straight to that widget and
 * read back what the view noted. The popup test runs the other way round: the tracking call
 * returns only once the menu is done, so the user's part is queued on a timer beforehand.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include <optional>

#include "platform/document.h"
#include "platform/frame.h"
#include "platform/keys.h"
#include "platform/qt/qt_view.h"
#include "qt_test_environment.h"

namespace {

// A view that notes the input it receives and the modifiers held meanwhile.
class InputView : public platform::View {
public:
    void OnDraw(platform::Canvas&) override {}
    // The modifiers are read inside the handler, because the test looks only after the event is
    // over.
    void OnKeyDown(int key, int, unsigned) override {
        lastKey = key;
        shiftHeld = platform::CurrentToolkit().IsKeyHeld(platform::key::kShift);
        controlHeld = platform::CurrentToolkit().IsKeyHeld(platform::key::kControl);
    }
    void OnContextMenu(platform::Point screenPoint) override { menuAt = screenPoint; }

    int lastKey = 0;
    bool shiftHeld = false;
    bool controlHeld = false;
    // Empty until a request comes, which tells no request apart from one at (0, 0).
    std::optional<platform::Point> menuAt;
};

class QtViewInputTest : public ::testing::Test {
protected:
    QtViewInputTest() {
        TestToolkit();
        EXPECT_TRUE(view.Create(&document, frame));
        // The cast is to a reference, so a peer of another type throws here instead of leaving a
        // null widget.
        widget = dynamic_cast<platform::qt::QtViewPeer&>(*view.GetViewPeer()).Widget();
        widget->resize(300, 200);
        widget->show();
    }

    // sendEvent delivers before it returns, so the event may live on the stack and the view's
    // fields can be checked right after.
    void Press(int qtKey, Qt::KeyboardModifiers modifiers) {
        QKeyEvent press(QEvent::KeyPress, qtKey, modifiers);
        QApplication::sendEvent(widget, &press);
    }

    platform::Document document;
    platform::FrameWindow frame;
    InputView view;
    QWidget* widget = nullptr;
};

TEST_F(QtViewInputTest, ModifiersHeldAsAKeyArrivesAreReported) {
    Press(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(view.lastKey, platform::key::kRight);
    EXPECT_TRUE(view.shiftHeld);
    EXPECT_FALSE(view.controlHeld);
    // No release of Shift was sent, so a false shiftHeld shows that the state follows the
    // modifiers of the newest event.
    Press(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_FALSE(view.shiftHeld);
    EXPECT_TRUE(view.controlHeld);
    Press(Qt::Key_PageUp, Qt::NoModifier);
    EXPECT_FALSE(view.shiftHeld);
    EXPECT_FALSE(view.controlHeld);
}

TEST_F(QtViewInputTest, ARightClickAsksTheViewForItsContextMenuAtTheScreenPoint) {
    // A right click reaches the scroll area's viewport.
    auto* area = dynamic_cast<platform::qt::ViewWidget*>(widget);
    ASSERT_NE(area, nullptr);
    // The local and the global point differ by (100, 200), so a view handed the local one would
    // fail the checks.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 20), QPoint(110, 220));
    QApplication::sendEvent(area->viewport(), &event);
    ASSERT_TRUE(view.menuAt.has_value());
    EXPECT_EQ(view.menuAt->x, 110);
    EXPECT_EQ(view.menuAt->y, 220);
}

// The popup lists the resource's items; the one chosen comes back, a
// dismissed popup gives 0.
TEST_F(QtViewInputTest, APopupMenuReturnsTheChosenCommand) {
    const platform::MenuItem popup{
        "編集", 0, {{"入力", 32888, {}}, {}, {"コピー", 32890, {}}, {"貼り付け", 32891, {}}}};
    QStringList shown;
    // Queued before the menu opens: the timer fires in the event loop that runs while the popup is
    // up.
    QTimer::singleShot(0, [&shown] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            ADD_FAILURE() << "no popup is up";
            return;
        }
        // The texts are collected before Enter, which ends the popup. The empty second item counts
        // as an action with empty text, so index 2 is コピー, command 32890.
        for (QAction* action : menu->actions())
            shown << action->text();
        // The user moves to the item and presses Enter.
        menu->setActiveAction(menu->actions().at(2));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(menu, &enter);
    });
    EXPECT_EQ(platform::CurrentToolkit().TrackPopupMenu(&view, popup, {50, 60}), 32890);
    EXPECT_EQ(shown, (QStringList{"入力", "", "コピー", "貼り付け"}));

    QTimer::singleShot(0, [] {
        if (QWidget* menu = QApplication::activePopupWidget())
            menu->close();
    });
    EXPECT_EQ(platform::CurrentToolkit().TrackPopupMenu(&view, popup, {50, 60}), 0);
}

}  // namespace
