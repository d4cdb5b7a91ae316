/*
 * Opens settings files by path through the application object and checks the resulting document,
 * or the message box and the lack of a document when the open is refused. The fixture starts the
 * program with its first file dialog cancelled, so the document count begins at zero. Expected
 * dialogs and boxes are queued before the call that raises them, and a pending count of 0
 * afterwards shows the box did appear.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/app/shell_fixture.h"
#include "tests/document/files/settings_reference.h"

namespace {

using settingsref::Bytes;

// Setting mode opening a file by name (command line, recent-file list).
class OpenByNameTest : public ShellTest {
public:
    OpenByNameTest() {
        // Holds the same code, T00-0, that kUnits[0] puts into the first 8 bytes of the settings
        // file.
        std::ofstream(startDir / "engine_codes.txt") << "T00-0 0 0\n";
        // The first document's Open dialog is cancelled: no document yet.
        toolkit.ExpectFileDialog([](platform::FileDialogRequest&) { return false; });
        Start(kSettingFileButton);
    }

    std::string WriteSettingsFile(const std::string& name) {
        const settingsref::UnitCase& unit = settingsref::kUnits[0];
        settingsref::FileMap map = settingsref::FixedPart(unit);
        settingsref::AddExtensionBlock(map, unit.extBase);
        const Bytes file = settingsref::BuildFile(unit, map);
        const std::string path = (startDir / name).string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()),
                   static_cast<std::streamsize>(file.size()));
        return path;
    }
    std::size_t Documents() const { return app->DocTemplates().front()->Documents().size(); }
};

TEST_F(OpenByNameTest, ASettingsFileOpensLoaded) {
    const std::string path = WriteSettingsFile("run.HD1");
    auto* doc = dynamic_cast<CQVCOMDoc*>(app->OpenDocumentFile(path));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->m_nUnitModel, 0);
    EXPECT_EQ(doc->GetFilePath(), path);
    EXPECT_EQ(doc->m_nTraceNameState, 1);
    // Cell 0 is file byte 8 in block 1, so Pattern gives 1 + (8 * 7 + 29) % 251 = 86.
    EXPECT_EQ(doc->m_mapIgnition[0], settingsref::Pattern(8, 1));
    const auto& recent = app->GetRecentFiles()->Entries();
    EXPECT_NE(std::find(recent.begin(), recent.end(), path), recent.end());
}

TEST_F(OpenByNameTest, ANameWithoutASettingsSuffixOpensNothing) {
    // The content is a complete settings file, so the name alone causes the refusal.
    const std::string path = WriteSettingsFile("run.txt");
    toolkit.ExpectMessageBox(platform::kIdOk, "拡張子が不正です。");
    EXPECT_EQ(app->OpenDocumentFile(path), nullptr);
    EXPECT_EQ(Documents(), 0u);
    EXPECT_EQ(toolkit.PendingMessageBoxes(), 0);
}

TEST_F(OpenByNameTest, AFileThatDoesNotOpenOpensNothing) {
    const std::string path = (startDir / "missing.hd1").string();
    toolkit.ExpectMessageBox(platform::kIdOk, "ファイルが開けません。【" + path + "】");
    EXPECT_EQ(app->OpenDocumentFile(path), nullptr);
    EXPECT_EQ(Documents(), 0u);
    EXPECT_EQ(toolkit.PendingMessageBoxes(), 0);
}

}  // namespace
