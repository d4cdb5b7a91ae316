// The start dialog comes back only when the user closes the main window:
// an event loop that ends while the main window is still open (a quit the
// program did not ask for) goes on with the same run, its document and its
// port.

#include <vector>

#include "app/RunQvcom.h"
#include "platform/application.h"
#include "shell_fixture.h"

namespace {

constexpr int kStartDialog = 137;

// The active document of the running application's main window.
CQVCOMDoc* RunningDocument() {
    platform::MdiChildFrame* child = platform::AppInstance()->GetMainWindow()->MDIGetActive();
    return child ? dynamic_cast<CQVCOMDoc*>(child->GetActiveDocument()) : nullptr;
}

TEST_F(ShellTest, AnEventLoopEndingWithTheMainWindowOpenDoesNotShowTheStartAgain) {
    PrepareOnlineConnect();
    ExpectStartChoice(kOnlineButton);
    toolkit.ExpectDialog(kStartDialog, [](platform::Dialog&) { return platform::kIdCancel; });
    CQVCOMDoc* before = nullptr;
    CQVCOMDoc* after = nullptr;
    bool portOpen = false;
    std::vector<int> dialogsBeforeClose;
    toolkit.QueueUserAction([&] {
        toolkit.AdvanceTime(2500);
        before = RunningDocument();
        platform::CurrentToolkit().QuitEventLoop(0);
    });
    toolkit.QueueUserAction([&] {
        toolkit.AdvanceTime(1000);
        after = RunningDocument();
        portOpen = after && after->m_hPort;
        dialogsBeforeClose = toolkit.DialogIds();
        toolkit.ExpectMessageBox(platform::kIdNo, "保存しますか？");
        platform::AppInstance()->GetMainWindow()->OnClose();
    });

    RunQvcom();

    EXPECT_EQ(dialogsBeforeClose,
              (std::vector<int>{kStartDialog, unitsim::SimulatedUnitPort::kPortDialog}));
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(after, before);
    EXPECT_TRUE(portOpen);
    EXPECT_EQ(
        toolkit.DialogIds(),
        (std::vector<int>{kStartDialog, unitsim::SimulatedUnitPort::kPortDialog, kStartDialog}));
    EXPECT_EQ(toolkit.PendingUserActions(), 0);
}

}  // namespace
