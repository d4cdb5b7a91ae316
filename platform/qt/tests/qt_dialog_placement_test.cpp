// Dialogs open centred over the window they belong to, also those that lay
// themselves out again when they open.

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>

#include <cstdlib>
#include <memory>
#include <string>

#include "mapview/SetupLayoutDialogs.h"
#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/main_frame.h"
#include "platform/qt/qt_widget_peer.h"
#include "qt_modal_script.h"
#include "qt_test_environment.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/SetupDialogTable.h"

namespace {

// A main window placed away from the middle of the screen.
class OwnerApp : public platform::Application {
public:
    bool InitInstance() override {
        auto frame = std::make_unique<platform::MdiFrame>();
        // A frame that fails to load ends the start here, before it becomes the main window, and
        // the fixture's constructor reports the false result.
        if (!frame->LoadFrame(128))
            return false;
        SetMainWindow(std::move(frame));
        GetMainWindow()->ShowWindow(platform::kShowNormal);
        // The frame was moved into the application, so it is reached through GetMainWindow. A
        // place near the screen's corner keeps a dialog centred on the screen from passing as one
        // centred on its owner.
        platform::qt::WidgetOf(GetMainWindow())->setGeometry(10, 20, 420, 300);
        return true;
    }
};

class QtDialogPlacementTest : public ::testing::Test {
protected:
    QtDialogPlacementTest() {
        TestToolkit();
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(m_app.InitInstance());
    }

    platform::MdiFrame* Owner() const { return m_app.GetMainWindow(); }

    // Where the dialog's centre stands from its owner's, once it shows.
    static void ExpectCentredOver(QWidget* owner, std::function<void()> run) {
        // This start value lies far outside the tolerance, so the checks below fail if no dialog
        // ever shows.
        QPoint offset(1000, 1000);
        // The hook is set before run, because DoModal does not return until the dialog ends;
        // done() ends it.
        WhenModalShows<QDialog>([&](QDialog& dialog) {
            offset = dialog.frameGeometry().center() - owner->frameGeometry().center();
            dialog.done(QDialog::Rejected);
        });
        run();
        // QRect::center rounds to whole pixels, so an odd and an even size can differ slightly.
        EXPECT_LE(std::abs(offset.x()), 2);
        EXPECT_LE(std::abs(offset.y()), 2);
    }

    OwnerApp m_app;
};

TEST_F(QtDialogPlacementTest, ADialogOpensCentredOverItsOwner) {
    ExpectCentredOver(platform::qt::WidgetOf(Owner()), [&] {
        platform::Dialog dialog(resid::kPasswordDialog, Owner());
        dialog.DoModal();
    });
}

TEST_F(QtDialogPlacementTest, ADialogLaidOutWhenItOpensStaysCentredOverItsOwner) {
    const setupdlg::Dialog* table = setupdlg::FindSetupDialog(resid::kIdleIgStopDialog);
    ASSERT_NE(table, nullptr);
    ExpectCentredOver(platform::qt::WidgetOf(Owner()), [&] {
        CIdleIgStopDlg dialog(*table, {0, 0}, 0, Owner());
        dialog.DoModal();
    });
}

}  // namespace
