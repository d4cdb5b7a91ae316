/*
 * Takes documents and their child frames through creation, activation, titling, closing and
 * failure, and checks what is left after each of these. The tests steer the outcome beforehand
 * through newDocumentSucceeds, openSucceeds and viewBudget, then act through the template, the
 * application or a frame. Documents are counted at docTemplate_ and frames at mainFrame, because a
 * failure or a close has to leave both in agreement. Two derived fixtures override MakeDocument
 * and MakeFrame, so the same framework paths run with a document that chooses its own title and
 * with a frame split into three panes.
 */
#include "tests/platform/framework_fixtures.h"

namespace framework_test {
namespace {

using LifecycleTest = FrameworkTest;

TEST_F(LifecycleTest, NewDocumentComesUpInAnActiveFrameWithItsViewUpdated) {
    TestDocument* document = NewDocument();
    ASSERT_NE(document, nullptr);
    MdiChildFrame* frame = mainFrame->MDIGetActive();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetActiveDocument(), document);
    // Exactly one initial update: 0 would mean the view came up without its document's content, 2
    // that creation ran the update twice.
    EXPECT_EQ(ActiveView(frame)->initialUpdates, 1);
    EXPECT_EQ(document->GetTitle(), "Monitor Mode1");
    EXPECT_EQ(mainFrame->GetWindowText(), "QV-ORX - Monitor Mode1");
}

// A document without a name (online before the unit is identified) leaves
// the main window's title as it is, without a dangling dash.
TEST_F(LifecycleTest, AnUnnamedDocumentAddsNothingToTheMainTitle) {
    TestDocument* document = NewDocument();
    ASSERT_NE(document, nullptr);
    document->SetTitle("");
    EXPECT_EQ(mainFrame->GetWindowText(), "QV-ORX");
    // No activation or update pass comes between the calls, so SetTitle itself has to refresh the
    // main window's title.
    document->SetTitle("T00-0");
    EXPECT_EQ(mainFrame->GetWindowText(), "QV-ORX - T00-0");
}

// The Window menu lists the children; choosing one activates it.
TEST_F(LifecycleTest, WindowMenuListsTheChildrenAndActivatesTheChosenOne) {
    NewDocument();
    // Taken before the second document is made, because that one's frame becomes the active one.
    MdiChildFrame* first = mainFrame->MDIGetActive();
    TestDocument* second = NewDocument();
    // A single ampersand in menu text marks the mnemonic letter, so one that belongs to the title
    // has to be doubled: "R&D" as the second child becomes "&2 R&&D".
    second->SetTitle("R&D");
    ASSERT_NE(mainFrame->MDIGetActive(), first);

    const std::vector<MenuItem> items = mainFrame->ChildWindowItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].text, "&1 Monitor Mode1");
    EXPECT_EQ(items[1].text, "&2 R&&D");
    // Commands follow the list order from kFirstMdiChild, while the shown numbers start at 1:
    // index 1 has the text "&2" and the command kFirstMdiChild + 1.
    EXPECT_EQ(items[1].command, cmd::kFirstMdiChild + 1);
    EXPECT_EQ(mainFrame->QueryCommand(cmd::kFirstMdiChild).Checked(), 0);
    EXPECT_EQ(mainFrame->QueryCommand(cmd::kFirstMdiChild + 1).Checked(), 1);

    // The second child is active here, so the item of the first has a visible effect: both the
    // active frame and the check mark must move.
    EXPECT_TRUE(mainFrame->ExecuteCommand(items[0].command));
    EXPECT_EQ(mainFrame->MDIGetActive(), first);
    EXPECT_EQ(mainFrame->QueryCommand(cmd::kFirstMdiChild).Checked(), 1);
    EXPECT_FALSE(mainFrame->QueryCommand(cmd::kFirstMdiChild + 2).Enabled()) << "no third child";
}

TEST_F(LifecycleTest, FailedOpenLeavesNoDocumentAndNoFrame) {
    struct Case {
        const char* name;
        bool newSucceeds;
        int viewBudget;
    };
    // The two cases fail at different stages: the document itself refuses, or it agrees and no
    // view can be made for its frame. Both run on the same main frame, so anything left over from
    // the first would also show in the counts of the second.
    for (const Case& c : {Case{"document refuses", false, -1}, Case{"no view", true, 0}}) {
        newDocumentSucceeds = c.newSucceeds;
        viewBudget = c.viewBudget;
        EXPECT_EQ(docTemplate_->OpenDocumentFile({}), nullptr) << c.name;
        EXPECT_TRUE(docTemplate_->Documents().empty()) << c.name;
        EXPECT_TRUE(mainFrame->Children().empty()) << c.name;
        EXPECT_EQ(mainFrame->MDIGetActive(), nullptr) << c.name;
    }
}

TEST_F(LifecycleTest, FailedNewFrameForAnOpenDocumentKeepsTheDocument) {
    TestDocument* document = NewDocument();
    // Set only after NewDocument, which needs a view of its own; from here on no further view can
    // be made.
    viewBudget = 0;
    EXPECT_EQ(docTemplate_->CreateNewFrame(document), nullptr);
    // A failed open takes its document along, but this document already has a working frame, so
    // only the new frame is undone and both counts stay at 1.
    EXPECT_EQ(docTemplate_->Documents().size(), 1u);
    EXPECT_EQ(mainFrame->Children().size(), 1u);
}

TEST_F(LifecycleTest, ClosingTheLastFrameClosesTheDocument) {
    TestDocument* document = NewDocument();
    MdiChildFrame* first = mainFrame->MDIGetActive();
    MdiChildFrame* second = docTemplate_->CreateNewFrame(document);
    ASSERT_NE(second, nullptr);
    // CreateNewFrame only builds the frame; the initial update is a separate call that has to
    // follow it.
    docTemplate_->InitialUpdateFrame(second, document);

    second->OnClose();
    EXPECT_EQ(document->saveModifiedAsked, 0) << "another frame still shows the document";
    EXPECT_EQ(document->Views().size(), 1u);
    EXPECT_EQ(mainFrame->MDIGetActive(), first);

    // With the second frame gone this is the last one, so closing it closes the document too. The
    // checks after it read only the template and the main frame, not the document or frame
    // pointers.
    first->OnClose();
    EXPECT_TRUE(docTemplate_->Documents().empty());
    EXPECT_TRUE(mainFrame->Children().empty());
}

TEST_F(LifecycleTest, DocumentThatRefusesKeepsItsLastFrame) {
    TestDocument* document = NewDocument();
    // The document now answers the question before closing with a refusal, which has to stop the
    // close before anything is destroyed.
    document->saveModifiedResult = false;
    mainFrame->MDIGetActive()->OnClose();
    EXPECT_EQ(document->saveModifiedAsked, 1);
    EXPECT_EQ(mainFrame->Children().size(), 1u);
    EXPECT_EQ(docTemplate_->Documents().size(), 1u);
}

TEST_F(LifecycleTest, ClosingTheDocumentDestroysAllItsFrames) {
    TestDocument* document = NewDocument();
    // The document now has two frames and the next one adds a third to the main frame, so closing
    // the first document must bring the children from 3 down to 1.
    docTemplate_->InitialUpdateFrame(docTemplate_->CreateNewFrame(document), document);
    NewDocument();  // another document's frame stays
    document->OnCloseDocument();
    EXPECT_EQ(mainFrame->Children().size(), 1u);
    EXPECT_EQ(docTemplate_->Documents().size(), 1u);
}

TEST_F(LifecycleTest, DestroyingTheOnlyFrameOfADocumentClosesIt) {
    NewDocument();
    // This destroys the window directly instead of going through OnClose; the document must still
    // not outlive its only frame.
    EXPECT_TRUE(mainFrame->MDIGetActive()->DestroyWindow());
    EXPECT_TRUE(docTemplate_->Documents().empty());
}

TEST_F(LifecycleTest, OpenOfAnOpenPathActivatesItsDocument) {
    Document* opened = app->OpenDocumentFile("/data/a.hd1");
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->GetTitle(), "a.hd1");
    // Takes the activation away from the opened document, so that the last check proves the second
    // open brought it back.
    NewDocument();
    EXPECT_EQ(app->OpenDocumentFile("/data/a.hd1"), opened);
    // Two documents, the opened one and the new one: a third would mean the path was loaded again.
    EXPECT_EQ(docTemplate_->Documents().size(), 2u);
    EXPECT_EQ(mainFrame->MDIGetActive()->GetActiveDocument(), opened);
}

// A document that names itself, as the program's does by its operating mode.
class SelfTitledDocument : public TestDocument {
public:
    std::vector<std::string> proposals;
    // Keeps what the framework proposed and hands a fixed title to the base class, so a test can
    // tell the proposal from the title that results.
    void SetTitle(const std::string& proposed) override {
        proposals.push_back(proposed);
        Document::SetTitle("Setting Mode");
    }
};

class SelfTitledTest : public FrameworkTest {
protected:
    std::unique_ptr<Document> MakeDocument() override {
        return std::make_unique<SelfTitledDocument>();
    }
};

TEST_F(SelfTitledTest, FrameworkTitlesGoThroughTheDocumentsOwnRule) {
    // The cast holds because this fixture's MakeDocument makes nothing but SelfTitledDocument. A
    // null result stays null through the cast, so the check after it still works.
    auto* made = static_cast<SelfTitledDocument*>(NewDocument());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->proposals, std::vector<std::string>{"Monitor Mode1"});
    EXPECT_EQ(made->GetTitle(), "Setting Mode");

    auto* opened = static_cast<SelfTitledDocument*>(app->OpenDocumentFile("/data/a.hd1"));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->proposals, std::vector<std::string>{"a.hd1"});
    EXPECT_EQ(opened->GetTitle(), "Setting Mode");
    // The main window shows the title the document settled on, not the proposed "a.hd1".
    EXPECT_EQ(mainFrame->GetWindowText(), "QV-ORX - Setting Mode");
}

TEST_F(LifecycleTest, ShellCommandNewSucceedsEvenWhenTheDocumentFails) {
    newDocumentSucceeds = false;
    // Starting without a path reports success although no document came up, and the main window
    // stays for the user to go on with.
    EXPECT_TRUE(app->ProcessShellCommand());
    EXPECT_TRUE(docTemplate_->Documents().empty());
    EXPECT_NE(app->GetMainWindow(), nullptr);
}

TEST_F(LifecycleTest, ShellCommandNewGoesToTheApplicationsFileNewHandler) {
    // Once the application handles kFileNew itself, its handler replaces the default one: the log
    // shows it ran, and the template has made no document.
    app->responder.handles = {cmd::kFileNew};
    app->responder.log = &log;
    EXPECT_TRUE(app->ProcessShellCommand());
    EXPECT_EQ(log, std::vector<std::string>{"app"});
    EXPECT_TRUE(docTemplate_->Documents().empty());
}

TEST_F(LifecycleTest, ShellCommandWithAPathFailsWhenTheFileDoesNotOpen) {
    openSucceeds = false;
    // Unlike a start without a path, a failed open is passed on as the result.
    EXPECT_FALSE(app->ProcessShellCommand("/data/missing.hd1"));
    EXPECT_TRUE(docTemplate_->Documents().empty());
    EXPECT_TRUE(mainFrame->Children().empty());
}

TEST_F(LifecycleTest, MainFrameCloseClosesEveryDocumentAndEndsTheLoop) {
    NewDocument();
    NewDocument();
    // Queued before the loop starts, so that the exit arrives from inside the running loop as a
    // user's choice would.
    toolkit.QueueUserAction([this] { mainFrame->ExecuteCommand(cmd::kAppExit); });
    EXPECT_EQ(toolkit.RunEventLoop(), 0);
    EXPECT_TRUE(docTemplate_->Documents().empty());
    EXPECT_TRUE(mainFrame->Children().empty());
    EXPECT_FALSE(mainFrame->IsCreated());
}

class SplitterTest : public FrameworkTest {
protected:
    std::unique_ptr<MdiChildFrame> MakeFrame() override {
        return std::make_unique<SplitChildFrame>(3);
    }
};

TEST_F(SplitterTest, PanesHoldViewsOfTheDocumentAndTheFirstIsActive) {
    TestDocument* document = NewDocument();
    auto* frame = static_cast<SplitChildFrame*>(mainFrame->MDIGetActive());
    EXPECT_EQ(toolkit.SplittersCreated(), 1);
    ASSERT_EQ(document->Views().size(), 3u);
    for (int column = 0; column < 3; ++column) {
        View* pane = frame->splitter.GetPane(0, column);
        ASSERT_NE(pane, nullptr);
        EXPECT_EQ(pane->GetDocument(), document);
        EXPECT_EQ(static_cast<TestView*>(pane)->initialUpdates, 1);
        // The expected widths differ by column, 100, 200 and 300 at a height of 100, so sizes
        // given to the wrong pane would be noticed.
        EXPECT_EQ(frame->splitter.InitialPaneSize(0, column), (Size{100 * (column + 1), 100}));
    }
    EXPECT_EQ(frame->GetActiveView(), frame->splitter.GetPane(0, 0));
}

TEST_F(SplitterTest, PreviousPaneGoesBackwardsAndWrapsRound) {
    NewDocument();
    auto* frame = static_cast<SplitChildFrame*>(mainFrame->MDIGetActive());
    EXPECT_TRUE(mainFrame->QueryCommand(cmd::kPrevPane).Enabled());
    // Pane 0 is active at first, so going back wraps to pane 2 and the next step reaches pane 1.
    // Going forward would give 1 and then 2.
    mainFrame->ExecuteCommand(cmd::kPrevPane);
    EXPECT_EQ(frame->GetActiveView(), frame->splitter.GetPane(0, 2));
    mainFrame->ExecuteCommand(cmd::kPrevPane);
    EXPECT_EQ(frame->GetActiveView(), frame->splitter.GetPane(0, 1));
}

TEST_F(SplitterTest, ClosingTheFrameTakesEveryPaneAndTheDocument) {
    NewDocument();
    // One close has to take all three views of the document along with the frame.
    mainFrame->MDIGetActive()->OnClose();
    EXPECT_TRUE(mainFrame->Children().empty());
    EXPECT_TRUE(docTemplate_->Documents().empty());
}

TEST_F(SplitterTest, PaneThatCannotBeMadeFailsTheFrameAndTakesTheOthers) {
    viewBudget = 2;  // the third pane fails
    // Two panes already exist when the third fails. They go with the frame, and the document goes
    // too because this was its only frame.
    EXPECT_EQ(NewDocument(), nullptr);
    EXPECT_TRUE(mainFrame->Children().empty());
    EXPECT_TRUE(docTemplate_->Documents().empty());
}

}  // namespace
}  // namespace framework_test
