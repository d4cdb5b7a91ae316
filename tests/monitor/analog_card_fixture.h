#pragma once

#include <gtest/gtest.h>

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
#include "document/files/CardDrives.h"
#include "platform/dialog.h"
#include "platform/headless/headless_toolkit.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "resources/ProgramResources.h"

namespace analogcardtest {

using Bytes = std::vector<std::uint8_t>;

// This size and the three record constants below are byte offsets into the option file. The card
// path fills 15 bytes from 300, so it ends before the levels begin at 316.
inline constexpr std::size_t kOptionFileSize = 3196;  // the end of its last record
inline constexpr std::size_t kCardPathRecord = 300;
inline constexpr std::size_t kLevelsRecord = 316;
inline constexpr std::size_t kTypesRecord = 850;

inline constexpr int kCardSourceDialog = 259;
inline constexpr int kCardDriveDialog = 252;
inline constexpr int kCardConfigDialog = 219;
inline constexpr int kAnalogChannelDialog = 337;
inline constexpr int kFilterDialog = 265;
inline constexpr int kFilterExDialog = 349;

inline constexpr int kCardRadio = 1032;
inline constexpr int kCurrentDataRadio = 1033;
inline constexpr int kDriveCombo = 1002;
// Ids are unique only within one dialog: 1002 is the drive list, the engine code list or the first
// level list, depending on the template that is open.
inline constexpr int kEngineCodeCombo = 1002;
inline constexpr int kSamplingCombo = 1003;
inline constexpr int kFirstSensorCombo = 1004;  // AN1; AN4 is 1007
inline constexpr int kFirstLevelCombo = 1002;   // sensor type 0

inline constexpr char kInvalidEntry[] = "不正な入力がされました。入力し直してください。";

// An online application and document under the headless backend, with a
// program directory for the option file and a directory the card drives map to.
class AnalogCardTest : public ::testing::Test {
protected:
    // The toolkit, a member, already exists when this body runs, so the language, resources,
    // application and document are set up with the headless backend in place.
    AnalogCardTest() {
        toolkit.onUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
        platform::SetLanguage(platform::Language::Japanese);
        platform::SetResources(&ProgramResources());
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "qvcard-" + std::string(info->test_suite_name()) + "-" + info->name();
        // Names of parameterized tests contain slashes, which would otherwise turn the directory
        // name into nested directories.
        std::replace(name.begin(), name.end(), '/', '_');
        dir = std::filesystem::temp_directory_path() / name;
        // Clears what an aborted earlier run of the same test may have left, so a test that
        // expects no option file starts without one.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "card");
        optionFile = (dir / "qv.ini").string();
        app = std::make_unique<CQVCOMApp>();
        doc = std::make_unique<CQVCOMDoc>();
        doc->m_strOptionFile = optionFile;
        doc->m_strProgramDir = dir.string();
    }
    ~AnalogCardTest() override {
        // The document goes before the application, the reverse of their creation, and both go
        // while the toolkit is still alive.
        doc.reset();
        app.reset();
        std::filesystem::remove_all(dir);
    }

    // The drive's mount directory in the program's settings.
    void MapDrive(char letter, const std::filesystem::path& directory) {
        // The setting's name is the bare letter, without the colon that drive texts such as "C:"
        // carry.
        toolkit.ProfileFor(cardfile::kCardDriveProfileKey)
            .WriteString(cardfile::kCardDriveSection, std::string(1, letter), directory.string());
    }
    std::filesystem::path CardFile() const { return dir / "card" / "qvorxcrd.cfg"; }

    static void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    // A file that cannot be opened gives an empty vector, just as an empty file does, so tests of
    // absence ask the file system instead.
    static Bytes ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void WriteOptionFile(const Bytes& bytes) const { WriteFile(optionFile, bytes); }
    Bytes ReadOptionFile() const { return ReadFile(optionFile); }

    // An option file whose card record names drive (15 bytes) and whose
    // averaging levels of types 0-19 are 20 + t.
    static Bytes OptionFileWith(const std::string& cardRecord) {
        // Starts from zeros, so a card record shorter than 15 characters is zero-filled and the
        // types record stays zero. Longer text is cut at 15. Type 3 gets level 23, type 14 level
        // 34.
        Bytes bytes(kOptionFileSize, 0);
        for (std::size_t i = 0; i < cardRecord.size() && i < 15; ++i)
            bytes[kCardPathRecord + i] = static_cast<std::uint8_t>(cardRecord[i]);
        for (std::size_t t = 0; t < 20; ++t)
            bytes[kLevelsRecord + t] = static_cast<std::uint8_t>(20 + t);
        return bytes;
    }

    // The command as the menu runs it; every queued dialog and box must have come.
    void Run(int command) {
        // The two pending counts catch a dialog or box that was queued but did not appear; the
        // opposite case, one that was not queued, is reported by the handler set in the
        // constructor.
        EXPECT_TRUE(doc->OnCommand(command));
        EXPECT_EQ(toolkit.PendingDialogScripts(), 0);
        EXPECT_EQ(toolkit.PendingMessageBoxes(), 0);
    }

    platform::headless::HeadlessToolkit toolkit;
    std::filesystem::path dir;
    std::string optionFile;
    std::unique_ptr<CQVCOMApp> app;
    std::unique_ptr<CQVCOMDoc> doc;
};

}  // namespace analogcardtest
