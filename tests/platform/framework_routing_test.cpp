/*
 * Checks which object answers a command, from the active view through the document, child frame
 * and main frame to the application. Each of these has a responder whose handles and updates the
 * tests fill in, and the shared log records which responder was asked or ran. Commands enter at
 * the main frame through ExecuteCommand, QueryCommand, UpdateCommandUi or an accelerator. The
 * remaining tests cover the menu choice, the status bar and the window arrangement, which depend
 * on whether a child is open.
 */
#include "tests/platform/framework_fixtures.h"

namespace framework_test {
namespace {

constexpr int kCommand = 32800;

class RoutingTest : public FrameworkTest {
protected:
    // A constructor cannot use the ASSERT macros, which return a value-less result, so the
    // pointers are taken here unchecked. The child is found through the activation, so the
    // document has to be made first.
    RoutingTest() {
        document = NewDocument();
        child = static_cast<TestChildFrame*>(mainFrame->MDIGetActive());
        view = ActiveView(child);
        mainFrame->responder.log = &log;
        app->responder.log = &log;
    }

    // The targets in the order a command passes them.
    std::vector<Responder*> Chain() {
        return {&view->responder, &document->responder, &child->responder, &mainFrame->responder,
                &app->responder};
    }

    TestDocument* document = nullptr;
    TestChildFrame* child = nullptr;
    TestView* view = nullptr;
};

TEST_F(RoutingTest, CommandGoesToTheFirstTargetInTheChainThatHandlesIt) {
    ASSERT_NE(view, nullptr);
    const std::vector<std::string> order = {"view", "document", "child", "main", "app"};
    for (std::size_t first = 0; first < order.size(); ++first) {
        log.clear();
        for (std::size_t i = 0; i < order.size(); ++i) {
            // The targets from first onwards handle the command, the ones before it do not. With
            // first = 2 the child, main frame and application could all take it, and the log must
            // hold "child" alone.
            Chain()[i]->handles = i >= first ? std::set<int>{kCommand} : std::set<int>{};
        }
        EXPECT_TRUE(mainFrame->ExecuteCommand(kCommand));
        EXPECT_EQ(log, std::vector<std::string>{order[first]}) << "handled from " << order[first];
    }
}

TEST_F(RoutingTest, UpdateGoesToTheFirstTargetInTheChainThatUpdatesIt) {
    const std::vector<std::string> order = {"view", "document", "child", "main", "app"};
    for (std::size_t first = 0; first < order.size(); ++first) {
        log.clear();
        for (std::size_t i = 0; i < order.size(); ++i) {
            // Entries last from round to round, so without this the view's answer from the first
            // round would still win in the second.
            Chain()[i]->updates.clear();
            if (i >= first)
                Chain()[i]->updates[kCommand] = i != first;  // only the first disables
        }
        // Only the first target disables and the later ones enable. An enabled result would
        // therefore mean that a later target overrode it or was asked instead.
        EXPECT_FALSE(mainFrame->QueryCommand(kCommand).Enabled());
        EXPECT_EQ(log, std::vector<std::string>{order[first]});
    }
}

TEST_F(RoutingTest, CommandNobodyUpdatesIsEnabledIffSomebodyHandlesIt) {
    struct Case {
        const char* name;
        Responder* handler;
        bool enabled;
    };
    const Case cases[] = {
        {"nobody", nullptr, false},
        {"view", &view->responder, true},
        {"document", &document->responder, true},
        {"main frame", &mainFrame->responder, true},
        {"application", &app->responder, true},
    };
    for (const Case& c : cases) {
        // Clears the handler of the case before, which would otherwise keep the command enabled
        // for the wrong reason.
        for (Responder* target : Chain())
            target->handles.clear();
        if (c.handler)
            c.handler->handles = {kCommand};
        EXPECT_EQ(mainFrame->QueryCommand(kCommand).Enabled(), c.enabled) << c.name;
    }
}

TEST_F(RoutingTest, CommandItsUpdateHandlerDisablesDoesNotRun) {
    view->responder.handles = {kCommand};
    // The document comes after the view in the chain, yet its answer counts: the state is settled
    // over the whole chain before any handler runs.
    document->responder.updates[kCommand] = false;
    EXPECT_FALSE(mainFrame->ExecuteCommand(kCommand));
    EXPECT_EQ(log, std::vector<std::string>{"document"});  // asked, but the view never ran it
}

TEST_F(RoutingTest, WithoutChildTheMainFrameAndApplicationStillAnswer) {
    // Closing the only child takes its view and document along, so Chain() and the pointers to
    // them are not used after this.
    child->OnClose();
    ASSERT_EQ(mainFrame->MDIGetActive(), nullptr);
    app->responder.handles = {kCommand};
    EXPECT_TRUE(mainFrame->ExecuteCommand(kCommand));
    EXPECT_EQ(log, std::vector<std::string>{"app"});
}

TEST_F(RoutingTest, UpdateCommandUiWritesEveryToolbarButtonsState) {
    // The 0 is an entry without a command; the loop below skips it, which leaves three states to
    // compare.
    resources.toolbars[256] = {256, {16, 15}, {kCommand, 0, kCommand + 1, kCommand + 2}};
    ToolBar bar;
    ASSERT_TRUE(bar.Create(mainFrame, 256));
    view->responder.handles = {kCommand};
    document->responder.updates[kCommand + 1] = false;  // kCommand + 2: nobody handles it

    // One pass has to give three different reasons their result: handled and so enabled, disabled
    // by an update handler, and disabled because nobody handles it.
    mainFrame->UpdateCommandUi();

    std::vector<bool> enabled;
    for (const ToolBar::Button& button : bar.Buttons()) {
        if (button.command != 0)
            enabled.push_back(button.enabled);
    }
    EXPECT_EQ(enabled, (std::vector<bool>{true, false, false}));
}

TEST_F(RoutingTest, AcceleratorRunsItsCommandThroughTheChain) {
    resources.accelerators[kMainId] = {
        kMainId, {{'N', kModCtrl, kCommand}, {key::kF1 + 1, kModShift, kCommand + 1}}};
    document->responder.handles = {kCommand, kCommand + 1};

    EXPECT_TRUE(mainFrame->TranslateAccelerator('N', kModCtrl));
    EXPECT_TRUE(mainFrame->TranslateAccelerator(key::kF1 + 1, kModShift));
    // Modifiers must match exactly: the same keys with no modifier or another one are not
    // accelerators. The log's two entries show that these misses ran nothing.
    EXPECT_FALSE(mainFrame->TranslateAccelerator('N', kModNone));
    EXPECT_FALSE(mainFrame->TranslateAccelerator(key::kF1 + 1, kModCtrl));
    EXPECT_EQ(log, (std::vector<std::string>{"document", "document"}));
}

TEST_F(RoutingTest, MenuIsTheActiveChildsTemplateMenuElseTheFramesOwn) {
    EXPECT_EQ(mainFrame->CurrentMenuId(), kDocId);
    child->OnClose();
    EXPECT_EQ(mainFrame->CurrentMenuId(), kMainId);
    // The toolkit's window must have been told of the change as well, not just the frame's own
    // idea of its menu.
    EXPECT_EQ(toolkit.MainFrame()->MenuChanges().back(), kMainId);

    // Erased before the new document is made, so that its frame comes up without a menu to offer.
    resources.menus.erase(kDocId);  // a template without a menu of its own
    NewDocument();
    EXPECT_EQ(mainFrame->CurrentMenuId(), kMainId);
}

TEST_F(RoutingTest, StatusBarCommandTogglesAndChecksTheBar) {
    StatusBar bar;
    ASSERT_TRUE(bar.Create(mainFrame));
    EXPECT_EQ(mainFrame->QueryCommand(cmd::kViewStatusBar).Checked(), 1);
    // A new bar is visible, so the first run of the command hides it, and the check mark has to
    // follow.
    EXPECT_TRUE(mainFrame->ExecuteCommand(cmd::kViewStatusBar));
    EXPECT_FALSE(bar.IsVisible());
    EXPECT_EQ(mainFrame->QueryCommand(cmd::kViewStatusBar).Checked(), 0);
}

TEST_F(RoutingTest, ArrangeCommandsNeedAChildAndReachThePeer) {
    EXPECT_TRUE(mainFrame->ExecuteCommand(cmd::kWindowCascade));
    // The toolkit receives the command id itself and so knows which arrangement is meant.
    EXPECT_EQ(toolkit.MainFrame()->ArrangeCommands(), std::vector<int>{cmd::kWindowCascade});
    child->OnClose();
    EXPECT_FALSE(mainFrame->QueryCommand(cmd::kWindowTileHorz).Enabled());
}

}  // namespace
}  // namespace framework_test
