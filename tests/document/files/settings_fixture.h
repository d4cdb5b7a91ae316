/*
 * Common ground for tests that open and save settings files: byte comparison with a readable
 * result, expected message texts, and a fixture that sets the operating mode, writes and reads
 * files under its directory and runs the open path of the document. Answers to dialogs and message
 * boxes are queued on the toolkit first and used while the file opens, so a test sets its
 * expectations before it calls Open.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "tests/document/file_messages.h"
#include "tests/document/files/settings_reference.h"
#include "tests/document/link/connect_fixture.h"

namespace settingstest {

using settingsref::Bytes;

using filemessages::kInvalidFile;
using filemessages::kUnsupportedCode;
inline constexpr char kBadExtension[] = "拡張子が不正です。";
using filemessages::CannotOpen;
inline std::string CannotWrite(const std::string& path) {
    return "ファイルが書き込めません。【" + path + "】";
}

inline constexpr int kEngineCodeDialog = 254;
inline constexpr int kCodeCombo = 1002;

// Where two files first differ, for a readable failure; nullopt when equal.
inline std::optional<std::string> FirstDifference(const Bytes& actual, const Bytes& expected) {
    if (actual == expected)
        return std::nullopt;
    for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i) {
        if (actual[i] != expected[i]) {
            return "offset " + std::to_string(i) + ": " + std::to_string(actual[i]) +
                   " instead of " + std::to_string(expected[i]);
        }
    }
    // Reached only when one file is a prefix of the other: {1, 2} against {1, 2, 3} gives "length
    // 2 instead of 3".
    return "length " + std::to_string(actual.size()) + " instead of " +
           std::to_string(expected.size());
}

// Setting mode with the tests' engine-code table; files live in the program
// directory.
class SettingsFileTest : public connecttest::ConnectTest {
public:
    SettingsFileTest() { app.m_nOperatingMode = ModeSettingFile; }

    std::string PathOf(const std::string& name) const { return (dir / name).string(); }
    void WriteFile(const std::string& name, const Bytes& bytes) const {
        // A name may hold a folder, as in x.data/run.hd1, and ofstream does not create folders
        // itself.
        std::filesystem::create_directories((dir / name).parent_path());
        std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    Bytes ReadFile(const std::string& name) const {
        std::ifstream in(dir / name, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Opens the file as Open or an open by name does.
    CQVCOMDoc& Open(const std::string& name) {
        // OpenSettingFile takes no argument: it finds the path in m_strOpenPath, so that is set
        // first.
        Doc().m_strOpenPath = PathOf(name);
        Doc().OpenSettingFile();
        return Doc();
    }

    // The user confirms the engine-code dialog with this text typed in.
    void ExpectEngineCode(const std::string& code) {
        // The lambda runs later, when the dialog opens, so it holds its own copy of the code.
        toolkit.ExpectDialog(kEngineCodeDialog, [code](platform::Dialog& dialog) {
            dialog.SetItemText(kCodeCombo, code);
            dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
            return platform::kIdOk;
        });
    }
    void ExpectEngineCodeCancelled() {
        toolkit.ExpectDialog(kEngineCodeDialog,
                             [](platform::Dialog&) { return platform::kIdCancel; });
    }
};

}  // namespace settingstest
