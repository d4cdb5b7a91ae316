#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/QVCOMApp.h"
#include "document/QVCOMDoc.h"
#include "platform/headless/headless_toolkit.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "resources/ProgramResources.h"
#include "tests/support/sim_unit_port.h"
#include "tests/support/unit_frame.h"

namespace connecttest {

using Bytes = std::vector<std::uint8_t>;

// An engine-code table of the tests' own: one code per (model, variant)
// pair that has codes, "Tmm-v" (every variant-1 pair that the table has).
struct CodeRow {
    const char* code;
    int model;
    int variant;
};
inline constexpr CodeRow kCodeRows[] = {
    {"T00-0", 0, 0}, {"T00-1", 0, 1}, {"T01-0", 1, 0}, {"T01-1", 1, 1},
    {"T02-0", 2, 0}, {"T02-1", 2, 1}, {"T03-0", 3, 0}, {"T04-0", 4, 0},
    {"T05-0", 5, 0}, {"T06-0", 6, 0}, {"T07-0", 7, 0}, {"T08-0", 8, 0},
    {"T08-1", 8, 1}, {"T09-0", 9, 0}, {"T09-1", 9, 1}, {"T10-0", 10, 0},
};

// The end of the option file's last record.
inline constexpr std::size_t kOptionFileSize = 3196;
inline constexpr std::size_t kPortRecord = 100;

inline constexpr int kPortDialog = 151;
inline constexpr int kPasswordDialog = 153;
inline constexpr int kPasswordEdit = 1024;

// An online run without its main window: the application object of the
// mode, a program directory holding the engine-code table and the option
// file, and a simulated unit behind every port opened.
class ConnectTest : public ::testing::Test {
public:
    ConnectTest() {
        toolkit.onUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
        platform::SetLanguage(platform::Language::Japanese);
        platform::SetResources(&ProgramResources());
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Other test processes may run the same test at the same time.
        std::string name = "qvconnect-" + std::to_string(::getpid()) + "-" +
                           info->test_suite_name() + "-" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        dir = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::string table;
        for (const CodeRow& row : kCodeRows) {
            table += std::string(row.code) + " " + std::to_string(row.model) + " " +
                     std::to_string(row.variant) + "\n";
        }
        WriteEngineCodes(table);
        Bytes option(kOptionFileSize, 0);
        PutText(option, kPortRecord, "COM1");
        WriteOptionFile(option);
        app.m_nOperatingMode = ModeOnline;
        app.m_strProgramDir = dir.string();
        app.m_strOptionFile = (dir / "qv.ini").string();
        UseCode("T00-0");
    }
    ~ConnectTest() override {
        doc.reset();
        std::filesystem::remove_all(dir);
    }

    // The document, made once the application is set up as the test wants.
    CQVCOMDoc& Doc() {
        if (!doc)
            doc = std::make_unique<CQVCOMDoc>();
        return *doc;
    }
    // A document whose port is open on the simulated unit, as after OpenPort.
    CQVCOMDoc& OpenDoc() {
        unitPort.ExpectPortDialog();
        EXPECT_EQ(Doc().OpenPort("COM1"), 1);
        return *doc;
    }

    unitsim::UnitSimulator& Unit() { return unitPort.Unit(); }
    unitsim::ConnectReplies& Replies() { return unitPort.Replies(); }
    void UseCode(const std::string& code) { Unit().Config().engineCode = code; }

    // Command bytes of the frames the unit received, in order.
    std::vector<int> Commands() {
        std::vector<int> commands;
        for (const auto& frame : Unit().FramesReceived())
            commands.push_back(frame.bytes[0]);
        return commands;
    }
    std::vector<std::string> Messages() const { return toolkit.MessageTexts(); }

    // The user types the entry into the password dialog and presses OK.
    void ExpectPasswordEntry(const std::string& entry) {
        toolkit.ExpectDialog(kPasswordDialog, [entry](platform::Dialog& dialog) {
            dialog.SetItemText(kPasswordEdit, entry);
            dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
            return platform::kIdOk;
        });
    }
    void ExpectPasswordCancelled() {
        toolkit.ExpectDialog(kPasswordDialog,
                             [](platform::Dialog&) { return platform::kIdCancel; });
    }

    static void PutText(Bytes& bytes, std::size_t offset, const std::string& text) {
        std::copy(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
    }
    void WriteEngineCodes(const std::string& text) const {
        std::ofstream(dir / "engine_codes.txt", std::ios::binary | std::ios::trunc) << text;
    }
    void WriteOptionFile(const Bytes& bytes) const {
        std::ofstream(dir / "qv.ini", std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    Bytes ReadOptionFile() const {
        std::ifstream in(dir / "qv.ini", std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    platform::headless::HeadlessToolkit toolkit;
    CQVCOMApp app;
    unitsim::SimulatedUnitPort unitPort{toolkit};
    std::filesystem::path dir;
    std::unique_ptr<CQVCOMDoc> doc;
};

}  // namespace connecttest
