#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMdiArea>

#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "platform/application.h"
#include "platform/command.h"
#include "platform/doc_template.h"
#include "platform/document.h"
#include "platform/main_frame.h"
#include "platform/qt/qt_child_frame.h"
#include "platform/qt/qt_child_placement.h"
#include "platform/view.h"
#include "qt_test_environment.h"

namespace {

using platform::qt::FitInside;
using platform::qt::WidgetOf;

struct FitCase {
    const char* what;
    QRect proposed;
    QRect area;
    QRect expected;
};

const FitCase kFitCases[] = {
    {"inside stays", {10, 20, 200, 100}, {0, 0, 400, 300}, {10, 20, 200, 100}},
    {"filling the area stays", {0, 0, 400, 300}, {0, 0, 400, 300}, {0, 0, 400, 300}},
    {"past the right edge moves left", {300, 20, 200, 100}, {0, 0, 400, 300}, {200, 20, 200, 100}},
    {"past the corner moves up and left",
     {350, 250, 200, 100},
     {0, 0, 400, 300},
     {200, 200, 200, 100}},
    {"above and left of the area moves in",
     {-30, -10, 200, 100},
     {0, 0, 400, 300},
     {0, 0, 200, 100}},
    {"too wide is as wide as the area", {50, 20, 500, 100}, {0, 0, 400, 300}, {0, 20, 400, 100}},
    {"too big is the area", {100, 100, 600, 450}, {0, 0, 400, 300}, {0, 0, 400, 300}},
    {"an area off the origin", {0, 0, 100, 100}, {50, 40, 400, 300}, {50, 40, 100, 100}},
};

TEST(QtChildPlacementTest, WindowIsMovedThenSizedIntoTheArea) {
    for (const FitCase& c : kFitCases)
        EXPECT_EQ(FitInside(c.proposed, c.area), c.expected) << c.what;
}

struct CascadeCase {
    const char* what;
    std::vector<QSize> sizes;
    QRect area;
    int step;
    std::vector<QRect> expected;
};

const CascadeCase kCascadeCases[] = {
    {"each keeps its size, a step down and right of the one before",
     {{400, 300}, {500, 200}, {300, 300}},
     {0, 0, 800, 600},
     30,
     {{0, 0, 400, 300}, {30, 30, 500, 200}, {60, 60, 300, 300}}},
    {"one too big for the room left of its corner is cut to it",
     {{800, 600}, {800, 600}},
     {0, 0, 800, 600},
     30,
     {{0, 0, 800, 600}, {30, 30, 770, 570}}},
    // At 120 only 80 of the 200 pixels would be left.
    {"the row starts again before less than half the area is left",
     {{50, 50}, {50, 50}, {50, 50}, {50, 50}, {50, 50}},
     {0, 0, 200, 300},
     30,
     {{0, 0, 50, 50}, {30, 30, 50, 50}, {60, 60, 50, 50}, {90, 90, 50, 50}, {0, 0, 50, 50}}},
    {"an area off the origin",
     {{100, 80}, {100, 80}},
     {10, 20, 400, 300},
     25,
     {{10, 20, 100, 80}, {35, 45, 100, 80}}},
};

TEST(QtChildPlacementTest, CascadeStepsWindowsDownTheAreaKeepingTheirSizes) {
    for (const CascadeCase& c : kCascadeCases)
        EXPECT_EQ(platform::qt::CascadePlaces(c.sizes, c.area, c.step), c.expected) << c.what;
}

class PlacementBlankView : public platform::View {
public:
    void OnDraw(platform::Canvas&) override {}
};

// A main window with two rows of bars, as the program's has more.
class BarsFrame : public platform::MdiFrame {
public:
    int OnCreate() override {
        for (std::size_t i = 0; i < std::size(m_bars); ++i) {
            if (!m_bars[i].Create(this, kBarIds[i]))
                return -1;
        }
        return 0;
    }

private:
    static constexpr int kBarIds[] = {256, 128};
    platform::ToolBar m_bars[2];
};

// A window split into two panes that start 400 and 200 pixels wide.
class PlacementSplitFrame : public platform::MdiChildFrame {
public:
    bool OnCreateClient(platform::CreateContext& context) override {
        const platform::ViewFactory blank = [] { return std::make_unique<PlacementBlankView>(); };
        return m_splitter.CreateStatic(this, 1, 2) &&
               m_splitter.CreateView(0, 0, blank, {400, 100}, context) &&
               m_splitter.CreateView(0, 1, blank, {200, 100}, context);
    }

private:
    platform::Splitter m_splitter;
};

// A window with nothing in it: what Cascade does to windows does not
// depend on what they show.
class EmptyFrame : public platform::MdiChildFrame {
public:
    bool OnCreateClient(platform::CreateContext&) override { return true; }
};

class PlainApp : public platform::Application {
public:
    bool InitInstance() override {
        AddDocTemplate(std::make_unique<platform::DocTemplate>(
            129, [] { return std::make_unique<platform::Document>(); },
            [] { return std::make_unique<platform::MdiChildFrame>(); },
            [] { return std::make_unique<PlacementBlankView>(); }));
        AddDocTemplate(std::make_unique<platform::DocTemplate>(
            129, [] { return std::make_unique<platform::Document>(); },
            [] { return std::make_unique<PlacementSplitFrame>(); },
            [] { return std::make_unique<PlacementBlankView>(); }));
        AddDocTemplate(std::make_unique<platform::DocTemplate>(
            129, [] { return std::make_unique<platform::Document>(); },
            [] { return std::make_unique<EmptyFrame>(); }, nullptr));
        auto frame = std::make_unique<BarsFrame>();
        if (!frame->LoadFrame(128))
            return false;
        SetMainWindow(std::move(frame));
        return true;
    }

    QMdiSubWindow* OpenChild(std::size_t kind = 0) {
        if (!DocTemplates()[kind]->OpenDocumentFile({}))
            return nullptr;
        const auto* peer = dynamic_cast<const platform::qt::QtChildFramePeer*>(
            GetMainWindow()->MDIGetActive()->Peer());
        return peer ? peer->SubWindow() : nullptr;
    }
};

// Runs the check from the event loop once what is queued now has run.
void AfterQueuedWork(const std::function<void()>& check) {
    TestToolkit().Post([check] {
        TestToolkit().Post([check] {
            check();
            TestToolkit().QuitEventLoop(0);
        });
    });
    EXPECT_EQ(TestToolkit().RunEventLoop(), 0);
}

TEST(QtChildPlacementTest, ChildWindowsOpenInsideASmallMainWindow) {
    TestToolkit();
    PlainApp app;
    ASSERT_TRUE(app.InitInstance());
    auto* window = qobject_cast<QMainWindow*>(WidgetOf(app.GetMainWindow()));
    ASSERT_NE(window, nullptr);
    auto* area = window->findChild<QMdiArea*>();
    ASSERT_NE(area, nullptr);

    // Opened before the main window shows, the window is sized from the main
    // window, whose menu and bars leave the area less than three quarters of
    // its height: too big, it is sized to the area once the area shows.
    window->resize(400, 240);
    QMdiSubWindow* early = app.OpenChild();
    ASSERT_NE(early, nullptr);
    app.GetMainWindow()->ShowWindow(platform::kShowNormal);
    AfterQueuedWork([&] {
        const QRect viewport = area->viewport()->rect();
        ASSERT_LT(viewport.height(), 240 * 3 / 4) << "the case needs a window too tall";
        EXPECT_TRUE(viewport.contains(early->geometry())) << "early window";
        EXPECT_EQ(early->height(), viewport.height());
        early->close();
    });

    // Opened into a visible area, each window takes three quarters of it
    // wherever the area proposes, moved inside where that is partly outside.
    window->resize(480, 400);
    std::vector<QMdiSubWindow*> children;
    AfterQueuedWork([&] {
        for (int i = 0; i < 4; ++i) {
            children.push_back(app.OpenChild());
            ASSERT_NE(children.back(), nullptr);
        }
    });
    const QRect viewport = area->viewport()->rect();
    const QSize threeQuarters = viewport.size() * 3 / 4;
    for (QMdiSubWindow* child : children) {
        EXPECT_TRUE(viewport.contains(child->geometry()))
            << "window at " << child->x() << "," << child->y();
        EXPECT_EQ(child->size(), threeQuarters) << "a window that fits keeps its size";
    }
    for (QMdiSubWindow* child : children)
        child->close();
}

TEST(QtChildPlacementTest, ASplitWindowOpensWideEnoughForItsPanes) {
    TestToolkit();
    PlainApp app;
    ASSERT_TRUE(app.InitInstance());
    auto* window = qobject_cast<QMainWindow*>(WidgetOf(app.GetMainWindow()));
    ASSERT_NE(window, nullptr);
    auto* area = window->findChild<QMdiArea*>();
    ASSERT_NE(area, nullptr);
    app.GetMainWindow()->ShowWindow(platform::kShowNormal);

    // Three quarters of a 700-pixel area leave the panes' 600 pixels cut.
    window->resize(700, 500);
    QMdiSubWindow* split = nullptr;
    AfterQueuedWork([&] { split = app.OpenChild(1); });
    ASSERT_NE(split, nullptr);
    const QRect viewport = area->viewport()->rect();
    ASSERT_LT(viewport.width() * 3 / 4, 600) << "the case needs a narrower area";
    EXPECT_GE(split->widget()->width(), 600);
    EXPECT_TRUE(viewport.contains(split->geometry()));

    // In an area narrower than the panes, the window is as wide as the area.
    split->close();
    window->resize(450, 500);
    AfterQueuedWork([&] { split = app.OpenChild(1); });
    ASSERT_NE(split, nullptr);
    EXPECT_EQ(split->width(), area->viewport()->width());
    split->close();
}

}  // namespace

// Cascade from the Window menu: every window keeps the size it was given (a
// maximised one the size it had before), stands a step down and right of the
// one below it and all of it shows; the active one stays active, on top.
TEST(QtChildPlacementTest, CascadeKeepsEveryWindowsSize) {
    TestToolkit();
    PlainApp app;
    ASSERT_TRUE(app.InitInstance());
    auto* window = qobject_cast<QMainWindow*>(WidgetOf(app.GetMainWindow()));
    ASSERT_NE(window, nullptr);
    auto* area = window->findChild<QMdiArea*>();
    ASSERT_NE(area, nullptr);
    app.GetMainWindow()->ShowWindow(platform::kShowNormal);
    window->resize(1000, 760);

    const std::vector<QSize> sizes = {{520, 300}, {610, 350}, {430, 260}, {560, 330}};
    std::vector<QMdiSubWindow*> children;
    AfterQueuedWork([&] {
        for (const QSize& size : sizes) {
            children.push_back(app.OpenChild(2));
            ASSERT_NE(children.back(), nullptr);
            children.back()->resize(size);
        }
        children[1]->showMaximized();
        area->setActiveSubWindow(children.back());
    });
    ASSERT_EQ(children.size(), sizes.size());
    AfterQueuedWork([&] { app.GetMainWindow()->ExecuteCommand(platform::cmd::kWindowCascade); });

    const QRect viewport = area->viewport()->rect();
    const QList<QMdiSubWindow*> stacked = area->subWindowList(QMdiArea::StackingOrder);
    for (std::size_t i = 0; i < children.size(); ++i) {
        QMdiSubWindow* child = children[i];
        EXPECT_FALSE(child->isMaximized()) << i;
        EXPECT_EQ(child->size(), sizes[i]) << i;
        EXPECT_TRUE(viewport.contains(child->geometry())) << i;
        const qsizetype below = stacked.indexOf(child) - 1;
        if (below >= 0) {
            EXPECT_GT(child->x(), stacked[below]->x()) << i;
            EXPECT_GT(child->y(), stacked[below]->y()) << i;
        }
    }
    EXPECT_EQ(area->activeSubWindow(), children.back());
    EXPECT_EQ(stacked.back(), children.back());
    for (QMdiSubWindow* child : children)
        child->close();
}
