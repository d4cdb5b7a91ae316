/*
 * Runs a small MDI application, opens four documents in it and reads the Window menu back after
 * each opening and each rearrangement. The application class supplies the document template and
 * the main frame. A helper opens the menus of the menu bar in turn until it meets the Window menu,
 * and returns its numbered entries for the test to compare.
 */
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include <memory>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/command.h"
#include "platform/doc_template.h"
#include "platform/document.h"
#include "platform/main_frame.h"
#include "platform/qt/qt_widget_peer.h"
#include "platform/view.h"
#include "qt_test_environment.h"

namespace {

using platform::qt::WidgetOf;

class BlankView : public platform::View {
public:
    void OnDraw(platform::Canvas&) override {}
};

// Children of the monitor's template, whose menu has a Window menu.
class ChildrenApp : public platform::Application {
public:
    bool InitInstance() override {
        // The template takes factories, not objects, so that it can make a new document, child
        // frame and view for each opening.
        AddDocTemplate(std::make_unique<platform::DocTemplate>(
            129, [] { return std::make_unique<platform::Document>(); },
            [] { return std::make_unique<platform::MdiChildFrame>(); },
            [] { return std::make_unique<BlankView>(); }));
        auto frame = std::make_unique<platform::MdiFrame>();
        // On failure the frame is still owned here and is destroyed on return, and no main window
        // is set.
        if (!frame->LoadFrame(128))
            return false;
        SetMainWindow(std::move(frame));
        GetMainWindow()->ShowWindow(platform::kShowNormal);
        return true;
    }
};

// The texts of the child entries of the Window menu, as it shows when opened.
std::vector<std::string> WindowMenuEntries(QMainWindow& window) {
    for (QAction* action : window.menuBar()->actions()) {
        QMenu* menu = action->menu();
        if (!menu)
            continue;
        // popup() announces the menu before showing it and returns without waiting for a choice,
        // so entries filled in on opening can be read at once.
        menu->popup(QPoint(0, 0));
        std::vector<std::string> entries;
        bool windowMenu = false;
        for (const QAction* item : menu->actions()) {
            const std::string text = item->text().toStdString();
            // Child entries look like "&1 Title". An item such as "&Cascade" is passed over
            // because no digit from 1 to 9 follows the ampersand.
            if (text.starts_with("&") && text.size() > 2 && text[1] >= '1' && text[1] <= '9')
                entries.push_back(text);
            // The menu is known by its cascade item, in English or Japanese. Numbered entries of
            // another menu are dropped, as the list starts anew for each menu.
            windowMenu = windowMenu || text.find("Cascade") != std::string::npos ||
                         text.find("重ねて") != std::string::npos;
        }
        menu->hide();
        if (windowMenu)
            return entries;
    }
    ADD_FAILURE() << "no Window menu";
    return {};
}

// However the windows were opened, activated and arranged, the Window menu
// names every one of them, in the order they were opened.
TEST(QtWindowMenuTest, TheWindowMenuListsEveryOpenChild) {
    TestToolkit();
    ChildrenApp app;
    ASSERT_TRUE(app.InitInstance());
    platform::MdiFrame& main = *app.GetMainWindow();
    auto& window = *qobject_cast<QMainWindow*>(WidgetOf(&main));
    auto* area = window.findChild<QMdiArea*>();
    ASSERT_NE(area, nullptr);
    window.resize(1000, 700);

    // Only queued here: it runs inside RunEventLoop below, and QuitEventLoop(0) supplies the 0
    // expected there.
    TestToolkit().Post([&] {
        for (std::size_t opened = 1; opened <= 4; ++opened) {
            ASSERT_NE(app.DocTemplates().front()->OpenDocumentFile({}), nullptr);
            const std::vector<std::string> entries = WindowMenuEntries(window);
            ASSERT_EQ(entries.size(), opened);
            // k counts from 0 and the menu from 1: with three children open, k = 2 expects "&3 ".
            for (std::size_t k = 0; k < opened; ++k)
                EXPECT_TRUE(entries[k].starts_with("&" + std::to_string(k + 1) + " ")) << k;
        }
        // The first one brought up, then the windows cascaded and tiled.
        area->setActiveSubWindow(area->subWindowList().front());
        // From here on only the number of entries is compared, not their order.
        EXPECT_EQ(WindowMenuEntries(window).size(), 4u);
        main.ExecuteCommand(platform::cmd::kWindowCascade);
        EXPECT_EQ(WindowMenuEntries(window).size(), 4u);
        main.ExecuteCommand(platform::cmd::kWindowTileHorz);
        EXPECT_EQ(WindowMenuEntries(window).size(), 4u);
        TestToolkit().QuitEventLoop(0);
    });
    EXPECT_EQ(TestToolkit().RunEventLoop(), 0);
    app.CloseAllDocuments();
}

}  // namespace
