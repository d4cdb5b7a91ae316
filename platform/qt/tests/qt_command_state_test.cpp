// The tool bars' buttons follow the commands' state without a timer of
// their own: an idle main window does not wake, and a change of what a
// command depends on shows on its button once the event loop has run.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMainWindow>
#include <QTimer>
#include <QToolBar>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/QVCOMApp.h"
#include "platform/message_box.h"
#include "platform/qt/qt_widget_peer.h"
#include "platform/resources.h"
#include "qt_test_environment.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/support/pty_serving_thread.h"
#include "tests/support/pty_unit_server.h"
#include "tests/support/sim_catalogue.h"
#include "tests/support/sim_connect.h"

namespace {

using platform::qt::WidgetOf;

// Runs the event loop itself (not only the waiting events) for the span.
void RunLoopFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until the condition holds or 10 s have gone.
bool RunLoopUntil(const std::function<bool()>& condition) {
    QElapsedTimer waited;
    waited.start();
    while (!condition() && !waited.hasExpired(10000))
        RunLoopFor(10);
    return condition();
}

// Counts the timer events the program receives: every periodic wake-up of
// an event loop comes as one.
class TimerEventCount : public QObject {
public:
    TimerEventCount() { QCoreApplication::instance()->installEventFilter(this); }
    int Count() const { return m_count; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Timer)
            ++m_count;
        return false;
    }

private:
    int m_count = 0;
};

// The button of the command on the main window's tool bars.
QAction* Button(QMainWindow& window, int command) {
    const QString tip = QString::fromStdString(platform::CommandTooltip(command));
    for (QToolBar* bar : window.findChildren<QToolBar*>()) {
        for (QAction* action : bar->actions()) {
            if (!action->isSeparator() && action->toolTip() == tip)
                return action;
        }
    }
    return nullptr;
}

class QtCommandStateTest : public ::testing::Test {
protected:
    QtCommandStateTest()
        : m_startDir(std::filesystem::temp_directory_path() /
                     ("qvqt-commands-" + std::to_string(getpid()))) {
        m_previousDir = std::filesystem::current_path();
        std::filesystem::create_directories(m_startDir);
        std::filesystem::current_path(m_startDir);
        std::ofstream(m_startDir / "engine_codes.txt") << "M00V0-01 0 0\n";
        OfferPort("");
        TestToolkit().SetMessageBoxScript([](const std::string&, unsigned style) {
            const unsigned buttons = style & 0x0F;
            return buttons == platform::mb::kYesNo || buttons == platform::mb::kYesNoCancel
                       ? platform::kIdNo
                       : platform::kIdOk;
        });
        // The file modes' File New asks for a file first: cancelled, the
        // main window comes up without a document.
        TestToolkit().SetFileDialogScript([](platform::FileDialogRequest&) { return false; });
    }

    ~QtCommandStateTest() override {
        TestToolkit().SetMessageBoxScript(nullptr);
        TestToolkit().SetFileDialogScript(nullptr);
        TestToolkit().SetDialogScript(resid::kComPortDialog, nullptr);
        TestToolkit().SetDialogScript(resid::kStartModeDialog, nullptr);
        std::filesystem::current_path(m_previousDir);
        std::filesystem::remove_all(m_startDir);
    }

    // The option file names the device as the port of an earlier run, so
    // the port dialog offers it.
    void OfferPort(const std::string& device) {
        std::string option(3196, '\0');
        option.replace(100, device.size(), device);
        std::ofstream(m_startDir / "qv.ini", std::ios::binary | std::ios::trunc) << option;
    }

    // Starts the program in the mode, the port dialog answered as given; the
    // check runs from the event loop, then the window closes, ending the run.
    void Run(int modeButton, int portAnswer,
             const std::function<void(platform::MdiFrame&, QMainWindow&)>& check) {
        TestToolkit().SetDialogScript(resid::kStartModeDialog,
                                      [modeButton](platform::Dialog&) { return modeButton; });
        TestToolkit().SetDialogScript(resid::kComPortDialog,
                                      [portAnswer](platform::Dialog&) { return portAnswer; });
        auto app = std::make_unique<CQVCOMApp>();
        ASSERT_TRUE(app->InitInstance());
        platform::MdiFrame* frame = app->GetMainWindow();
        ASSERT_NE(frame, nullptr);
        bool checked = false;
        TestToolkit().Post([&] {
            checked = true;
            auto* window = qobject_cast<QMainWindow*>(WidgetOf(frame));
            ASSERT_NE(window, nullptr);
            check(*frame, *window);
            window->close();
        });
        EXPECT_EQ(TestToolkit().RunEventLoop(), 0);
        EXPECT_TRUE(checked);
    }

private:
    std::filesystem::path m_startDir;
    std::filesystem::path m_previousDir;
};

// Online with the port dialog cancelled, and both file modes with the file
// dialog cancelled: a main window without a document, left alone, receives
// no timer event, and its Save button is greyed all the same.
TEST_F(QtCommandStateTest, AnIdleMainWindowWithoutADocumentNeverWakes) {
    for (const int mode : {ctlid::startmode::kOnlineButton, ctlid::startmode::kLogFileButton,
                           ctlid::startmode::kSettingFileButton}) {
        Run(mode, platform::kIdCancel, [mode](platform::MdiFrame& frame, QMainWindow& window) {
            ASSERT_EQ(frame.MDIGetActive(), nullptr) << mode;
            RunLoopFor(300);  // what the start left to do
            int wakes = 0;
            {
                const TimerEventCount count;
                QEventLoop loop;
                QTimer span;
                span.setSingleShot(true);
                QObject::connect(&span, &QTimer::timeout, &loop, &QEventLoop::quit);
                span.start(700);
                loop.exec();
                wakes = count.Count() - 1;  // the span's own end
            }
            EXPECT_EQ(wakes, 0) << mode;
            QAction* save = Button(window, cmdid::kSave);
            ASSERT_NE(save, nullptr) << mode;
            EXPECT_FALSE(save->isEnabled()) << mode;
            QAction* open = Button(window, platform::cmd::kFileNew);
            ASSERT_NE(open, nullptr) << mode;
            EXPECT_TRUE(open->isEnabled()) << mode;
        });
    }
}

// Connected to a unit of model 0: Fuel Setting is greyed until the map view
// is open and greyed again once it closes, each time as soon as the event
// loop has run.
TEST_F(QtCommandStateTest, OpeningAndClosingTheMapViewEnablesAndGreysFuelSetting) {
    unitsim::UnitConfig config;
    config.engineCode = "M00V0-01";
    unitsim::UnitSimulator unit(config);
    const auto replies = std::make_shared<unitsim::ConnectReplies>();
    unitsim::AddConnectResponders(unit, replies);
    const std::unique_ptr<unitsim::CatalogueUnit> blocks =
        unitsim::CatalogueUnit::ForModel(0, 0, false);
    ASSERT_NE(blocks, nullptr);
    blocks->Attach(unit);
    unitsim::SetMapAxes(unit);
    unitsim::PtyUnitServer server(unit);
    std::string error;
    ASSERT_TRUE(server.Open(error)) << error;
    OfferPort(server.DevicePath());
    unitsim::PtyServingThread serving(server);

    Run(ctlid::startmode::kOnlineButton, platform::kIdOk,
        [](platform::MdiFrame& frame, QMainWindow& window) {
            QAction* fuelSetting = Button(window, cmdid::kFuelSetting);
            QAction* fuelMap = Button(window, cmdid::kFuelMapTable);
            ASSERT_TRUE(fuelSetting && fuelMap);
            platform::MdiChildFrame* monitor = frame.MDIGetActive();
            ASSERT_NE(monitor, nullptr) << "connected";
            ASSERT_TRUE(RunLoopUntil([&] { return !fuelSetting->isEnabled(); }));
            EXPECT_TRUE(fuelMap->isEnabled());

            frame.ExecuteCommand(cmdid::kFuelMapTable);
            EXPECT_TRUE(RunLoopUntil([&] { return fuelSetting->isEnabled(); }));
            platform::MdiChildFrame* map = frame.MDIGetActive();
            ASSERT_NE(map, monitor);

            map->OnClose();
            ASSERT_EQ(frame.MDIGetActive(), monitor);
            EXPECT_TRUE(RunLoopUntil([&] { return !fuelSetting->isEnabled(); }));
        });
    serving.Stop();
}

// Online with no unit behind the port: while the connect's message says so,
// the bars behind it already show that no setting can be opened.
TEST_F(QtCommandStateTest, BehindTheConnectsMessageTheBarsShowWhatHolds) {
    unitsim::UnitSimulator unit;
    unitsim::PtyUnitServer server(unit);  // a line that never answers
    std::string error;
    ASSERT_TRUE(server.Open(error)) << error;
    OfferPort(server.DevicePath());
    std::vector<bool> settingButtonBehindBoxes;
    TestToolkit().SetMessageBoxScript(
        [&settingButtonBehindBoxes](const std::string&, unsigned style) {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* window = qobject_cast<QMainWindow*>(top);
                if (QAction* setting = window ? Button(*window, cmdid::kFuelSetting) : nullptr)
                    settingButtonBehindBoxes.push_back(setting->isEnabled());
            }
            const unsigned buttons = style & 0x0F;
            return buttons == platform::mb::kYesNo || buttons == platform::mb::kYesNoCancel
                       ? platform::kIdNo
                       : platform::kIdOk;
        });

    Run(ctlid::startmode::kOnlineButton, platform::kIdOk, [](platform::MdiFrame&, QMainWindow&) {});
    ASSERT_FALSE(settingButtonBehindBoxes.empty()) << "no message while the main window showed";
    EXPECT_EQ(settingButtonBehindBoxes.front(), false);
}

}  // namespace
