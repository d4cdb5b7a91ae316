#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/MainFrm.h"
#include "app/QVCOMApp.h"
#include "document/QVCOMDoc.h"
#include "platform/headless/headless_toolkit.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "resources/ProgramResources.h"
#include "tests/support/sim_unit_port.h"

// Start buttons of the start dialog.
inline constexpr int kOnlineButton = 1021;
inline constexpr int kLogFileButton = 1022;
inline constexpr int kSettingFileButton = 1024;

// A headless run of the shell in a fresh temporary start directory that holds
// the option file "qv.ini".
class ShellTest : public ::testing::Test {
protected:
    ShellTest() {
        toolkit.onUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
        platform::SetLanguage(platform::Language::Japanese);
        platform::SetResources(&ProgramResources());
        m_previousDir = std::filesystem::current_path();
        startDir = std::filesystem::temp_directory_path() /
                   ("qvshell-" + std::to_string(::getpid()) + "-" +
                    std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(startDir);
        std::filesystem::create_directories(startDir);
        std::filesystem::current_path(startDir);
        std::ofstream(startDir / "qv.ini", std::ios::binary) << std::string(16, '\0');
    }

    ~ShellTest() override {
        app.reset();
        std::filesystem::current_path(m_previousDir);
        std::filesystem::remove_all(startDir);
    }

    // The start dialog answers with a click on the button.
    void ExpectStartChoice(int button) {
        toolkit.ExpectDialog(137, [button](platform::Dialog& dialog) {
            dialog.OnControl(button, platform::notify::kClicked);
            return platform::kIdCancel;
        });
    }

    // Online, the connect sequence reaches a simulated unit: the option file
    // names "COM1" (as after an earlier connect), the engine-code table knows
    // the unit's code, and the user confirms the port dialog.
    void PrepareOnlineConnect() {
        unitPort = std::make_unique<unitsim::SimulatedUnitPort>(toolkit);
        std::ofstream(startDir / "engine_codes.txt")
            << unitPort->Unit().Config().engineCode << " 0 0\n";
        if (std::filesystem::exists(startDir / "qv.ini")) {
            std::fstream option(startDir / "qv.ini",
                                std::ios::binary | std::ios::in | std::ios::out);
            option.seekp(100);
            option.write("COM1\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 20);
        }
        unitPort->ExpectPortDialog();
    }

    // In the file modes File New asks for a file first: the user opens one of
    // the mode's kind, a log without samples or a settings file of zeros, of
    // a unit added to the engine-code table.
    void PrepareFileOpen(int button) {
        const std::string code = "FILEUNIT";
        // Once: a row twice is an error of the table, which the program reports.
        std::ifstream table(startDir / "engine_codes.txt");
        const std::string rows((std::istreambuf_iterator<char>(table)),
                               std::istreambuf_iterator<char>());
        if (rows.find(code + " 0 0\n") == std::string::npos)
            std::ofstream(startDir / "engine_codes.txt", std::ios::app) << code << " 0 0\n";
        const bool log = button == kLogFileButton;
        std::string bytes(log ? code.size() : 4096, '\0');
        bytes.replace(0, code.size(), code);
        const std::string path = (startDir / (log ? "start.hl1" : "start.hd1")).string();
        std::ofstream(path, std::ios::binary) << bytes;
        toolkit.ExpectFileDialog([path](platform::FileDialogRequest& request) {
            request.path = path;
            return true;
        });
    }

    // Starts the application with the button; fails the test if the start fails.
    CQVCOMApp& Start(int button) {
        if (button == kOnlineButton)
            PrepareOnlineConnect();
        else
            PrepareFileOpen(button);
        ExpectStartChoice(button);
        app = std::make_unique<CQVCOMApp>();
        EXPECT_TRUE(app->InitInstance());
        toolkit.RunUntilIdle();
        return *app;
    }

    CMainFrame& Frame() { return *dynamic_cast<CMainFrame*>(app->GetMainWindow()); }

    CQVCOMDoc* ActiveDocument() {
        platform::MdiChildFrame* child = Frame().MDIGetActive();
        return child ? dynamic_cast<CQVCOMDoc*>(child->GetActiveDocument()) : nullptr;
    }

    platform::headless::HeadlessToolkit toolkit;
    std::unique_ptr<unitsim::SimulatedUnitPort> unitPort;  // online starts only
    std::unique_ptr<CQVCOMApp> app;
    std::filesystem::path startDir;

private:
    std::filesystem::path m_previousDir;
};
