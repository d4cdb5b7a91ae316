/*
 * Runs dialogs through DoModal with nobody at the screen and checks their layout, texts and edit
 * boxes. Each test first registers a script under the dialog's resource number; the script runs
 * while the dialog exists, copies what it needs into the test's locals, and returns the id that
 * ends the dialog. The checks on those copies follow once DoModal has returned. The scripts are
 * held by the shared toolkit and mostly capture locals by reference, so they are cleared again, by
 * the fixture's destructor or by hand.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <string>

#include "app/AboutDlg.h"
#include "app/StartModeDlg.h"
#include "platform/message_box.h"
#include "platform/qt/qt_dialog.h"
#include "platform/resources.h"
#include "qt_test_environment.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"

namespace {

using platform::Rect;

constexpr int kOnlineButton = 1021;
constexpr int kLogFileButton = 1022;
constexpr int kSettingFileButton = 1024;

// Shared edges count as inside, so a control that touches the border of the client area passes.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

class QtDialogTest : public ::testing::Test {
protected:
    // Clearing here also covers a test that an ASSERT ended early, so no script stays behind for a
    // later test.
    ~QtDialogTest() override {
        TestToolkit().SetDialogScript(resid::kStartModeDialog, nullptr);
        TestToolkit().SetDialogScript(resid::kAboutDialog, nullptr);
    }
};

// The buttons take their bitmaps' size and stand in a row 15 pixels from the
// top and left, 10 pixels apart; the client area keeps 15 pixels round them.
TEST_F(QtDialogTest, StartDialogRealisesItsBitmapButtonsInARow) {
    Rect online, logFile, settingFile, client;
    TestToolkit().SetDialogScript(resid::kStartModeDialog, [&](platform::Dialog& dialog) {
        online = dialog.GetItemRect(kOnlineButton);
        logFile = dialog.GetItemRect(kLogFileButton);
        settingFile = dialog.GetItemRect(kSettingFileButton);
        client = dialog.GetClientRect();
        return kLogFileButton;
    });
    CStartModeDlg dialog;
    EXPECT_EQ(dialog.DoModal(), kLogFileButton)
        << "the click on the button ends the dialog with its id";

    const platform::BitmapResource* bitmap = platform::Resources().Bitmap("QVCSETU");
    ASSERT_NE(bitmap, nullptr);
    const platform::Size size = bitmap->size;
    // With a bitmap of 100 by 40, the first button is {15, 15, 115, 55}, the second starts at 125,
    // the third spans 235 to 335, and the client area is 350 by 70.
    EXPECT_EQ(online, (Rect{15, 15, 15 + size.cx, 15 + size.cy}));
    EXPECT_EQ(logFile, (Rect{online.right + 10, 15, online.right + 10 + size.cx, 15 + size.cy}));
    EXPECT_EQ(settingFile.left, logFile.right + 10);
    EXPECT_EQ(settingFile.top, 15);
    EXPECT_EQ(client, (Rect{0, 0, settingFile.right + 15, settingFile.bottom + 15}));
}

TEST_F(QtDialogTest, StartDialogClosedWithoutChoiceIsCancelled) {
    TestToolkit().SetDialogScript(resid::kStartModeDialog,
                                  [](platform::Dialog&) { return platform::kIdCancel; });
    CStartModeDlg dialog;
    EXPECT_EQ(dialog.DoModal(), platform::kIdCancel);
}

TEST_F(QtDialogTest, AboutBoxRealisesItsTemplateAndShowsTheProgramLine) {
    std::string programLine;
    // Starts as a text the box does not hold, so the empty string expected later proves that the
    // script read the item.
    std::string unitLine = "not read";
    Rect program, unit, ok, client;
    TestToolkit().SetDialogScript(resid::kAboutDialog, [&](platform::Dialog& dialog) {
        programLine = dialog.GetItemText(1141);
        unitLine = dialog.GetItemText(1276);
        program = dialog.GetItemRect(1141);
        unit = dialog.GetItemRect(1276);
        ok = dialog.GetItemRect(platform::kIdOk);
        client = dialog.GetClientRect();
        return platform::kIdOk;
    });
    CAboutDlg dialog;
    dialog.m_strProgramName = " QV Orx ";
    dialog.m_strVersion = " Version 6.20bb";
    EXPECT_EQ(dialog.DoModal(), platform::kIdOk);

    // Two spaces stand in the middle, one ending the name and one starting the version: the parts
    // are joined exactly as given.
    EXPECT_EQ(programLine, " QV Orx  Version 6.20bb");
    EXPECT_EQ(unitLine, "");
    // Template places: both lines start at the same x, the unit line below
    // the program line, the OK button right of them, all inside the dialog.
    EXPECT_EQ(program.left, unit.left);
    // The added 1 lets the two lines touch: a bottom equal to the unit line's top still passes.
    EXPECT_LT(program.bottom, unit.top + 1);
    EXPECT_GT(ok.left, program.right);
    for (const Rect& control : {program, unit, ok}) {
        EXPECT_GT(control.Width(), 0);
        EXPECT_GT(control.Height(), 0);
        EXPECT_TRUE(Inside(control, client));
    }
}

}  // namespace

namespace {

// The unit's password is typed into a box that shows none of its characters.
TEST(QtPasswordEntryTest, PasswordBoxHidesWhatIsTyped) {
    // Starts as the mode that shows the text, so the final check cannot pass unless a box was
    // found.
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    int edits = 0;
    const platform::DialogTemplate* entry = platform::Resources().Dialog(153);
    ASSERT_NE(entry, nullptr);
    TestToolkit().SetDialogScript(153, [&](platform::Dialog&) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // The dialog's window is recognised among the top-level widgets by its template's
            // caption.
            if (window->windowTitle().toStdString() != entry->caption)
                continue;
            for (auto* edit : window->findChildren<QLineEdit*>()) {
                echo = edit->echoMode();
                ++edits;
            }
        }
        return platform::kIdCancel;
    });
    platform::Dialog dialog(153);
    dialog.DoModal();
    TestToolkit().SetDialogScript(153, nullptr);
    // Exactly one box must be found, since echo keeps only the mode of the last one visited.
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(echo, QLineEdit::Password);
}

}  // namespace

namespace {

// The IDLE-IG timing box takes three characters, whatever is typed; the
// password box, which has no limit, takes them all.
TEST(QtEditLimitTest, AnEditTakesNoMoreThanItsTemplatesLimit) {
    const auto typed = [](int templateId, int edit) {
        std::string text;
        TestToolkit().SetDialogScript(templateId, [&](platform::Dialog& dialog) {
            const platform::Rect place = dialog.GetItemRect(edit);
            auto* peer = dynamic_cast<platform::qt::QtDialogPeer*>(dialog.GetDialogPeer());
            // The widget is found by position: halfway across the item and 2 pixels below its top.
            // The cast gives null if something other than a line edit is there.
            auto* box = qobject_cast<QLineEdit*>(
                peer->Widget()->childAt(place.left + place.Width() / 2, place.top + 2));
            if (!box) {
                ADD_FAILURE() << templateId << " has no edit " << edit;
                return platform::kIdCancel;
            }
            for (const char key : std::string("12345")) {
                // The key code is counted up from Key_0, so '3' gives Key_3; the string passed
                // along is the text the box inserts.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + (key - '0'), Qt::NoModifier,
                                QString(QChar(key)));
                // sendEvent delivers the key before it returns, so the text can be read straight
                // after the loop.
                QApplication::sendEvent(box, &press);
            }
            text = dialog.GetItemText(edit);
            return platform::kIdCancel;
        });
        platform::Dialog dialog(templateId);
        dialog.DoModal();
        TestToolkit().SetDialogScript(templateId, nullptr);
        return text;
    };
    EXPECT_EQ(typed(resid::kIdleIgStopDialog, ctlid::idleig::kTiming), "123");
    EXPECT_EQ(typed(resid::kPasswordDialog, ctlid::password::kPasswordEdit), "12345");
}

}  // namespace
