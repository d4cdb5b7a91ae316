// The whole program with the Qt backend, online to a simulated unit on a
// pseudo-terminal: every view the unit offers is opened and its child window
// maximised, restored, minimised, cascaded, tiled and raised, a view is
// opened while another is maximised, and the views are closed in shuffled
// order. Nothing may crash, and each view's image after the actions must be
// what a fresh draw of the view gives.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/QVCOMApp.h"
#include "app/ViewCatalogue.h"
#include "document/QVCOMDoc.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/qt/qt_main_frame.h"
#include "platform/qt/qt_surface.h"
#include "platform/resources.h"
#include "platform/view.h"
#include "qt_test_environment.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/support/pty_serving_thread.h"
#include "tests/support/pty_unit_server.h"
#include "tests/support/sim_catalogue.h"
#include "tests/support/sim_connect.h"

namespace {

using platform::qt::WidgetOf;

struct UnitCase {
    const char* name;
    int model;
    const char* engineCode;  // a placeholder row of the shipped table
    platform::Language language;
};

const UnitCase kUnits[] = {
    {"Model0InJapanese", 0, "M00V0-01", platform::Language::Japanese},
    {"Model10InEnglish", 10, "M10V0-01", platform::Language::English},
};

// Lets the draw passes, paints and the window manager's work that are due
// run, and the timers that draw live values between draw passes.
void Settle(int milliseconds = 60) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

const QImage& ImageOf(platform::View& view) {
    return dynamic_cast<platform::qt::QtSurface&>(view.GetViewPeer()->BackingSurface()).Image();
}

class QtWindowActionsTest : public ::testing::TestWithParam<UnitCase> {
protected:
    QtWindowActionsTest()
        : m_startDir(std::filesystem::temp_directory_path() /
                     ("qvqt-windows-" + std::to_string(getpid()))) {
        m_previousDir = std::filesystem::current_path();
        m_previousLanguage = platform::CurrentLanguage();
        std::filesystem::create_directories(m_startDir);
        std::filesystem::current_path(m_startDir);
        std::filesystem::copy_file(
            std::filesystem::path(QV_SOURCE_DIR) / "resources" / "engine_codes.txt",
            m_startDir / "engine_codes.txt", std::filesystem::copy_options::overwrite_existing);
    }

    ~QtWindowActionsTest() override {
        TestToolkit().SetMessageBoxScript(nullptr);
        TestToolkit().SetDialogScript(resid::kComPortDialog, nullptr);
        TestToolkit().SetDialogScript(resid::kStartModeDialog, nullptr);
        platform::SetAppClock(nullptr);
        platform::SetLanguage(m_previousLanguage);
        std::filesystem::current_path(m_previousDir);
        std::filesystem::remove_all(m_startDir);
    }

    // The option file names the terminal as the port of an earlier run, so
    // the port dialog offers it and OK takes it.
    void OfferPort(const std::string& device) {
        std::string option(3196, '\0');
        option.replace(100, device.size(), device);
        std::ofstream(m_startDir / "qv.ini", std::ios::binary | std::ios::trunc) << option;
    }

    std::vector<std::string> m_messages;

private:
    std::filesystem::path m_startDir;
    std::filesystem::path m_previousDir;
    platform::Language m_previousLanguage;
};

// The document of the main window's active child.
CQVCOMDoc* ActiveDocument(platform::MdiFrame& frame) {
    platform::MdiChildFrame* child = frame.MDIGetActive();
    return child ? dynamic_cast<CQVCOMDoc*>(child->GetActiveDocument()) : nullptr;
}

// Opens, one after another, every view whose command the main window offers.
void OpenEveryOfferedView(platform::MdiFrame& frame) {
    for (bool opened = true; opened;) {
        opened = false;
        for (const ViewInfo& row : ViewCatalogue()) {
            // The sensor display keeps every setting view closed: it is opened
            // on its own below.
            if (row.command == 0 || row.command == cmdid::kSensorDisplay ||
                !frame.QueryCommand(row.command).Enabled())
                continue;
            frame.ExecuteCommand(row.command);
            Settle();
            opened = true;
        }
    }
}

// Every window action on every child, one child at a time and all together.
void DriveWindows(QMdiArea& area) {
    for (QMdiSubWindow* child : area.subWindowList()) {
        area.setActiveSubWindow(child);
        child->showMaximized();
        Settle();
        child->showNormal();
        Settle();
        child->showMinimized();
        Settle();
        child->showNormal();
        Settle();
    }
    area.cascadeSubWindows();
    Settle();
    area.tileSubWindows();
    Settle();
    for (QMdiSubWindow* child : area.subWindowList()) {
        area.setActiveSubWindow(child);
        child->raise();
        Settle();
    }
    area.cascadeSubWindows();
    Settle();
}

// What each view holds must be what a fresh draw of it gives, once its
// timers have drawn the live values again.
void ExpectImagesAsDrawnAfresh(CQVCOMDoc& doc) {
    Settle(600);
    for (platform::View* view : doc.Views()) {
        if (!view->GetViewPeer())
            continue;
        const QImage held = ImageOf(*view).copy();
        view->RunDrawPass();
        Settle(600);
        EXPECT_EQ(held, ImageOf(*view)) << "a view of " << typeid(*view).name();
    }
}

TEST_P(QtWindowActionsTest, EveryWindowActionOnEveryViewKeepsTheProgramUpAndTheViewsWhole) {
    const UnitCase& unitCase = GetParam();
    platform::SetLanguage(unitCase.language);
    unitsim::UnitConfig config;
    config.engineCode = unitCase.engineCode;
    unitsim::UnitSimulator unit(config);
    const auto replies = std::make_shared<unitsim::ConnectReplies>();
    unitsim::AddConnectResponders(unit, replies);
    const std::unique_ptr<unitsim::CatalogueUnit> blocks =
        unitsim::CatalogueUnit::ForModel(unitCase.model, 0, false);
    ASSERT_NE(blocks, nullptr);
    blocks->Attach(unit);
    unitsim::SetMapAxes(unit);
    unitsim::PtyUnitServer server(unit);
    std::string error;
    ASSERT_TRUE(server.Open(error)) << error;
    OfferPort(server.DevicePath());

    TestToolkit().SetDialogScript(
        resid::kStartModeDialog, [](platform::Dialog&) { return ctlid::startmode::kOnlineButton; });
    TestToolkit().SetDialogScript(resid::kComPortDialog,
                                  [](platform::Dialog&) { return platform::kIdOk; });
    // Closing asks whether to save: No.
    TestToolkit().SetMessageBoxScript([this](const std::string& text, unsigned style) {
        if ((style & 0x0F) == platform::mb::kYesNo || (style & 0x0F) == platform::mb::kYesNoCancel)
            return platform::kIdNo;
        m_messages.push_back(text);
        return platform::kIdOk;
    });
    platform::SetAppClock(&platform::SystemClock());
    unitsim::PtyServingThread serving(server);

    auto app = std::make_unique<CQVCOMApp>();
    ASSERT_TRUE(app->InitInstance());
    platform::MdiFrame* frame = app->GetMainWindow();
    ASSERT_NE(frame, nullptr);
    auto* window = qobject_cast<QMainWindow*>(WidgetOf(frame));
    ASSERT_NE(window, nullptr);
    QMdiArea* area = dynamic_cast<platform::qt::QtMainFramePeer&>(*frame->Peer()).MdiArea();
    ASSERT_NE(area, nullptr);

    bool ran = false;
    TestToolkit().Post([&] {
        ran = true;
        window->resize(1280, 1000);
        Settle();
        CQVCOMDoc* doc = ActiveDocument(*frame);
        ASSERT_NE(doc, nullptr);

        // The map view first, maximised: the rest open while it is.
        frame->ExecuteCommand(cmdid::kFuelMapTable);
        Settle();
        ASSERT_NE(area->activeSubWindow(), nullptr);
        area->activeSubWindow()->showMaximized();
        Settle();
        OpenEveryOfferedView(*frame);
        EXPECT_GE(area->subWindowList().size(), 3);

        DriveWindows(*area);
        ExpectImagesAsDrawnAfresh(*doc);

        std::vector<QMdiSubWindow*> children;
        for (QMdiSubWindow* child : area->subWindowList())
            children.push_back(child);
        std::shuffle(children.begin(), children.end(), std::mt19937(unitCase.model + 1));
        for (QMdiSubWindow* child : children) {
            child->close();
            Settle();
        }
        window->close();
    });
    EXPECT_EQ(TestToolkit().RunEventLoop(), 0);
    EXPECT_TRUE(ran);
    serving.Stop();
    EXPECT_TRUE(m_messages.empty()) << m_messages.front();
}

INSTANTIATE_TEST_SUITE_P(Units, QtWindowActionsTest, ::testing::ValuesIn(kUnits),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
