/*
 * Tests the application framework from the outside: recent files, bar state and the run loop. What
 * should outlast a run goes through the toolkit's profile, so those tests end or drop one
 * application or frame, build another and compare. The run-loop tests hand RunApplication a
 * factory and queue user actions beforehand; the loop plays these actions, and the factory's call
 * count shows how often the application was started. State shared by the whole process, such as
 * the resources and the current directory, is restored by the fixtures.
 */
#include <filesystem>

#include "platform/files.h"
#include "tests/platform/framework_fixtures.h"

namespace framework_test {
namespace {

using ApplicationTest = FrameworkTest;

const char kRecentSection[] = "Recent File List";

// Numbers start at 1, so Paths(3) gives f1, f2 and f3.
std::vector<std::string> Paths(int count) {
    std::vector<std::string> paths;
    for (int i = 1; i <= count; ++i)
        paths.push_back("/data/f" + std::to_string(i) + ".hd1");
    return paths;
}

// Adding f1 to f7 to a list of five leaves f7, f6, f5, f4, f3. Adding f4 again moves it to the
// front without dropping an entry, which gives f4, f7, f6, f5, f3.
TEST_F(ApplicationTest, RecentFilesOfSizeFiveKeepTheFiveNewestAcrossRuns) {
    app->SetRegistryKey("Torvik QV ORX\\QV SETTING");
    app->LoadStdProfileSettings(5);
    for (const std::string& path : Paths(7))
        app->GetRecentFiles()->Add(path);
    app->GetRecentFiles()->Add("/data/f4.hd1");  // listed again: moves to the top
    EXPECT_EQ(app->ExitInstance(), 0);

    // A second application with the same registry key stands for the next run; its list can come
    // from nowhere but the stored profile.
    TestApp next;
    next.SetRegistryKey("Torvik QV ORX\\QV SETTING");
    next.LoadStdProfileSettings(5);
    EXPECT_EQ(next.GetRecentFiles()->Entries(),
              (std::vector<std::string>{"/data/f4.hd1", "/data/f7.hd1", "/data/f6.hd1",
                                        "/data/f5.hd1", "/data/f3.hd1"}));
}

// With size 0 neither opening a document nor adding a path is remembered, and the profile stays
// without a single value even after ExitInstance.
TEST_F(ApplicationTest, RecentFilesOfSizeZeroKeepNothing) {
    app->SetRegistryKey("Torvik QV ORX\\XQV COMM");
    app->LoadStdProfileSettings(0);
    ASSERT_NE(app->OpenDocumentFile("/data/a.hd1"), nullptr);
    app->GetRecentFiles()->Add("/data/b.hd1");
    app->ExitInstance();

    EXPECT_TRUE(app->GetRecentFiles()->Entries().empty());
    EXPECT_TRUE(toolkit.ProfileFor("Torvik QV ORX\\XQV COMM").All().empty());
    EXPECT_FALSE(mainFrame->QueryCommand(cmd::kFileMru1).Enabled());
}

TEST_F(ApplicationTest, EachRegistryKeyKeepsItsOwnRecentFiles) {
    // Stored under a different key, so finding it in the list below would mean that the keys share
    // a profile.
    toolkit.ProfileFor("Torvik QV ORX\\QV LOG").WriteString(kRecentSection, "File1", "/logs/a.hl1");
    app->SetRegistryKey("Torvik QV ORX\\QV SETTING");
    app->LoadStdProfileSettings(5);
    EXPECT_TRUE(app->GetRecentFiles()->Entries().empty());
}

TEST_F(ApplicationTest, RecentFileCommandOpensItsEntryAndDropsOneThatFails) {
    app->SetRegistryKey("key");
    app->LoadStdProfileSettings(5);
    app->GetRecentFiles()->Add("/data/old.hd1");
    app->GetRecentFiles()->Add("/data/new.hd1");

    // The command's offset counts from 0 while the number in the menu text counts from 1:
    // kFileMru1 + 1 is the second entry, "&2". New files go to the front, so that is old.hd1; with
    // two entries, kFileMru1 + 2 has none and is disabled.
    const CommandUi second = mainFrame->QueryCommand(cmd::kFileMru1 + 1);
    EXPECT_TRUE(second.Enabled());
    EXPECT_EQ(second.Text(), "&2 /data/old.hd1");
    EXPECT_FALSE(mainFrame->QueryCommand(cmd::kFileMru1 + 2).Enabled());

    EXPECT_TRUE(mainFrame->ExecuteCommand(cmd::kFileMru1 + 1));
    EXPECT_EQ(mainFrame->MDIGetActive()->GetActiveDocument()->GetPathName(), "/data/old.hd1");
    EXPECT_EQ(app->GetRecentFiles()->Entries().front(), "/data/old.hd1");

    // Opening old.hd1 moved it to the front, so new.hd1 is now second. Its failed opening must
    // take it off the list.
    openSucceeds = false;
    mainFrame->MDIGetActive()->OnClose();
    mainFrame->ExecuteCommand(cmd::kFileMru1 + 1);  // "/data/new.hd1" is gone
    EXPECT_EQ(app->GetRecentFiles()->Entries(), std::vector<std::string>{"/data/old.hd1"});
}

// "&" marks the access key in a menu text; a path's own must show as it is.
TEST_F(ApplicationTest, RecentFileTextShowsAmpersandsOfThePath) {
    app->SetRegistryKey("key");
    app->LoadStdProfileSettings(5);
    app->GetRecentFiles()->Add("/data/R&D/a&&b.hd1");
    EXPECT_EQ(mainFrame->QueryCommand(cmd::kFileMru1).Text(), "&1 /data/R&&D/a&&&&b.hd1");
}

// A command the application handles without an update rule is offered, also
// next to a full recent-file list.
TEST_F(ApplicationTest, ApplicationCommandOutsideTheRecentRangeIsNotAnEntry) {
    app->SetRegistryKey("key");
    app->LoadStdProfileSettings(5);
    for (const std::string& path : Paths(5))
        app->GetRecentFiles()->Add(path);
    app->responder.handles.insert(cmd::kAppAbout);
    // The list is full, so all five recent commands have entries, yet this one must not be given a
    // path as its text.
    const CommandUi about = mainFrame->QueryCommand(cmd::kAppAbout);
    EXPECT_TRUE(about.Enabled());
    EXPECT_FALSE(about.Text().has_value());
}

TEST_F(ApplicationTest, WindowMessageBoxTakesTheApplicationTitleAsCaption) {
    NewDocument();
    toolkit.ExpectMessageBox(kIdOk, "不正な入力がされました。入力し直してください。");
    ActiveView(mainFrame->MDIGetActive())
        ->MessageBox("不正な入力がされました。入力し直してください。");
    ASSERT_EQ(toolkit.MessageBoxes().size(), 1u);
    EXPECT_EQ(toolkit.MessageBoxes()[0].caption, "QV-ORX");
}

// Bars and their state.

class BarStateTest : public ::testing::Test {
protected:
    BarStateTest() {
        // Unlike a fixture that collects reports, this one expects none, so a report fails the
        // test on the spot.
        toolkit.onUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
        resources.toolbars[256] = {256, {16, 15}, {57600, 0, 57607}};
        resources.toolbars[128] = {128, {18, 15}, {32775}};
        resources.strings[59143] = "目標A/F:        ";
        SetResources(&resources);
    }
    // The resources are registered by pointer and belong to this fixture, so they must be
    // unregistered before the member is destroyed.
    ~BarStateTest() override { SetResources(nullptr); }

    // One run's application and main frame with two toolbars and a status bar.
    struct Run {
        // Members are destroyed in reverse order, so the bars go before the application that owns
        // their frame.
        TestApp app;
        TestMainFrame* frame = nullptr;
        ToolBar standard;
        ToolBar logging;
        StatusBar status;

        Run() {
            app.SetRegistryKey("Torvik QV ORX\\QV LOG");
            auto made = std::make_unique<TestMainFrame>();
            frame = made.get();
            // The bars need the frame as their parent, so they are created from within its
            // creation. A result of -1 makes LoadFrame fail.
            frame->create = [this](TestMainFrame& f) {
                const bool ok = standard.Create(&f, 256) && logging.Create(&f, 128) &&
                                status.Create(&f) && status.SetIndicators({0, 59143, 59137});
                return ok ? 0 : -1;
            };
            EXPECT_TRUE(frame->LoadFrame(128));
            // Ownership moves to the application; the raw pointer kept in frame stays valid for as
            // long as the application holds the window.
            app.SetMainWindow(std::move(made));
        }
    };

    headless::HeadlessToolkit toolkit;
    TestResources resources;
};

// The first run is destroyed before the second begins, so the profile alone carries the state
// over.
TEST_F(BarStateTest, VisibilityAndDockLayoutComeBackFromTheProfile) {
    {
        Run first;
        first.frame->ShowControlBar(&first.logging, false);
        first.frame->ShowStatusBar(false);
        toolkit.MainFrame()->SetDockLayout("standard:top,0;logging:left,1");
        first.frame->SaveBarState("ControlBars\\State1");
    }
    Run second;
    // A new run starts with the bar shown, so its being hidden after LoadBarState comes from the
    // saved state.
    EXPECT_TRUE(second.logging.IsVisible());
    second.frame->LoadBarState("ControlBars\\State1");
    EXPECT_TRUE(second.standard.IsVisible());
    EXPECT_FALSE(second.logging.IsVisible());
    EXPECT_FALSE(second.status.IsVisible());
    EXPECT_EQ(toolkit.MainFrame()->DockLayout(), "standard:top,0;logging:left,1");
}

TEST_F(BarStateTest, LoadingAnEmptySectionKeepsTheBarsAsCreated) {
    Run run;
    run.frame->ShowControlBar(&run.standard, false);
    // Nothing was saved under this name. The bar hidden above stays hidden: loading keeps the
    // current state and does not reset it to a default.
    run.frame->LoadBarState("ControlBars\\State2");
    EXPECT_FALSE(run.standard.IsVisible());
    EXPECT_TRUE(run.logging.IsVisible());
}

TEST_F(BarStateTest, StatusPanesStartWithTheirIndicatorStrings) {
    Run run;
    ASSERT_EQ(run.status.PaneCount(), 3);
    EXPECT_EQ(run.status.GetPaneText(0), "");
    EXPECT_EQ(run.status.GetPaneText(1), "目標A/F:        ");
    EXPECT_EQ(run.status.GetPaneText(2), "");  // no string for 59137 here
    // Three panes have the indexes 0 to 2, so 3 is refused.
    EXPECT_FALSE(run.status.SetPaneText(3, "x"));
}

TEST_F(BarStateTest, ToolbarLoadsItsButtonsAndKeepsHiddenOnes) {
    Run run;
    EXPECT_EQ(run.standard.ButtonSize(), (Size{16, 15}));
    ASSERT_EQ(run.standard.Buttons().size(), 3u);
    EXPECT_EQ(run.standard.Buttons()[1].command, 0);  // separator
    run.standard.SetButtonHidden(57607, true);
    EXPECT_TRUE(run.standard.IsButtonHidden(57607));
    EXPECT_FALSE(run.standard.IsButtonHidden(57600));
}

TEST_F(BarStateTest, BarThatCannotBeLoadedFailsTheFrame) {
    // With its resource gone, Create fails, the callback returns -1 and LoadFrame has to report
    // that no frame exists.
    resources.toolbars.erase(128);
    TestApp app;
    TestMainFrame frame;
    ToolBar logging;
    frame.create = [&](TestMainFrame& f) { return logging.Create(&f, 128) ? 0 : -1; };
    EXPECT_FALSE(frame.LoadFrame(128));
    EXPECT_FALSE(frame.IsCreated());
}

TEST_F(BarStateTest, PlacementGoesThroughThePeer) {
    Run run;
    WindowPlacement placement;
    placement.flags = WindowPlacement::kRestoreToMaximized;
    placement.showCommand = kShowMaximized;
    // These are the bounds for the restored window, which have to survive although the window is
    // shown maximised.
    placement.normalRect = {10, 20, 650, 500};
    run.frame->SetWindowPlacement(placement);
    const WindowPlacement back = run.frame->GetWindowPlacement();
    EXPECT_EQ(back.flags, WindowPlacement::kRestoreToMaximized);
    EXPECT_EQ(back.normalRect, placement.normalRect);
}

// The run loop.

class RunApplicationTest : public ::testing::Test {
protected:
    RunApplicationTest() {
        toolkit.onUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
        start = GetCurrentDirectory();
        elsewhere = std::filesystem::temp_directory_path().string();
    }
    // The current directory belongs to the whole process, and one test changes it.
    ~RunApplicationTest() override { SetCurrentDirectory(start); }

    // An application that opens a main frame, and relaunches when closed.
    std::unique_ptr<Application> MakeRunningApp() {
        auto made = std::make_unique<TestApp>();
        made->init = [this](TestApp& app) {
            startedIn.push_back(GetCurrentDirectory());
            auto frame = std::make_unique<TestMainFrame>();
            if (!frame->LoadFrame(128))
                return false;
            app.SetMainWindow(std::move(frame));
            return true;
        };
        made->exit = [](TestApp& app) {
            // The qualified call runs the base class's version directly, past any override in
            // TestApp.
            const int code = app.Application::ExitInstance();
            if (code == 0)
                app.RequestRelaunch();
            return code;
        };
        return made;
    }

    headless::HeadlessToolkit toolkit;
    std::string start;
    std::string elsewhere;
    std::vector<std::string> startedIn;
};

// The first run changes the directory and closes, the second closes at once, and the third refuses
// to start, which ends everything with code 1. The two recorded directories show that the second
// run began in the start directory, although the first had moved elsewhere. The refusing
// application records none.
TEST_F(RunApplicationTest, ClosingTheMainWindowStartsAgainInTheStartDirectory) {
    int runs = 0;
    auto close = [] { AppInstance()->GetMainWindow()->OnClose(); };
    toolkit.QueueUserAction([&] { SetCurrentDirectory(elsewhere); });
    toolkit.QueueUserAction(close);
    toolkit.QueueUserAction(close);
    const int code = RunApplication([&]() -> std::unique_ptr<Application> {
        if (++runs == 3) {
            auto refusing = std::make_unique<TestApp>();
            refusing->init = [](TestApp&) { return false; };  // no mode chosen
            return refusing;
        }
        return MakeRunningApp();
    });
    EXPECT_EQ(code, 1);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(startedIn, (std::vector<std::string>{start, start}));
    EXPECT_EQ(AppInstance(), nullptr);
}

// Only a closed main window ends a run: a loop that ends while it is open
// goes on, and a window the user closed during the start needs no loop.
TEST_F(RunApplicationTest, TheRunEndsWhenTheMainWindowClosesAndNoSooner) {
    int runs = 0;
    std::vector<int> actionsLeftAtStart;
    toolkit.QueueUserAction([] { CurrentToolkit().QuitEventLoop(0); });
    toolkit.QueueUserAction([] { AppInstance()->GetMainWindow()->OnClose(); });
    const int code = RunApplication([&]() -> std::unique_ptr<Application> {
        ++runs;
        actionsLeftAtStart.push_back(toolkit.PendingUserActions());
        if (runs == 3) {
            auto refusing = std::make_unique<TestApp>();
            refusing->init = [](TestApp&) { return false; };
            return refusing;
        }
        auto app = MakeRunningApp();
        if (runs == 2) {
            auto& test = dynamic_cast<TestApp&>(*app);
            // The old init is copied into the capture before the assignment replaces it, so the
            // new one can run it first and then close the window it opened.
            test.init = [open = test.init](TestApp& self) {
                const bool started = open(self);
                self.GetMainWindow()->OnClose();
                return started;
            };
        }
        return app;
    });
    EXPECT_EQ(code, 1);
    // The second run starts after the close, not after the quit.
    EXPECT_EQ(actionsLeftAtStart, (std::vector<int>{2, 0, 0}));
}

TEST_F(RunApplicationTest, FailedStartIsNotRelaunchedEvenWhenExitAsksForIt) {
    int runs = 0;
    const int code = RunApplication([&] {
        ++runs;
        auto app = std::make_unique<TestApp>();
        app->init = [](TestApp&) { return false; };
        // The request to relaunch must not outweigh the failed start; obeying it would call the
        // factory again and again.
        app->exit = [](TestApp& self) {
            self.RequestRelaunch();
            return self.Application::ExitInstance();
        };
        return app;
    });
    EXPECT_EQ(code, 1);
    EXPECT_EQ(runs, 1);
}

TEST_F(RunApplicationTest, NonZeroExitCodeEndsTheRun) {
    int runs = 0;
    // Code 0 lets the loop go on while the window is open, as the test above shows, but a non-zero
    // code ends the run and becomes its result. MakeRunningApp asks for a relaunch on code 0
    // alone, so the factory is called once.
    toolkit.QueueUserAction([] { CurrentToolkit().QuitEventLoop(3); });
    const int code = RunApplication([&] {
        ++runs;
        return MakeRunningApp();
    });
    EXPECT_EQ(code, 3);
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace framework_test
