// A map the unit did not give whole, as a user meets it: the download against
// a unit silent on the fuel map's third block (0x88) ends there with one
// message that says what was not read and how to read it; the fuel map shows
// dashes where it holds no values of the unit and is named as not read; and
// every edit of it is refused with one message while the unit receives
// nothing at all.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/PageHistory.h"
#include "document/link/EngineRecords.h"
#include "mapview/MapColours.h"
#include "mapview/MapKinds.h"
#include "mapview_fixture.h"
#include "platform/headless/fake_serial_port.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "resources/CommandIds.h"
#include "tests/support/fake_port_unit.h"
#include "tests/support/sim_catalogue.h"
#include "tests/support/unit_simulator.h"

namespace maptest {
namespace {

using platform::key::kPrior;
using platform::key::kRight;

constexpr char kHowToRead[] =
    "読み込むには、メインウィンドウを閉じ、オンライン通信で接続し直してください。";
constexpr char kFuelRefusal[] =
    "燃料マップはユニットから読み込まれていないため、変更もコピーもできません。\n"
    "読み込むには、メインウィンドウを閉じ、オンライン通信で接続し直してください。";

// Model 0 reads the axes, the fuel and ignition maps, then the fuel,
// ignition, air-flow, warning, O2, Kerrol, boost and rev settings. After
// 0x88 nothing is asked: every block from there on is not the unit's.
const std::string kDownloadMessage =
    std::string(
        "失敗。燃料マップデータ読込(0003)\n"
        "ユニットからの応答がありません。接続を確認してください。\n\n"
        "読み込めなかった項目：燃料マップ、点火マップ(1)、燃料系、点火系、回転系、"
        "ワーニング、ケロル、Ｏ２、ブースト、エアフロ\n"
        "これらは変更も送信もできません。\n") +
    kHowToRead;

// The fuel map's cell text: percent of the base amount, 128 standing for 100.
std::string FuelText(std::uint16_t raw) {
    return platform::Format("%3d", (raw * 100 + 12800) / 256);
}

class UnreadMapTest : public ::testing::Test {
public:
    UnreadMapTest() {
        toolkit.onUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
        platform::SetLanguage(platform::Language::Japanese);
        platform::SetResources(&ProgramResources());
        app.m_nOperatingMode = ModeOnline;
        doc.m_nFontSize = kFontSize;
        doc.m_strFontFace = "ＭＳ Ｐゴシック";
        auto port = std::make_unique<platform::headless::FakeSerialPort>(toolkit.Clock());
        unitsim::AttachUnit(*port, unit);
        doc.m_hPort = std::move(port);
        const BlockVariants& codes = *FindEngineRecord(0, 0);
        blocks = std::make_unique<unitsim::CatalogueUnit>(codes, ExtVariantTable[0], 0);
        blocks->Attach(unit);
        doc.m_nUnitModel = 0;
        doc.m_aVariant = codes;
        doc.m_aExtVariant = ExtVariantTable[0];
    }
    ~UnreadMapTest() override { view.reset(); }

    // The connection is made; the user opens the map view, which downloads.
    void OpenMapView() {
        doc.m_bDownloadDone = 1;
        view = std::make_unique<CFmapView>();
        ASSERT_TRUE(view->Create(&doc, frame));
        view->OnInitialUpdate();
        toolkit.RunUntilIdle();
    }
    // The unit falls silent on 0x88 and the view downloads: one message.
    void OpenOnSilentBlock() {
        unit.AddCommandFault({unitsim::CommandFault::Kind::SilentOn, 0x88});
        toolkit.ExpectMessageBox(platform::kIdOk, kDownloadMessage);
        OpenMapView();
        ASSERT_EQ(toolkit.MessageBoxes().size(), 1u);
    }

    void Key(int key) {
        view->OnKeyDown(key, 1, 0);
        toolkit.RunUntilIdle();
    }
    void Run(int command) {
        EXPECT_TRUE(view->RouteCommand(command));
        toolkit.RunUntilIdle();
    }
    // The selection as the user left it.
    void SelectCell(int col, int row) {
        view->m_nSelKind = 0;
        view->m_nCellCol = view->m_nBlockCol = col;
        view->m_nCellRow = view->m_nBlockRow = row;
        view->m_bBlock = 0;
        view->m_bSelectActive = 1;
    }
    void SelectBlock(int anchorCol, int anchorRow, int cornerCol, int cornerRow) {
        SelectCell(anchorCol, anchorRow);
        view->m_nBlockCol = cornerCol;
        view->m_nBlockRow = cornerRow;
        view->m_bBlock = 1;
    }

    RecordingSurface& Surface() { return platform::headless::HeadlessToolkit::SurfaceOf(*view); }
    // The text last drawn at the point; empty when none was.
    std::string TextAt(platform::Point at) {
        const DrawCall* call = LastTextAt(Surface(), at);
        return call ? call->text : std::string();
    }
    void Draw() {
        toolkit.RunUntilIdle();
        Surface().Clear();
        view->RunDrawPass();
    }

    platform::headless::HeadlessToolkit toolkit;
    CQVCOMApp app;
    unitsim::UnitSimulator unit;
    std::unique_ptr<unitsim::CatalogueUnit> blocks;
    CQVCOMDoc doc;
    platform::FrameWindow frame;
    std::unique_ptr<CFmapView> view;
};

// ---- How the map shows ---------------------------------------------------------------

TEST_F(UnreadMapTest, TheCellsOfTheBlocksNotReadShowDashesAndTheHeaderNamesTheMap) {
    OpenOnSilentBlock();
    Draw();
    // Blocks 1 and 2 (cells 0-199, columns 0-9) came in; 3 and 4 did not.
    const std::string shown = FuelText(doc.m_mapFuel[9 * 20 + 19]);
    EXPECT_EQ(TextAt(CellTextAt(9, 19)), shown);
    EXPECT_EQ(TextAt(CellTextAt(10, 0)), "---");
    EXPECT_EQ(TextAt(CellTextAt(19, 19)), "---");
    const DrawCall* mark = FindText(Surface(), "燃料マップ：未読込");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->points.front(), (platform::Point{34 * kCx, kCy / 2}));
    EXPECT_EQ(mark->state.textColor, mapcolour::kLive);
}

TEST_F(UnreadMapTest, AMapReadWholeHasNoMark) {
    OpenMapView();
    Draw();
    EXPECT_EQ(FindText(Surface(), "燃料マップ：未読込"), nullptr);
    EXPECT_EQ(FindText(Surface(), "---"), nullptr);
}

// ---- Every edit is refused -----------------------------------------------------------

struct EditCase {
    const char* name;
    std::function<void(UnreadMapTest&)> edit;
    friend void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }
};

class UnreadEditTest : public UnreadMapTest, public ::testing::WithParamInterface<EditCase> {};

void ArrowsThenPageUp(UnreadMapTest& t, int kind) {
    t.view->m_nMapKind = kind;
    for (int k = 0; k < 19; ++k)
        t.Key(kRight);
    t.Key(kPrior);
}

// What the user does on the fuel map after the download's message. Cell 380
// (column 19, row 0) lies in block 4, cell 5 in block 1, which was read.
const EditCase kEdits[] = {
    {"StepAfterNineteenRightArrows",
     [](UnreadMapTest& t) { ArrowsThenPageUp(t, MapKindFuelTable); }},
    {"StepInTheGraph", [](UnreadMapTest& t) { ArrowsThenPageUp(t, MapKindFuelGraph); }},
    {"StepABlock",
     [](UnreadMapTest& t) {
         t.SelectBlock(0, 0, 3, 3);
         t.Key(kPrior);
     }},
    {"EntryOfACellThatWasRead",
     [](UnreadMapTest& t) {
         t.SelectCell(0, 5);
         t.Run(cmdid::kInput);
     }},
    {"EntryOfACellNotRead",
     [](UnreadMapTest& t) {
         t.SelectCell(19, 0);
         t.Run(cmdid::kInput);
     }},
    {"BlockEntry",
     [](UnreadMapTest& t) {
         t.SelectBlock(8, 0, 12, 4);
         t.Run(cmdid::kInput);
     }},
    {"Paste",
     [](UnreadMapTest& t) {
         t.view->m_nCopyCols = 2;
         t.view->m_nCopyRows = 2;
         t.view->m_aCopyBuffer.fill(100);
         t.SelectCell(0, 0);
         t.Run(cmdid::kPaste);
     }},
    {"Copy",
     [](UnreadMapTest& t) {
         t.SelectBlock(0, 0, 19, 19);
         t.Run(cmdid::kCopy);
         EXPECT_EQ(t.view->m_nCopyCols, 0) << "nothing of it is kept to paste elsewhere";
     }},
    {"EvenAllotment",
     [](UnreadMapTest& t) {
         t.SelectBlock(0, 0, 19, 19);
         t.Run(cmdid::kEvenAllotment);
     }},
    {"Undo", [](UnreadMapTest& t) { t.Run(cmdid::kUndo); }},
    {"Redo", [](UnreadMapTest& t) { t.Run(cmdid::kRedo); }},
    {"Reset", [](UnreadMapTest& t) { t.Run(cmdid::kReset); }},
};

TEST_P(UnreadEditTest, IsRefusedWithOneMessageAndNothingReachesTheUnit) {
    OpenOnSilentBlock();
    // The map's history has a step to undo, one to redo and a state to reset
    // to, and the live poll has answered: the history steps are due.
    PageHistory& history = doc.m_mapHistory[kHistoryFuel];
    history.SetUp({PageBytes(doc.m_mapFuel)});
    for (int step = 1; step <= 2; ++step) {
        doc.m_mapFuel[0] = static_cast<std::uint16_t>(doc.m_mapFuel[0] + 1);
        history.Push({PageBytes(doc.m_mapFuel)});
    }
    history.Undo({PageBytes(doc.m_mapFuel)});
    doc.m_bLiveDataSeen = 1;
    Draw();
    const MapTable before = doc.m_mapFuel;
    const std::size_t frames = unit.FramesReceived().size();
    const std::size_t messages = toolkit.MessageBoxes().size();
    toolkit.ExpectMessageBox(platform::kIdOk, kFuelRefusal);

    GetParam().edit(*this);
    Draw();

    EXPECT_EQ(unit.FramesReceived().size(), frames) << "the unit receives nothing";
    ASSERT_EQ(toolkit.MessageBoxes().size(), messages + 1);
    EXPECT_EQ(toolkit.MessageTexts().back(), kFuelRefusal);
    EXPECT_TRUE(toolkit.DialogIds().empty()) << "nothing is asked for a map that is refused";
    EXPECT_EQ(doc.m_mapFuel, before);
}

INSTANTIATE_TEST_SUITE_P(Edits, UnreadEditTest, ::testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- A cancelled download ------------------------------------------------------------

// Cancel while the ignition map is read: the fuel map came in whole and is
// edited as usual; the ignition map did not and is refused.
TEST_F(UnreadMapTest, ACancelledDownloadLeavesTheMapsNotReadRefusedAndSaysWhich) {
    // Slow answers, so that the progress dialog is up when the ignition map,
    // the third step after the axes and the fuel map, begins.
    unit.SetAnswerDelays(0, 200);
    toolkit.CancelProgressAtStep(3);
    toolkit.ExpectMessageBox(platform::kIdOk);
    OpenMapView();
    ASSERT_EQ(toolkit.MessageBoxes().size(), 1u);
    const std::string said = toolkit.MessageTexts()[0];
    EXPECT_TRUE(said.starts_with("読み込めなかった項目：点火マップ(1)、燃料系、")) << said;
    EXPECT_TRUE(said.ends_with(kHowToRead)) << said;

    view->m_nMapKind = MapKindIgnitionTable;
    SelectCell(0, 0);
    const std::size_t frames = unit.FramesReceived().size();
    toolkit.ExpectMessageBox(platform::kIdOk,
                             std::string("点火マップ(1)はユニットから読み込まれていないため、"
                                         "変更もコピーもできません。\n") +
                                 kHowToRead);
    Key(kPrior);
    EXPECT_EQ(unit.FramesReceived().size(), frames);
    ASSERT_EQ(toolkit.MessageBoxes().size(), 2u);

    view->m_nMapKind = MapKindFuelTable;
    Key(kPrior);
    EXPECT_EQ(unit.CountReceived(0x85), 1) << "the fuel map's cell goes to the unit";
    EXPECT_EQ(toolkit.MessageBoxes().size(), 2u);
}

TEST_F(UnreadMapTest, TheRefusalInEnglish) {
    OpenOnSilentBlock();
    platform::SetLanguage(platform::Language::English);
    SelectCell(19, 0);
    toolkit.ExpectMessageBox(
        platform::kIdOk,
        "Fuel map was not read from the unit; it cannot be changed or copied.\n"
        "To read from the unit again, close the main window and connect again (online "
        "communication).");
    Key(kPrior);
    EXPECT_EQ(toolkit.MessageBoxes().size(), 2u);
}

}  // namespace
}  // namespace maptest
