// The undo history of a settings file, as a user meets it: open a .hd1 file
// in the settings-file mode; before the first change nothing can be undone,
// redone or reset, and Reset brings back the map the file holds.

#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "mapview/FmapView.h"
#include "mapview/MapKinds.h"
#include "platform/keys.h"
#include "resources/CommandIds.h"
#include "shell_fixture.h"

namespace {

using namespace cmdid;

// Where the maps of a model 0 unit lie in a .hd1 file: the engine code in
// the first 8 bytes, then the ignition map (400 byte cells), the injection
// map (400 word cells, low byte first), the intake valve timing map and the
// fuel map (400 byte cells each).
constexpr std::size_t kIgnitionAt = 8;
constexpr std::size_t kInjectionAt = 408;
constexpr std::size_t kVvtInAt = 1208;
constexpr std::size_t kFuelAt = 1608;
constexpr std::size_t kCells = 400;
constexpr std::size_t kFileSize = 4096;

class SettingFileHistoryTest : public ShellTest {
protected:
    // Opens a settings file of a model 0 unit whose maps hold no zero cell.
    void OpenFile() {
        const std::string code = "HISTUNIT";
        std::ofstream(startDir / "engine_codes.txt") << code << " 0 0\n";
        file.assign(kFileSize, 0);
        std::copy(code.begin(), code.end(), file.begin());
        for (std::size_t c = 0; c < kCells; ++c) {
            file[kIgnitionAt + c] = static_cast<std::uint8_t>(10 + c % 80);
            file[kInjectionAt + 2 * c] = static_cast<std::uint8_t>(1 + c % 250);
            file[kInjectionAt + 2 * c + 1] = static_cast<std::uint8_t>(1 + c % 3);
            file[kVvtInAt + c] = static_cast<std::uint8_t>(5 + c % 40);
            file[kFuelAt + c] = static_cast<std::uint8_t>(100 + c % 60);
        }
        const std::string path = (startDir / "engine.hd1").string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()),
                   static_cast<std::streamsize>(file.size()));
        // The map view exists before the file is chosen; while the modal
        // dialog waits, its event loop draws the view on the empty document.
        toolkit.ExpectFileDialog([this, path](platform::FileDialogRequest& request) {
            toolkit.RunUntilIdle();
            request.path = path;
            return true;
        });
        ExpectStartChoice(kSettingFileButton);
        app = std::make_unique<CQVCOMApp>();
        ASSERT_TRUE(app->InitInstance());
        toolkit.RunUntilIdle();
        doc = ActiveDocument();
        ASSERT_NE(doc, nullptr);
        for (platform::View* v : doc->Views()) {
            if (auto* map = dynamic_cast<CFmapView*>(v))
                view = map;
        }
        ASSERT_NE(view, nullptr);
    }

    // A map as the file holds it at offset, in byte or word cells.
    MapTable FileMap(std::size_t offset, bool words) const {
        MapTable map{};
        for (std::size_t c = 0; c < kCells; ++c) {
            map[c] = words ? static_cast<std::uint16_t>(file[offset + 2 * c] |
                                                        file[offset + 2 * c + 1] << 8)
                           : file[offset + c];
        }
        return map;
    }

    // The toolbar state of Undo, Redo and Reset.
    std::vector<bool> Buttons() {
        return {Frame().QueryCommand(kUndo).Enabled(), Frame().QueryCommand(kRedo).Enabled(),
                Frame().QueryCommand(kReset).Enabled()};
    }

    // The view shows the kind, as its command would show it.
    void Show(int kind) {
        view->m_nMapKind = kind;
        doc->UpdateAllViews(nullptr, 0);
        toolkit.RunUntilIdle();
    }

    void Press(int command) {
        ASSERT_TRUE(Frame().ExecuteCommand(command)) << command;
        toolkit.RunUntilIdle();
    }

    void Key(int key) {
        view->OnKeyDown(key, 1, 0);
        toolkit.RunUntilIdle();
    }

    std::vector<std::uint8_t> file;
    CQVCOMDoc* doc = nullptr;
    CFmapView* view = nullptr;
};

const std::vector<bool> kAllOff{false, false, false};

TEST_F(SettingFileHistoryTest, NothingCanBeUndoneRedoneOrResetBeforeTheFirstChange) {
    OpenFile();
    ASSERT_EQ(view->m_nMapKind, MapKindFuelTable);
    ASSERT_EQ(doc->m_mapFuel, FileMap(kFuelAt, false));
    EXPECT_EQ(Buttons(), kAllOff) << "the fuel table as first shown";
    for (int kind = MapKindFuelGraph; kind <= MapKindTargetAfTable; ++kind) {
        Show(kind);
        EXPECT_EQ(Buttons(), kAllOff) << "kind " << kind;
    }
    EXPECT_EQ(doc->m_mapFuel, FileMap(kFuelAt, false)) << "showing changes no map";
}

// The tables of the maps a model 0 file holds.
struct TableCase {
    const char* name;
    int kind;
    MapTable CQVCOMDoc::*map;
    std::size_t offset;
    bool words;
};

void PrintTo(const TableCase& c, std::ostream* os) {
    *os << c.name;
}

const TableCase kTables[] = {
    {"Fuel", MapKindFuelTable, &CQVCOMDoc::m_mapFuel, kFuelAt, false},
    {"Ignition", MapKindIgnitionTable, &CQVCOMDoc::m_mapIgnition, kIgnitionAt, false},
    {"VvtIn", MapKindVvtInTable, &CQVCOMDoc::m_mapVvtIn, kVvtInAt, false},
    {"Injection", MapKindJetTimeTable, &CQVCOMDoc::m_mapInjection, kInjectionAt, true},
};

class SettingFileResetTest : public SettingFileHistoryTest,
                             public ::testing::WithParamInterface<TableCase> {};

TEST_P(SettingFileResetTest, ResetAfterAnEditBringsBackTheMapOfTheFile) {
    const TableCase& c = GetParam();
    OpenFile();
    Show(c.kind);
    const MapTable& map = doc->*c.map;
    const MapTable opened = FileMap(c.offset, c.words);
    ASSERT_EQ(map, opened);
    // The selection moves to column 1 of row 0 and Page Up steps that cell.
    Key(platform::key::kRight);
    Key(platform::key::kPrior);
    ASSERT_NE(map[20], opened[20]);
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, true}));

    Press(kReset);
    EXPECT_EQ(map, opened);
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, false}));

    // Undo takes the Reset back, and once more reaches the file's map, no further.
    Press(kUndo);
    EXPECT_NE(map, opened);
    Press(kUndo);
    EXPECT_EQ(map, opened);
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, true, false}));
}

INSTANTIATE_TEST_SUITE_P(Tables, SettingFileResetTest, ::testing::ValuesIn(kTables),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
