// What the unit did not give, as a user meets it. A unit silent on the fuel
// map's third block (0x88) ends the download there with one message: the
// fuel map then holds the unit's values in its first two blocks and nothing
// of it in the other two, which show dashes and get the map named as not
// read. An edit or copy that touches those cells is refused with one
// message and the unit receives nothing; so is a change that goes to the unit
// as the whole map. Edits of the cells that were read go to the unit as
// ever, with the unit's own values. A unit silent on the axes (0x8A) leaves
// the axis set unread: its headings show dashes and every edit of it is
// refused before it changes anything.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "document/PageHistory.h"
#include "document/blocks/MapCatalogue.h"
#include "document/link/EngineRecords.h"
#include "mapview/MapColours.h"
#include "mapview/MapKinds.h"
#include "mapview_fixture.h"
#include "platform/dialog.h"
#include "platform/headless/fake_serial_port.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "resources/CommandIds.h"
#include "tests/support/fake_port_unit.h"
#include "tests/support/sim_catalogue.h"
#include "tests/support/unit_frame.h"
#include "tests/support/unit_simulator.h"

namespace maptest {
namespace {

using platform::key::kNext;
using platform::key::kPrior;
using platform::key::kRight;

constexpr int kMulDialog = 215;
constexpr int kValueEdit = 1004;

constexpr char kHowToRead[] =
    "読み込むには、メインウィンドウを閉じ、オンライン通信で接続し直してください。";
const std::string kFuelCellsRefusal =
    std::string(
        "燃料マップのこの範囲にはユニットから読み込まれていない値があるため、"
        "変更もコピーもできません。\n") +
    kHowToRead;
const std::string kFuelWholeMapRefusal =
    std::string(
        "燃料マップには、ユニットから読み込まれていない部分があるため、"
        "マップ全体を送信する変更はできません。\n") +
    kHowToRead;
const std::string kAxesRefusal =
    std::string("マップ格子データはユニットから読み込まれていないため、変更できません。\n") +
    kHowToRead;

// The fuel map's cell text: percent of the base amount, 128 standing for 100.
std::string FuelText(std::uint16_t raw) {
    return platform::Format("%3d", (raw * 100 + 12800) / 256);
}

// The cell (0, 5) of the fuel map, in its first block, as the unit holds it.
constexpr int kReadCell = 5;
constexpr std::uint8_t kReadCellValue = 128;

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
        blocks->Data(UnitBlock::FuelMap1)[kReadCell] = kReadCellValue;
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
    // The unit falls silent on a block and the view downloads: one message,
    // which ends with how to read again.
    void OpenOnSilentBlock(std::uint8_t command) {
        unit.AddCommandFault({unitsim::CommandFault::Kind::SilentOn, command});
        toolkit.ExpectMessageBox(platform::kIdOk);
        OpenMapView();
        ASSERT_EQ(toolkit.MessageBoxes().size(), 1u);
        EXPECT_TRUE(toolkit.MessageTexts()[0].ends_with(kHowToRead));
    }
    void OpenOnSilentBlock() {
        OpenOnSilentBlock(0x88);
        EXPECT_TRUE(toolkit.MessageTexts()[0].starts_with("失敗。燃料マップデータ読込(0003)\n"));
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
    // A heading (1 rpm, 2 load) or a dragged range of headings.
    void SelectHeadings(int kind, int from, int to) {
        SelectCell(kind == 1 ? from : 0, kind == 1 ? 0 : from);
        view->m_nSelKind = kind;
        (kind == 1 ? view->m_nBlockCol : view->m_nBlockRow) = to;
        view->m_bBlock = from == to ? 0 : 1;
    }
    // The user types the text in the value dialog and presses OK.
    void TypeIn(int dialogId, const std::string& text) {
        toolkit.ExpectDialog(dialogId, [text](platform::Dialog& dialog) {
            dialog.SetItemText(kValueEdit, text);
            dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
            return platform::kIdOk;
        });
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
    // The header lies above its double rule, whose grey line, 3 wide, runs
    // at 2 cy - 3 from cx / 2 + 3 to 47 cx + cx / 2 + 3; the trace state, five
    // full-width characters, stands at 28 cx on the header's line.
    void ExpectInsideHeader(const DrawCall& mark) {
        const platform::Size size = Surface().MeasureText(mark.state.font, mark.text);
        const platform::Point at = mark.points.front();
        EXPECT_GE(at.x, 33 * kCx) << mark.text;
        EXPECT_LE(at.x + size.cx, 47 * kCx + kCx / 2) << mark.text;
        EXPECT_GE(at.y, 0) << mark.text;
        EXPECT_LE(at.y + size.cy, 2 * kCy - 4) << mark.text;
    }

    platform::headless::HeadlessToolkit toolkit;
    CQVCOMApp app;
    unitsim::UnitSimulator unit;
    std::unique_ptr<unitsim::CatalogueUnit> blocks;
    CQVCOMDoc doc;
    platform::FrameWindow frame;
    std::unique_ptr<CFmapView> view;
};

// ---- How it shows ---------------------------------------------------------------------

TEST_F(UnreadMapTest, TheCellsOfTheBlocksNotReadShowDashesAndTheHeaderNamesTheMap) {
    OpenOnSilentBlock();
    Draw();
    // Blocks 1 and 2 (cells 0-199, columns 0-9) came in; 3 and 4 did not.
    const std::string shown = FuelText(doc.m_mapFuel[9 * 20 + 19]);
    EXPECT_EQ(TextAt(CellTextAt(9, 19)), shown);
    EXPECT_EQ(TextAt(CellTextAt(10, 0)), "---");
    EXPECT_EQ(TextAt(CellTextAt(19, 19)), "---");
    EXPECT_EQ(TextAt(RpmHeadingAt(0)), platform::Format("%3d", doc.m_axisA.awRpm[0] / 10))
        << "the axes were read";
    const DrawCall* mark = FindText(Surface(), "燃料マップ：未読込");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->state.textColor, mapcolour::kLive);
    ExpectInsideHeader(*mark);
}

TEST_F(UnreadMapTest, AMapReadWholeHasNoMark) {
    OpenMapView();
    Draw();
    EXPECT_EQ(FindText(Surface(), "燃料マップ：未読込"), nullptr);
    EXPECT_EQ(FindText(Surface(), "---"), nullptr);
}

// The download ends at the axes: they and every map are not the unit's.
TEST_F(UnreadMapTest, AnAxisSetNotReadShowsDashesInItsHeadingsAndIsNamedInTheHeader) {
    OpenOnSilentBlock(0x8A);
    Draw();
    for (int k : {0, 19}) {
        EXPECT_EQ(TextAt(RpmHeadingAt(k)), "---");
        EXPECT_EQ(TextAt(LoadHeadingAt(k)), "  ---");
    }
    for (const char* name : {"マップ格子データ：未読込", "燃料マップ：未読込"}) {
        const DrawCall* mark = FindText(Surface(), name);
        ASSERT_NE(mark, nullptr) << name;
        EXPECT_EQ(mark->state.textColor, mapcolour::kLive);
        ExpectInsideHeader(*mark);
    }
    // The graph labels its selected point with the same dashes.
    view->m_nMapKind = MapKindFuelGraph;
    Draw();
    EXPECT_NE(FindText(Surface(), " 1:  ---"), nullptr);
}

// Every map and every axis set named as not read, in both languages, in a
// header as wide as the Parts make it. Own axis sets for both injection maps
// ([24], [0], [1]) and an injection Hi map ([7]) bring all three sets in.
TEST_F(UnreadMapTest, EveryMarkStaysInsideTheHeader) {
    OpenMapView();
    doc.m_aVariant[24] = doc.m_aVariant[0] = doc.m_aVariant[1] = doc.m_aVariant[7] = 40;
    doc.m_abBlockUnread.fill(true);
    for (const platform::Language language :
         {platform::Language::Japanese, platform::Language::English}) {
        platform::SetLanguage(language);
        std::set<std::string> named;
        for (const int kind :
             {MapKindFuelTable, MapKindIgnitionTable, MapKindVvtInTable, MapKindJetTimeTable,
              MapKindIgnition2Table, MapKindJetTimeHiTable, MapKindVvtExTable}) {
            view->m_nMapKind = kind;
            Draw();
            for (const DrawCall* call : CallsOf(Surface(), DrawKind::Text)) {
                if (call->state.textColor != mapcolour::kLive)
                    continue;
                named.insert(call->text);
                ExpectInsideHeader(*call);
            }
        }
        const char* form = language == platform::Language::Japanese ? "%s：未読込" : "%s: not read";
        std::set<std::string> expected;
        for (const MapInfo& info : MapCatalogue())
            expected.insert(platform::Format(form, InCurrentLanguage(info.name)));
        for (const char* axes :
             language == platform::Language::Japanese
                 ? std::vector<const char*>{"マップ格子データ", "マップ格子データ(Lo)",
                                            "マップ格子データ(Hi)"}
                 : std::vector<const char*>{"Map axes", "Map axes (Lo)", "Map axes (Hi)"})
            expected.insert(platform::Format(form, axes));
        EXPECT_EQ(named, expected);
    }
}

// ---- Refused edits and copies of the fuel map ---------------------------------------------

struct RefusalCase {
    const char* name;
    std::function<void(UnreadMapTest&)> edit;
    const std::string* message;
    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class UnreadEditTest : public UnreadMapTest, public ::testing::WithParamInterface<RefusalCase> {};

void ArrowsThenPageUp(UnreadMapTest& t, int kind) {
    t.view->m_nMapKind = kind;
    for (int k = 0; k < 19; ++k)
        t.Key(kRight);
    t.Key(kPrior);
}

void PasteAt(UnreadMapTest& t, int col, int row) {
    t.view->m_nCopyCols = 2;
    t.view->m_nCopyRows = 2;
    t.view->m_aCopyBuffer.fill(100);
    t.SelectCell(col, row);
    t.Run(cmdid::kPaste);
}

// Columns 0-9 were read, 10-19 were not. An edit that touches an unread cell
// is refused as such; one of read cells only that goes to the unit as the
// whole map is refused as that: the map sent would carry the unread blocks.
const RefusalCase kRefusals[] = {
    {"StepAfterNineteenRightArrows",
     [](UnreadMapTest& t) { ArrowsThenPageUp(t, MapKindFuelTable); }, &kFuelCellsRefusal},
    {"StepInTheGraph", [](UnreadMapTest& t) { ArrowsThenPageUp(t, MapKindFuelGraph); },
     &kFuelCellsRefusal},
    {"StepABlockAcrossBothParts",
     [](UnreadMapTest& t) {
         t.SelectBlock(8, 0, 12, 4);
         t.Key(kNext);
     },
     &kFuelCellsRefusal},
    {"StepABlockOfReadCells",
     [](UnreadMapTest& t) {
         t.SelectBlock(0, 0, 3, 3);
         t.Key(kPrior);
     },
     &kFuelWholeMapRefusal},
    {"EntryOfACellNotRead",
     [](UnreadMapTest& t) {
         t.SelectCell(19, 0);
         t.Run(cmdid::kInput);
     },
     &kFuelCellsRefusal},
    {"BlockEntryAcrossBothParts",
     [](UnreadMapTest& t) {
         t.SelectBlock(12, 4, 8, 0);
         t.Run(cmdid::kInput);
     },
     &kFuelCellsRefusal},
    {"BlockEntryOfReadCells",
     [](UnreadMapTest& t) {
         t.SelectBlock(0, 0, 2, 2);
         t.Run(cmdid::kInput);
     },
     &kFuelWholeMapRefusal},
    {"PasteAcrossBothParts", [](UnreadMapTest& t) { PasteAt(t, 9, 0); }, &kFuelCellsRefusal},
    {"PasteOnReadCells", [](UnreadMapTest& t) { PasteAt(t, 0, 0); }, &kFuelWholeMapRefusal},
    {"CopyOfTheWholeMap",
     [](UnreadMapTest& t) {
         t.SelectBlock(0, 0, 19, 19);
         t.Run(cmdid::kCopy);
         EXPECT_EQ(t.view->m_nCopyCols, 0) << "nothing of it is kept to paste elsewhere";
     },
     &kFuelCellsRefusal},
    {"CopyOfACellNotRead",
     [](UnreadMapTest& t) {
         t.SelectCell(10, 0);
         t.Run(cmdid::kCopy);
         EXPECT_EQ(t.view->m_nCopyCols, 0);
     },
     &kFuelCellsRefusal},
    {"EvenAllotmentAcrossBothParts",
     [](UnreadMapTest& t) {
         t.SelectBlock(0, 0, 19, 19);
         t.Run(cmdid::kEvenAllotment);
     },
     &kFuelCellsRefusal},
    {"EvenAllotmentOfReadCells",
     [](UnreadMapTest& t) {
         t.SelectBlock(0, 0, 3, 3);
         t.Run(cmdid::kEvenAllotment);
     },
     &kFuelWholeMapRefusal},
    {"Undo", [](UnreadMapTest& t) { t.Run(cmdid::kUndo); }, &kFuelWholeMapRefusal},
    {"Redo", [](UnreadMapTest& t) { t.Run(cmdid::kRedo); }, &kFuelWholeMapRefusal},
    {"Reset", [](UnreadMapTest& t) { t.Run(cmdid::kReset); }, &kFuelWholeMapRefusal},
};

TEST_P(UnreadEditTest, IsRefusedWithOneMessageAndNothingReachesTheUnit) {
    OpenOnSilentBlock();
    // The map's history has a step to undo, one to redo and a state to reset
    // to, all in cells that were read, and the live poll has answered: the
    // history steps are due.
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
    toolkit.ExpectMessageBox(platform::kIdOk, *GetParam().message);

    GetParam().edit(*this);
    Draw();

    EXPECT_EQ(unit.FramesReceived().size(), frames) << "the unit receives nothing";
    ASSERT_EQ(toolkit.MessageBoxes().size(), messages + 1);
    EXPECT_EQ(toolkit.MessageTexts().back(), *GetParam().message);
    EXPECT_TRUE(toolkit.DialogIds().empty()) << "nothing is asked for an edit that is refused";
    EXPECT_EQ(doc.m_mapFuel, before);
}

INSTANTIATE_TEST_SUITE_P(Edits, UnreadEditTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Edits of the cells that were read ------------------------------------------------

struct ReadCellCase {
    const char* name;
    std::function<void(UnreadMapTest&)> edit;
    std::uint8_t expected;  // the cell's new raw value
    friend void PrintTo(const ReadCellCase& c, std::ostream* os) { *os << c.name; }
};

class ReadCellEditTest : public UnreadMapTest,
                         public ::testing::WithParamInterface<ReadCellCase> {};

// Cell (0, 5) holds 128 in the unit. Page Up steps a fuel cell by 3; typed
// 1.2 is raw 179; a factor of 1.1 on a single cell of 128 gives 153.
const ReadCellCase kReadCellEdits[] = {
    {"PageUpOnTheCell",
     [](UnreadMapTest& t) {
         t.SelectCell(0, kReadCell);
         t.Key(kPrior);
     },
     131},
    {"PageUpInTheGraph",
     [](UnreadMapTest& t) {
         t.view->m_nMapKind = MapKindFuelGraph;
         t.SelectCell(0, kReadCell);
         t.Key(kPrior);
     },
     131},
    {"PageDownOnABlockOfOneCell",
     [](UnreadMapTest& t) {
         t.SelectBlock(0, kReadCell, 0, kReadCell);
         t.Key(kNext);
     },
     125},
    {"TypedValue",
     [](UnreadMapTest& t) {
         t.SelectCell(0, kReadCell);
         t.TypeIn(kMulDialog, "1.2");
         t.Run(cmdid::kInput);
     },
     179},
    {"TypedFactor",
     [](UnreadMapTest& t) {
         t.SelectCell(0, kReadCell);
         t.TypeIn(kMulDialog, "*1.1");
         t.Run(cmdid::kInput);
     },
     153},
};

TEST_P(ReadCellEditTest, GoesToTheUnitAsItsOwnValueChanged) {
    OpenOnSilentBlock();
    Draw();
    ASSERT_EQ(doc.m_mapFuel[kReadCell], kReadCellValue);
    const std::size_t frames = unit.FramesReceived().size();

    GetParam().edit(*this);

    EXPECT_EQ(toolkit.MessageBoxes().size(), 1u) << "no refusal";
    const std::uint8_t expected = GetParam().expected;
    EXPECT_EQ(doc.m_mapFuel[kReadCell], expected);
    ASSERT_EQ(unit.FramesReceived().size(), frames + 1);
    const std::uint8_t data[] = {kReadCell, 0, expected};
    EXPECT_EQ(unit.FramesReceived().back().bytes, unitsim::MakeFrame(0x85, data));
    EXPECT_EQ(blocks->MapCells(UnitBlock::FuelMap1)[kReadCell], expected);
}

INSTANTIATE_TEST_SUITE_P(Edits, ReadCellEditTest, ::testing::ValuesIn(kReadCellEdits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnreadMapTest, ACopyOfReadCellsTakesTheUnitsValues) {
    OpenOnSilentBlock();
    SelectBlock(0, 0, 2, 2);
    Run(cmdid::kCopy);
    EXPECT_EQ(toolkit.MessageBoxes().size(), 1u) << "no refusal";
    ASSERT_EQ(view->m_nCopyCols, 3);
    ASSERT_EQ(view->m_nCopyRows, 3);
    const std::vector<std::uint16_t> cells = blocks->MapCells(UnitBlock::FuelMap1);
    for (int k = 0; k < 3; ++k) {
        for (int m = 0; m < 3; ++m)
            EXPECT_EQ(view->m_aCopyBuffer[k * 20 + m], cells[m * 20 + k]);
    }
}

// ---- Refused edits of the axes ------------------------------------------------------

struct AxisCase {
    const char* name;
    std::function<void(UnreadMapTest&)> edit;
    friend void PrintTo(const AxisCase& c, std::ostream* os) { *os << c.name; }
};

class UnreadAxesTest : public UnreadMapTest, public ::testing::WithParamInterface<AxisCase> {};

const AxisCase kAxisEdits[] = {
    {"PageUpOnAnRpmHeading",
     [](UnreadMapTest& t) {
         t.SelectHeadings(1, 5, 5);
         t.Key(kPrior);
     }},
    {"PageDownOnALoadHeading",
     [](UnreadMapTest& t) {
         t.SelectHeadings(2, 5, 5);
         t.Key(kNext);
     }},
    {"PageUpInTheGraph",
     [](UnreadMapTest& t) {
         t.view->m_nMapKind = MapKindFuelGraph;
         t.SelectHeadings(1, 5, 5);
         t.Key(kPrior);
     }},
    {"EntryOfAnRpmValue",
     [](UnreadMapTest& t) {
         t.SelectHeadings(1, 5, 5);
         t.Run(cmdid::kInput);
     }},
    {"EntryOfALoadValue",
     [](UnreadMapTest& t) {
         t.SelectHeadings(2, 5, 5);
         t.Run(cmdid::kInput);
     }},
    {"RpmAxisAllotment",
     [](UnreadMapTest& t) {
         t.SelectHeadings(1, 3, 8);
         t.Run(cmdid::kRpmAxisAllotment);
     }},
    {"LoadAxisAllotment",
     [](UnreadMapTest& t) {
         t.SelectHeadings(2, 3, 8);
         t.Run(cmdid::kLoadAxisAllotment);
     }},
};

TEST_P(UnreadAxesTest, IsRefusedBeforeTheAxisChanges) {
    OpenOnSilentBlock(0x8A);
    Draw();
    const MapAxes before = doc.m_axisA;
    const std::size_t frames = unit.FramesReceived().size();
    toolkit.ExpectMessageBox(platform::kIdOk, kAxesRefusal);

    GetParam().edit(*this);
    Draw();

    EXPECT_EQ(unit.FramesReceived().size(), frames) << "the unit receives nothing";
    ASSERT_EQ(toolkit.MessageBoxes().size(), 2u);
    EXPECT_EQ(toolkit.MessageTexts().back(), kAxesRefusal);
    EXPECT_TRUE(toolkit.DialogIds().empty()) << "nothing is asked for an axis set refused";
    EXPECT_EQ(doc.m_axisA.awRpm, before.awRpm);
    EXPECT_EQ(doc.m_axisA.awLoad, before.awLoad);
}

INSTANTIATE_TEST_SUITE_P(Edits, UnreadAxesTest, ::testing::ValuesIn(kAxisEdits),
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
    EXPECT_TRUE(said.starts_with("読み込めなかった項目：点火マップ(1)、")) << said;
    EXPECT_TRUE(said.ends_with(kHowToRead)) << said;

    view->m_nMapKind = MapKindIgnitionTable;
    SelectCell(0, 0);
    const std::size_t frames = unit.FramesReceived().size();
    toolkit.ExpectMessageBox(platform::kIdOk,
                             std::string("点火マップ(1)のこの範囲にはユニットから読み込まれていない"
                                         "値があるため、変更もコピーもできません。\n") +
                                 kHowToRead);
    Key(kPrior);
    EXPECT_EQ(unit.FramesReceived().size(), frames);
    ASSERT_EQ(toolkit.MessageBoxes().size(), 2u);

    view->m_nMapKind = MapKindFuelTable;
    Key(kPrior);
    EXPECT_EQ(unit.CountReceived(0x85), 1) << "the fuel map's cell goes to the unit";
    EXPECT_EQ(toolkit.MessageBoxes().size(), 2u);
}

TEST_F(UnreadMapTest, TheRefusalsInEnglish) {
    OpenOnSilentBlock();
    platform::SetLanguage(platform::Language::English);
    const std::string howToRead =
        "To read from the unit again, close the main window and connect again (online "
        "communication).";
    SelectCell(19, 0);
    toolkit.ExpectMessageBox(
        platform::kIdOk,
        "This part of Fuel map holds values not read from the unit; it cannot be changed or "
        "copied.\n" +
            howToRead);
    Key(kPrior);
    SelectBlock(0, 0, 1, 1);
    toolkit.ExpectMessageBox(
        platform::kIdOk,
        "Part of Fuel map was not read from the unit; a change sent as the whole map cannot be "
        "made.\n" +
            howToRead);
    Key(kPrior);
    EXPECT_EQ(toolkit.MessageBoxes().size(), 3u);
}

}  // namespace
}  // namespace maptest
