#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QToolBar>
#include <QWindow>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/QVCOMApp.h"
#include "platform/message_box.h"
#include "platform/print_job.h"
#include "platform/qt/qt_main_frame.h"
#include "platform/qt/qt_print.h"
#include "platform/resources.h"
#include "qt_pdf_words.h"
#include "qt_test_environment.h"
#include "resources/CommandIds.h"

namespace {

using platform::qt::WidgetOf;

struct ModeCase {
    const char* name;
    int button;
    std::vector<int> toolBars;  // resource ids, in docking order
};

const ModeCase kModes[] = {
    {"Online", 1021, {256, 128, 129, 306}},
    {"LogFile", 1022, {256, 128}},
    {"SettingFile", 1024, {256, 129, 306}},
};

// Runs of the program in a fresh directory holding the option file, with
// every message box answered by its default button.
class QtShellTest : public ::testing::Test {
protected:
    QtShellTest() {
        m_previousDir = std::filesystem::current_path();
        m_startDir =
            std::filesystem::temp_directory_path() / ("qvqt-start-" + std::to_string(getpid()));
        std::filesystem::create_directories(m_startDir);
        std::filesystem::current_path(m_startDir);
        std::ofstream(m_startDir / "qv.ini", std::ios::binary) << std::string(16, '\0');
        TestToolkit().SetMessageBoxScript([](const std::string&, unsigned style) {
            return (style & 0x0F) == platform::mb::kYesNo ? platform::kIdNo : platform::kIdOk;
        });
        TestToolkit().SetDialogScript(resid::kComPortDialog,
                                      [](platform::Dialog&) { return platform::kIdCancel; });
        // The file modes' File New asks for a file first: cancelled, the
        // main window comes up without a document.
        TestToolkit().SetFileDialogScript([](platform::FileDialogRequest&) { return false; });
    }

    ~QtShellTest() override {
        TestToolkit().SetMessageBoxScript(nullptr);
        TestToolkit().SetDialogScript(resid::kComPortDialog, nullptr);
        TestToolkit().SetFileDialogScript(nullptr);
        TestToolkit().SetDialogScript(resid::kStartModeDialog, nullptr);
        std::filesystem::current_path(m_previousDir);
        std::filesystem::remove_all(m_startDir);
    }

    // Starts the program with the start button; once the posted drawing has
    // run, the check sees the main window from the event loop, then the user
    // closes the window, which ends the loop.
    void Run(int button, const std::function<void(platform::MdiFrame&, QMainWindow&)>& check) {
        TestToolkit().SetDialogScript(resid::kStartModeDialog,
                                      [button](platform::Dialog&) { return button; });
        auto app = std::make_unique<CQVCOMApp>();
        ASSERT_TRUE(app->InitInstance());
        platform::MdiFrame* frame = app->GetMainWindow();
        ASSERT_NE(frame, nullptr);
        bool checked = false;
        const int watchdog = TestToolkit().StartTimer(20000, [] {
            ADD_FAILURE() << "the event loop did not end";
            TestToolkit().QuitEventLoop(-1);
        });
        TestToolkit().Post([&] {
            checked = true;
            auto* window = qobject_cast<QMainWindow*>(WidgetOf(frame));
            ASSERT_NE(window, nullptr);
            check(*frame, *window);
            window->close();
        });
        EXPECT_EQ(TestToolkit().RunEventLoop(), 0);
        TestToolkit().StopTimer(watchdog);
        EXPECT_TRUE(checked);
        EXPECT_EQ(frame->Peer(), nullptr) << "closing the window closed the program's frame";
    }

private:
    std::filesystem::path m_previousDir;
    std::filesystem::path m_startDir;
};

class QtMainFrameTest : public QtShellTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(QtMainFrameTest, ModeOpensItsMainWindowWithItsBarsAndMenu) {
    const ModeCase& mode = GetParam();
    Run(mode.button, [&mode](platform::MdiFrame& frame, QMainWindow& window) {
        EXPECT_TRUE(window.isVisible());
        // The start's dialogs were cancelled: no document, no dash after the name.
        EXPECT_EQ(window.windowTitle().toStdString(), "QV-ORX");

        const QList<QToolBar*> toolBars = window.findChildren<QToolBar*>();
        ASSERT_EQ(static_cast<std::size_t>(toolBars.size()), mode.toolBars.size());
        for (std::size_t i = 0; i < mode.toolBars.size(); ++i) {
            const platform::ToolBar& bar = *frame.ToolBars()[i];
            ASSERT_EQ(bar.ResourceId(), mode.toolBars[i]);
            const QToolBar* shown = toolBars[static_cast<qsizetype>(i)];
            EXPECT_EQ(shown->windowTitle().toStdString(), bar.Caption());
            EXPECT_TRUE(shown->isVisible());
            ASSERT_EQ(static_cast<std::size_t>(shown->actions().size()), bar.Buttons().size());
            EXPECT_EQ(shown->iconSize(), QSize(16, 16));
            for (std::size_t b = 0; b < bar.Buttons().size(); ++b) {
                const QAction* action = shown->actions()[static_cast<qsizetype>(b)];
                const int command = bar.Buttons()[b].command;
                EXPECT_EQ(action->isVisible(), !bar.Buttons()[b].hidden)
                    << "bar " << bar.ResourceId() << " button " << command;
                if (command == 0)
                    continue;
                EXPECT_EQ(action->toolTip().toStdString(), platform::CommandTooltip(command));
                EXPECT_FALSE(action->icon().pixmap(16, 16).isNull()) << "button " << command;
            }
        }

        const platform::MenuResource* menu = platform::Resources().Menu(frame.CurrentMenuId());
        ASSERT_NE(menu, nullptr);
        const QList<QAction*> menus = window.menuBar()->actions();
        ASSERT_EQ(static_cast<std::size_t>(menus.size()), menu->items.size());
        for (std::size_t i = 0; i < menu->items.size(); ++i) {
            EXPECT_EQ(menus[static_cast<qsizetype>(i)]->text().toStdString(), menu->items[i].text);
        }

        ASSERT_NE(frame.GetStatusBar(), nullptr);
        EXPECT_TRUE(window.statusBar()->isVisible());
        EXPECT_EQ(window.statusBar()->findChildren<QLabel*>().size(),
                  frame.GetStatusBar()->PaneCount());
    });
}

INSTANTIATE_TEST_SUITE_P(Modes, QtMainFrameTest, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return std::string(info.param.name); });

// A button's prompt shows in the message pane while the pointer rests on
// the button, but never over a text the program put there (the no-answer
// notice while monitoring), whichever came first.
TEST_F(QtShellTest, APromptNeverCoversTheProgramsTextInTheMessagePane) {
    Run(kModes[0].button, [](platform::MdiFrame& frame, QMainWindow& window) {
        QToolBar* toolBar = window.findChild<QToolBar*>();
        ASSERT_NE(toolBar, nullptr);
        QAction* button = nullptr;
        for (QAction* action : toolBar->actions()) {
            if (!action->statusTip().isEmpty() && !button)
                button = action;
        }
        ASSERT_NE(button, nullptr);
        QWidget* buttonWidget = toolBar->widgetForAction(button);
        QStatusBar* statusBar = window.statusBar();
        const QList<QLabel*> panes = statusBar->findChildren<QLabel*>();
        ASSERT_FALSE(panes.isEmpty());
        QLabel* messagePane = panes.front();
        platform::StatusBar& bar = *frame.GetStatusBar();

        // The pointer comes to rest on the button: its prompt shows.
        button->showStatusText(buttonWidget);
        EXPECT_EQ(statusBar->currentMessage(), button->statusTip());

        // The notice comes while the pointer rests there: it shows at once.
        bar.SetPaneText(0, "No answer from the unit");
        EXPECT_TRUE(statusBar->currentMessage().isEmpty());
        EXPECT_TRUE(messagePane->isVisible());
        EXPECT_EQ(messagePane->text(), QStringLiteral("No answer from the unit"));

        // The pointer leaves and comes back: the notice stays.
        QStatusTipEvent left{QString()};
        QCoreApplication::sendEvent(buttonWidget, &left);
        button->showStatusText(buttonWidget);
        EXPECT_TRUE(statusBar->currentMessage().isEmpty());
        EXPECT_TRUE(messagePane->isVisible());
        EXPECT_EQ(messagePane->text(), QStringLiteral("No answer from the unit"));

        // Once the notice is gone, prompts show again.
        bar.SetPaneText(0, "");
        button->showStatusText(buttonWidget);
        EXPECT_EQ(statusBar->currentMessage(), button->statusTip());
    });
}

// The placement goes through the mode's profile file and back.
TEST_F(QtShellTest, WindowClosedMaximisedComesBackMaximisedOverItsNormalPlace) {
    const QRect normal(40, 50, 600, 400);
    Run(1024, [&normal](platform::MdiFrame&, QMainWindow& window) {
        window.showNormal();
        window.setGeometry(normal);
        window.showMaximized();
    });
    Run(1024, [&normal](platform::MdiFrame&, QMainWindow& window) {
        EXPECT_TRUE(window.isMaximized());
        EXPECT_EQ(window.normalGeometry(), normal);
    });
}

// The test screen (800 × 800) is smaller than the first window's default
// size: the first window, and then a placement saved on a larger screen,
// show whole in the screen's available area, frame and status bar included.
TEST_F(QtShellTest, TheWindowStandsWholeInsideTheScreensAvailableArea) {
    const auto expectWhole = [](QMainWindow& window) {
        const QRect available = window.screen()->availableGeometry();
        ASSERT_NE(window.windowHandle(), nullptr);
        EXPECT_GT(window.windowHandle()->frameMargins().top(), 0);
        EXPECT_TRUE(available.contains(window.frameGeometry()))
            << window.frameGeometry().x() << "," << window.frameGeometry().y() << " "
            << window.frameGeometry().width() << "x" << window.frameGeometry().height();
        const QRect status(window.statusBar()->mapToGlobal(QPoint(0, 0)),
                           window.statusBar()->size());
        EXPECT_TRUE(available.contains(status));
    };
    Run(1022, [&expectWhole](platform::MdiFrame&, QMainWindow& window) {
        EXPECT_FALSE(window.isMaximized());
        expectWhole(window);
        window.setGeometry(300, 200, 1600, 1000);
    });
    Run(1022, [&expectWhole](platform::MdiFrame&, QMainWindow& window) {
        EXPECT_FALSE(window.isMaximized());
        expectWhole(window);
    });
}

}  // namespace

// File › Print Setup opens the page setup dialog on the orientation the
// mode's pages print in (the log monitor upright, the map view's pages
// across), which the dialog leaves as it is; the paper chosen there holds
// for the session's print runs, each in its own orientation.
TEST_F(QtShellTest, PrintSetupShowsTheOrientationOfThePagesAndKeepsThePaper) {
    struct Row {
        int button;
        QPageLayout::Orientation shown;
    };
    for (const Row row : {Row{1022, QPageLayout::Portrait}, Row{1024, QPageLayout::Landscape}}) {
        int setups = 0;
        TestToolkit().SetPageSetupScript([&setups, row](QPageSetupDialog& dialog) {
            ++setups;
            EXPECT_EQ(dialog.printer()->pageLayout().orientation(), row.shown) << row.button;
            const auto* portrait = dialog.findChild<QRadioButton*>(platform::qt::kPortraitButton);
            const auto* landscape = dialog.findChild<QRadioButton*>(platform::qt::kLandscapeButton);
            EXPECT_TRUE(portrait && landscape) << row.button;
            if (!portrait || !landscape)
                return false;
            EXPECT_EQ(landscape->isChecked(), row.shown == QPageLayout::Landscape) << row.button;
            EXPECT_EQ(portrait->isChecked(), row.shown == QPageLayout::Portrait) << row.button;
            EXPECT_FALSE(portrait->isEnabled()) << row.button;
            EXPECT_FALSE(landscape->isEnabled()) << row.button;
            dialog.printer()->setPageSize(QPageSize(QPageSize::A5));
            return true;
        });
        Run(row.button, [](platform::MdiFrame&, QMainWindow& window) {
            QMenu* file = window.menuBar()->actions().at(0)->menu();
            ASSERT_NE(file, nullptr);
            emit file->aboutToShow();
            QAction* setup = nullptr;
            for (QAction* action : file->actions()) {
                if (action->text().startsWith(QString::fromUtf8("ﾌﾟﾘﾝﾀの設定")))
                    setup = action;
            }
            ASSERT_NE(setup, nullptr);
            EXPECT_TRUE(setup->isEnabled());
            setup->trigger();
        });
        TestToolkit().SetPageSetupScript(nullptr);
        EXPECT_EQ(setups, 1) << row.button;

        // Whatever the page setup showed, a run laid out for landscape paper
        // prints on A5 across, and one laid out upright on A5 upright.
        for (const bool landscape : {true, false}) {
            QTemporaryDir dir;
            const QString path = dir.filePath("setup.pdf");
            TestToolkit().SetPrintScript(
                [&path](platform::PrintInfo&) { return path.toStdString(); });
            platform::PrintJob job;
            job.landscape = landscape;
            job.prepare = [](platform::PrintInfo& info) {
                info.maxPage = 1;
                return true;
            };
            job.printPage = [](platform::Canvas& canvas, platform::PrintInfo&) {
                canvas.TextOut(0, 0, "A5");
            };
            EXPECT_TRUE(platform::RunPrintJob(nullptr, job));
            TestToolkit().SetPrintScript(nullptr);
            const auto pages = ReadPdfWords(path);
            ASSERT_TRUE(pages && pages->size() == 1u);
            const double across = landscape ? 595.3 : 419.5;  // A5: 210 mm by 148 mm
            const double down = landscape ? 419.5 : 595.3;
            EXPECT_NEAR(pages->front().size.width(), across, 1.0) << row.button << landscape;
            EXPECT_NEAR(pages->front().size.height(), down, 1.0) << row.button << landscape;
        }
        TestToolkit().ForgetPageSetup();
    }
}
