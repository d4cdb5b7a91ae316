/*
 * Checks how child windows are laid out in the Qt main window, using a small application whose
 * frames are split into two blank panes. Each test builds the application, opens documents, and
 * posts its checks so that they run inside the event loop, where Qt has handled pending layout and
 * window events. The posted task ends the loop with QuitEventLoop, and the test then compares the
 * loop's exit code. The lambdas capture locals by reference, which holds because the test body
 * waits in RunEventLoop meanwhile.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/application.h"
#include "platform/doc_template.h"
#include "platform/document.h"
#include "platform/main_frame.h"
#include "platform/qt/qt_child_frame.h"
#include "platform/qt/qt_main_frame.h"
#include "platform/view.h"
#include "qt_test_environment.h"

namespace {

using platform::qt::WidgetOf;

// Draws nothing, since the tests look only at the widgets' places and sizes.
class BlankView : public platform::View {
public:
    void OnDraw(platform::Canvas&) override {}
};

// A frame split into two columns of 580 and 200 pixels.
class SplitFrame : public platform::MdiChildFrame {
public:
    bool OnCreateClient(platform::CreateContext& context) override {
        const platform::ViewFactory makeView = [] { return std::make_unique<BlankView>(); };
        // The grid of one row and two columns has to exist before its panes are created; the first
        // step that fails skips the others and makes the frame's creation fail.
        if (!m_splitter.CreateStatic(this, 1, 2) ||
            !m_splitter.CreateView(0, 0, makeView, {580, 100}, context) ||
            !m_splitter.CreateView(0, 1, makeView, {200, 100}, context)) {
            return false;
        }
        SetActiveView(m_splitter.GetPane(0, 0));
        return true;
    }

    // Public, so that a test can compare the panes with the widgets Qt laid out.
    platform::Splitter m_splitter;
};

class SplitApp : public platform::Application {
public:
    bool InitInstance() override {
        AddDocTemplate(std::make_unique<platform::DocTemplate>(
            129, [] { return std::make_unique<platform::Document>(); },
            [] { return std::make_unique<SplitFrame>(); }, nullptr));
        auto frame = std::make_unique<platform::MdiFrame>();
        // The frame is loaded before it is handed over and shown; if loading fails, the
        // application is left without a main window.
        if (!frame->LoadFrame(128))
            return false;
        SetMainWindow(std::move(frame));
        GetMainWindow()->ShowWindow(platform::kShowNormal);
        return true;
    }
};

TEST(QtChildFrameTest, SplitterPanesStartAtTheirWidthsAndCloseWithTheirWindow) {
    TestToolkit();
    SplitApp app;
    ASSERT_TRUE(app.InitInstance());
    ASSERT_NE(app.DocTemplates().front()->OpenDocumentFile({}), nullptr);
    platform::MdiFrame& main = *app.GetMainWindow();
    auto* child = dynamic_cast<SplitFrame*>(main.MDIGetActive());
    ASSERT_NE(child, nullptr);
    auto* peer = dynamic_cast<platform::qt::QtChildFramePeer*>(child->Peer());
    ASSERT_NE(peer, nullptr);
    // Wider than the 580 and 200 pixels the columns ask for, 780 together, so there is spare width
    // and the test can see which column receives it.
    peer->SubWindow()->resize(1000, 500);

    TestToolkit().Post([&] {
        const auto splitters = peer->Widget()->findChildren<QSplitter*>();
        // The frame's widget may contain several splitters; the horizontal one sets its panes side
        // by side and so holds the columns.
        const auto columns = std::find_if(splitters.begin(), splitters.end(), [](QSplitter* s) {
            return s->orientation() == Qt::Horizontal;
        });
        ASSERT_NE(columns, splitters.end());
        ASSERT_EQ((*columns)->count(), 2);
        EXPECT_EQ((*columns)->widget(0), WidgetOf(child->m_splitter.GetPane(0, 0)));
        EXPECT_EQ((*columns)->widget(1), WidgetOf(child->m_splitter.GetPane(0, 1)));
        EXPECT_EQ((*columns)->sizes().at(0), 580)
            << "the first column keeps its width, the last takes the rest";
        // Only a lower bound, as the exact rest depends on the window's borders and the splitter's
        // handle.
        EXPECT_GE((*columns)->sizes().at(1), 200);

        // Closing the Qt window must reach the program's frame. The checks on child and peer come
        // before this, and only the main frame is looked at afterwards.
        peer->SubWindow()->close();
        EXPECT_TRUE(main.Children().empty())
            << "closing the window closed the frame and its document";
        TestToolkit().QuitEventLoop(0);
    });
    EXPECT_EQ(TestToolkit().RunEventLoop(), 0);
}

// Views opened while one is maximised open maximised over the whole area, as
// the one before them; restored, each has a usable size again.
TEST(QtChildFrameTest, AViewOpenedWhileOneIsMaximisedFillsTheArea) {
    TestToolkit();
    SplitApp app;
    ASSERT_TRUE(app.InitInstance());
    platform::MdiFrame& main = *app.GetMainWindow();
    auto* mainPeer = dynamic_cast<platform::qt::QtMainFramePeer*>(main.GetFramePeer());
    ASSERT_NE(mainPeer, nullptr);
    QMdiArea& area = *mainPeer->MdiArea();
    mainPeer->Widget()->resize(1000, 700);
    const auto subWindow = [](platform::MdiChildFrame* child) {
        return dynamic_cast<platform::qt::QtChildFramePeer*>(child->Peer())->SubWindow();
    };

    platform::DocTemplate& docTemplate = *app.DocTemplates().front();
    ASSERT_NE(docTemplate.OpenDocumentFile({}), nullptr);
    TestToolkit().Post([&] {
        // The first window is maximised by hand; the loop then opens the second to the fourth,
        // each of which must take over that state from the one before.
        subWindow(main.MDIGetActive())->showMaximized();
        for (int opened = 2; opened <= 4; ++opened) {
            ASSERT_NE(docTemplate.OpenDocumentFile({}), nullptr);
            QMdiSubWindow* window = subWindow(main.MDIGetActive());
            EXPECT_TRUE(window->isMaximized()) << opened;
            // A subwindow's geometry is relative to the area's viewport, so filling the area means
            // equality with a rectangle that starts at 0, 0.
            EXPECT_EQ(window->geometry(), area.viewport()->rect()) << opened;
        }
        QMdiSubWindow* last = subWindow(main.MDIGetActive());
        last->showNormal();
        // Usable means at least half the area each way: a viewport of 900 by 600 would ask for 450
        // by 300.
        const QSize minimum = area.viewport()->size() / 2;
        for (QMdiSubWindow* window : area.subWindowList()) {
            // Restoring the last window need not restore the others; those still maximised have no
            // normal size to check.
            if (window->isMaximized())
                continue;
            EXPECT_GE(window->width(), minimum.width());
            EXPECT_GE(window->height(), minimum.height());
        }
        TestToolkit().QuitEventLoop(0);
    });
    EXPECT_EQ(TestToolkit().RunEventLoop(), 0);
    app.CloseAllDocuments();
}

}  // namespace
